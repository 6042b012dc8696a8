#include "framework/tree/event.h"

#include "framework/host/window.h"
#include "framework/tree/part.h"

int CMoxEvent::SendEvent(CMoxPart& source) const {
    const WeakRef<CMoxPart> sender{&source};
    CMoxEventContext context;
    Dispatch(source, EventMode::Bubble, &context);

    // This event may have been a member of the sender, so only the context is read from here on.
    if (context.mode == EventMode::Bubble && context.event.code == CN_COMMAND && sender) {
        if (CMoxWindow* window = sender->GetPageWindow())
            window->OnCmdMsg({context.event.id});
    }
    return context.result;
}

int CMoxEvent::BroadcastEvent(CMoxPart& target) const {
    return Dispatch(target, EventMode::Broadcast);
}

int CMoxEvent::SendEventDirect(CMoxPart& target) const {
    return Dispatch(target, EventMode::Direct);
}

int CMoxEvent::Dispatch(CMoxPart& target, EventMode mode, CMoxEventContext* out) const {
    CMoxEventContext context{&target, *this, mode};
    target.DispatchEvent(context);
    if (out)
        *out = context;
    return context.result;
}
