#include "framework/parts/scroll_buttons_part.h"

std::unique_ptr<CMoxPart> CMoxScrollButtonsInfo::CreatePart() const {
    return std::make_unique<CMoxScrollButtonsPart>(*this);
}

std::string CMoxScrollButtonsPart::GetCaption(UINT command) {
    switch (command) {
    case PCM_HOME:
        return "Home";
    case PCM_END:
        return "End";
    case PCM_PAGEBACK:
        return "Page Back";
    case PCM_PAGEFWD:
        return "Page Fwd";
    case PCM_BACK:
        return "Back";
    case PCM_FWD:
        return "Fwd";
    default:
        return {};
    }
}

const MessageMap& CMoxScrollButtonsPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxScrollButtonsPart::OnScroll>(PN_COMMAND, PCM_HOME, PCM_PAGEFWD),
        },
    };
    return map;
}

void CMoxScrollButtonsPart::OnScroll(CMoxEventContext& context) {
    if (!m_target)
        return;
    context.StopPropagation();
    m_target->DispatchEvent(context);
}
