// An object that takes commands. Its class sees a command first, then its base classes, then its
// owner, which also hears all of its notifications.
#pragma once

#include "engine/core/command_block.h"
#include "engine/core/notifier.h"
#include "toolkit/core/status.h"

class CMoxHandler : public CMoxNotifier {
public:
    // Receivers for SendCommand. Any other id is a position among the listeners, counted from 1.
    static constexpr int kToOwner = -1;
    static constexpr int kToSelf = 0;

    void NotifyListeners(int message, int parameter) override;
    void OnNotify(CMoxNotifier& sender, int message, int parameter) override;

    virtual void SetOwner(CMoxHandler* owner) { m_owner = owner; }
    CMoxHandler* GetOwner() const { return m_owner; }

    // A command that nobody handles succeeds.
    virtual Status HandleCommand(CommandCode code, CommandBlock& block);

    // Goes to the target, or without one to whom the id names; succeeds when that is nobody.
    virtual Status SendCommand(CMoxHandler* target, int id, CommandCode code, CommandBlock& block);
    virtual Status ReceiveCommand(CMoxHandler& sender, CommandCode code, CommandBlock& block);

private:
    CMoxHandler* Receiver(int id);

    CMoxHandler* m_owner = nullptr;
};
