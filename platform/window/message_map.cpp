#include "platform/window/message_map.h"

MessageMap::MessageMap(const MessageMap& base, std::initializer_list<Entry> entries)
    : m_entries(entries) {
    m_entries.insert(m_entries.end(), base.m_entries.begin(), base.m_entries.end());
}

std::optional<LRESULT> MessageMap::Dispatch(CCmdTarget& target, UINT message, WPARAM wParam,
                                            LPARAM lParam) const {
    for (const Entry& entry : m_entries) {
        if (entry.handleMessage && entry.message == message)
            return entry.handleMessage(target, wParam, lParam);
    }
    return std::nullopt;
}

bool MessageMap::Dispatch(CCmdTarget& target, const Command& command) const {
    for (const Entry& entry : m_entries) {
        const bool fits = entry.handleCommand && entry.code == command.code &&
                          entry.firstId <= command.id && command.id <= entry.lastId;
        if (fits && entry.handleCommand(target, command))
            return true;
    }
    return false;
}
