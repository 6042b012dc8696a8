#include "engine/core/handler.h"

void CMoxHandler::NotifyListeners(int message, int parameter) {
    if (owner_)
        owner_->OnNotify(*this, message, parameter);
    CMoxNotifier::NotifyListeners(message, parameter);
}

void CMoxHandler::OnNotify(CMoxNotifier& sender, int message, int parameter) {
    if (owner_)
        owner_->OnNotify(sender, message, parameter);
}

Status CMoxHandler::HandleCommand(CommandCode code, CommandBlock& block) {
    return owner_ ? owner_->HandleCommand(code, block) : StatusOk;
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
        return owner_;
    case kToSelf:
        return this;
    default:
        return dynamic_cast<CMoxHandler*>(ListenerAt(id));
    }
}
