// The base of every object that has a message map and can be offered commands.
#pragma once

#include "platform/win32/pinned.h"
#include "platform/window/message_map.h"

class CCmdTarget : Pinned {
public:
    virtual ~CCmdTarget() = default;

    // Runs the object's handler for the command and tells whether it has one. A class that passes
    // commands on to other objects overrides this.
    virtual bool OnCmdMsg(const Command& command) {
        return GetMessageMap().Dispatch(*this, command);
    }

protected:
    virtual const MessageMap& GetMessageMap() const {
        static const MessageMap map;
        return map;
    }
};
