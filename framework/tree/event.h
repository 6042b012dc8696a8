// Part events, the only way in which parts talk to each other, and the framework's vocabulary of
// them.
#pragma once

#include "platform/win32/win32.h"

class CMoxPart;

// Event codes. With code 0 the id is an ordinary command, such as ID_APP_EXIT.
constexpr UINT PN_COMMAND = 0xFF01;    // a command to a part
constexpr UINT PN_BROADCAST = 0xFF02;  // from the page window down a page
constexpr UINT PN_NOTIFY = 0xFF03;     // from a part up to its ancestors

// Commands
constexpr UINT PCM_HOME = 1;
constexpr UINT PCM_END = 2;
constexpr UINT PCM_BACK = 3;
constexpr UINT PCM_FWD = 4;
constexpr UINT PCM_PAGEBACK = 5;
constexpr UINT PCM_PAGEFWD = 6;

// Broadcasts
constexpr UINT PBC_REPAINT = 1;      // the palette has changed
constexpr UINT PBC_ACTIVATE = 9;     // to the new page, before it is drawn
constexpr UINT PBC_SHOWN = 10;       // to the new page, once it is on screen
constexpr UINT PBC_HIDING = 11;      // to the old page, before the switch
constexpr UINT PBC_DEACTIVATE = 12;  // to the old page, after the switch
constexpr UINT PBC_TICK = 13;
constexpr UINT PBC_TICKDONE = 14;

// Notifications
constexpr UINT PNF_VISIBLE = 1;
constexpr UINT PNF_RECTCHANGED = 3;
constexpr UINT PNF_PARENTRECT = 4;  // travels down, from the part that has moved
constexpr UINT PNF_MOUSEMOVE = 17;
constexpr UINT PNF_ENTER = 18;
constexpr UINT PNF_LEAVE = 19;
constexpr UINT PNF_PRESS = 20;
constexpr UINT PNF_RELEASE = 21;
constexpr UINT PNF_CLICK = 24;
constexpr UINT PNF_DBLCLK = 26;
constexpr UINT PNF_STATECHANGING = 49;
constexpr UINT PNF_STATECHANGED = 50;
constexpr UINT PNF_GROUPSELECT = 57;
constexpr UINT PNF_SELCHANGING = 65;  // a nonzero result refuses the change
constexpr UINT PNF_SELCHANGED = 66;
constexpr UINT PNF_ITEMCLICK = 67;
constexpr UINT PNF_ITEMDBLCLK = 68;
constexpr UINT PNF_SCROLLED = 69;
constexpr UINT PNF_VIDEODONE = 81;

// Where an event goes after a part has handled it.
enum class EventMode {
    Direct,     // nowhere
    Bubble,     // to the part's parent
    Broadcast,  // to the part's children, the newest first
};

struct CMoxEventContext;

// Each way of sending returns the result that the handlers have left in the context.
struct CMoxEvent {
    UINT code = 0;
    UINT id = 0;

    // Bubbles from the source. An ordinary command that no handler stops goes on to the page
    // window.
    int SendEvent(CMoxPart& source) const;
    int BroadcastEvent(CMoxPart& target) const;
    int SendEventDirect(CMoxPart& target) const;
    int Dispatch(CMoxPart& target, EventMode mode, CMoxEventContext* out = nullptr) const;

    friend bool operator==(const CMoxEvent&, const CMoxEvent&) = default;
};

// What a handler receives. One context serves all the parts that a delivery reaches.
struct CMoxEventContext {
    CMoxPart* source = nullptr;
    CMoxEvent event;
    EventMode mode = EventMode::Direct;
    int result = 0;

    void StopPropagation() { mode = EventMode::Direct; }
};
