#include "platform/window/message_map.h"

MessageMap::MessageMap(const MessageMap& base, std::initializer_list<Entry> entries)
    : entries_(entries) {
    entries_.insert(entries_.end(), base.entries_.begin(), base.entries_.end());
}

std::optional<LRESULT> MessageMap::Dispatch(CCmdTarget& target, UINT message, WPARAM wParam,
                                            LPARAM lParam) const {
    for (const Entry& entry : entries_) {
        if (entry.handleMessage && entry.message == message)
            return entry.handleMessage(target, wParam, lParam);
    }
    return std::nullopt;
}

bool MessageMap::Dispatch(CCmdTarget& target, const Command& command) const {
    for (const Entry& entry : entries_) {
        const bool fits = entry.handleCommand && entry.code == command.code &&
                          entry.firstId <= command.id && command.id <= entry.lastId;
        if (fits && entry.handleCommand(target, command))
            return true;
    }
    return false;
}
