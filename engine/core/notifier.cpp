#include "engine/core/notifier.h"

#include <algorithm>
#include <utility>

namespace {

void RemoveFirst(std::vector<CMoxNotifier*>& list, const CMoxNotifier& entry) {
    if (const auto found = std::ranges::find(list, &entry); found != list.end())
        list.erase(found);
}

}  // namespace

CMoxNotifier::~CMoxNotifier() {
    for (CMoxNotifier* listener : std::exchange(m_listeners, {}))
        listener->RemoveSource(*this);
    for (CMoxNotifier* source : std::exchange(m_sources, {}))
        source->RemoveListener(*this);
}

void CMoxNotifier::ListenTo(CMoxNotifier& source) {
    AddSource(source);
    source.AddListener(*this);
}

void CMoxNotifier::StopListening(CMoxNotifier& source) {
    RemoveSource(source);
    source.RemoveListener(*this);
}

void CMoxNotifier::NotifyListeners(int message, int parameter) {
    // By position, because a listener may change the list.
    for (int position = 1; CMoxNotifier* listener = ListenerAt(position); ++position)
        listener->OnNotify(*this, message, parameter);
}

void CMoxNotifier::OnNotify(CMoxNotifier& /*sender*/, int /*message*/, int /*parameter*/) {}

void CMoxNotifier::AddListener(CMoxNotifier& listener) {
    m_listeners.push_back(&listener);
}

void CMoxNotifier::RemoveListener(CMoxNotifier& listener) {
    RemoveFirst(m_listeners, listener);
}

void CMoxNotifier::AddSource(CMoxNotifier& source) {
    m_sources.push_back(&source);
}

void CMoxNotifier::RemoveSource(CMoxNotifier& source) {
    RemoveFirst(m_sources, source);
}

CMoxNotifier* CMoxNotifier::ListenerAt(int position) const {
    return position >= 1 && position <= std::ssize(m_listeners) ? m_listeners[position - 1]
                                                                : nullptr;
}
