// The root of the engine's live objects: who listens to whom. The links own nothing, and an object
// that ends takes its links with it.
#pragma once

#include <vector>

#include "platform/win32/pinned.h"

class CMoxNotifier : Pinned {
public:
    virtual ~CMoxNotifier();

    virtual void ListenTo(CMoxNotifier& source);
    virtual void StopListening(CMoxNotifier& source);

    // What a message and its parameter mean is up to the derived classes.
    virtual void NotifyListeners(int message, int parameter);
    virtual void OnNotify(CMoxNotifier& sender, int message, int parameter);

    // One end of a link each. What was added twice is listed twice, and is removed one at a time.
    virtual void AddListener(CMoxNotifier& listener);
    virtual void RemoveListener(CMoxNotifier& listener);
    virtual void AddSource(CMoxNotifier& source);
    virtual void RemoveSource(CMoxNotifier& source);

protected:
    const std::vector<CMoxNotifier*>& Listeners() const { return m_listeners; }

    // Counted from 1; null outside the list.
    CMoxNotifier* ListenerAt(int position) const;

private:
    std::vector<CMoxNotifier*> m_sources;
    std::vector<CMoxNotifier*> m_listeners;
};
