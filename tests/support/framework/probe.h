// Lets a test see the events that reach a part, and act on them as a handler would.
#pragma once

#include <functional>
#include <string>

#include "framework/tree/part.h"

// "PRESS", "ACTIVATE" or "FWD"; "COMMAND 42" for a command without a name; "ID 57665" for code 0.
std::string EventName(const CMoxEvent& event);

template <typename Part = CMoxPart>
class Probe : public Part {
public:
    using Part::Part;

    // Runs before the part's own handler.
    std::function<void(CMoxEventContext&)> onEvent;

protected:
    bool PreDispatch(CMoxEventContext& context) override {
        // A copy, since the function may delete this part. Its handler is then skipped.
        const WeakRef<CMoxPart> self{this};
        if (const auto observer = onEvent)
            observer(context);
        return !self;
    }
};
