#include "engine/core/handler.h"

void CMoxHandler::NotifyListeners(int message, int parameter) {
    if (m_owner)
        m_owner->OnNotify(*this, message, parameter);
    CMoxNotifier::NotifyListeners(message, parameter);
}

void CMoxHandler::OnNotify(CMoxNotifier& sender, int message, int parameter) {
    if (m_owner)
        m_owner->OnNotify(sender, message, parameter);
}

Status CMoxHandler::HandleCommand(CommandCode code, CommandBlock& block) {
    return m_owner ? m_owner->HandleCommand(code, block) : StatusOk;
}

Status CMoxHandler::SendCommand(CMoxHandler* target, int id, CommandCode code,
                                CommandBlock& block) {
    CMoxHandler* receiver = target ? target : Receiver(id);
    return receiver ? receiver->ReceiveCommand(*this, code, block) : StatusOk;
}

Status CMoxHandler::ReceiveCommand(CMoxHandler& /*sender*/, CommandCode code, CommandBlock& block) {
    return HandleCommand(code, block);
}

CMoxHandler* CMoxHandler::Receiver(int id) {
    switch (id) {
    case kToOwner:
        return m_owner;
    case kToSelf:
        return this;
    default:
        return dynamic_cast<CMoxHandler*>(ListenerAt(id));
    }
}
