#include "tests/support/framework/probe.h"

std::string EventName(const CMoxEvent& event) {
    static constexpr struct {
        CMoxEvent event;
        const char* name;
    } names[] = {
        {{PN_COMMAND, PCM_HOME}, "HOME"},
        {{PN_COMMAND, PCM_END}, "END"},
        {{PN_COMMAND, PCM_BACK}, "BACK"},
        {{PN_COMMAND, PCM_FWD}, "FWD"},
        {{PN_COMMAND, PCM_PAGEBACK}, "PAGEBACK"},
        {{PN_COMMAND, PCM_PAGEFWD}, "PAGEFWD"},
        {{PN_BROADCAST, PBC_REPAINT}, "REPAINT"},
        {{PN_BROADCAST, PBC_ACTIVATE}, "ACTIVATE"},
        {{PN_BROADCAST, PBC_SHOWN}, "SHOWN"},
        {{PN_BROADCAST, PBC_HIDING}, "HIDING"},
        {{PN_BROADCAST, PBC_DEACTIVATE}, "DEACTIVATE"},
        {{PN_BROADCAST, PBC_TICK}, "TICK"},
        {{PN_BROADCAST, PBC_TICKDONE}, "TICKDONE"},
        {{PN_NOTIFY, PNF_VISIBLE}, "VISIBLE"},
        {{PN_NOTIFY, PNF_RECTCHANGED}, "RECTCHANGED"},
        {{PN_NOTIFY, PNF_PARENTRECT}, "PARENTRECT"},
        {{PN_NOTIFY, PNF_MOUSEMOVE}, "MOUSEMOVE"},
        {{PN_NOTIFY, PNF_ENTER}, "ENTER"},
        {{PN_NOTIFY, PNF_LEAVE}, "LEAVE"},
        {{PN_NOTIFY, PNF_PRESS}, "PRESS"},
        {{PN_NOTIFY, PNF_RELEASE}, "RELEASE"},
        {{PN_NOTIFY, PNF_CLICK}, "CLICK"},
        {{PN_NOTIFY, PNF_DBLCLK}, "DBLCLK"},
        {{PN_NOTIFY, PNF_STATECHANGING}, "STATECHANGING"},
        {{PN_NOTIFY, PNF_STATECHANGED}, "STATECHANGED"},
        {{PN_NOTIFY, PNF_GROUPSELECT}, "GROUPSELECT"},
        {{PN_NOTIFY, PNF_SELCHANGING}, "SELCHANGING"},
        {{PN_NOTIFY, PNF_SELCHANGED}, "SELCHANGED"},
        {{PN_NOTIFY, PNF_ITEMCLICK}, "ITEMCLICK"},
        {{PN_NOTIFY, PNF_ITEMDBLCLK}, "ITEMDBLCLK"},
        {{PN_NOTIFY, PNF_SCROLLED}, "SCROLLED"},
        {{PN_NOTIFY, PNF_VIDEODONE}, "VIDEODONE"},
    };
    for (const auto& [known, name] : names) {
        if (known == event)
            return name;
    }
    return (event.code == CN_COMMAND ? "ID " : "COMMAND ") + std::to_string(event.id);
}
