#include "framework/video/mci_device.h"

#include <utility>

CmfxMCIDevice::~CmfxMCIDevice() {
    Close();
}

bool CmfxMCIDevice::Open(const std::string& element, DWORD flags) {
    Close();
    ClearError();
    MCI_OPEN_PARMSA parameters{};
    parameters.lpstrElementName = element.c_str();
    if (!Send(MCI_OPEN, flags | MCI_OPEN_ELEMENT, parameters))
        return false;
    id_ = parameters.wDeviceID;
    return true;
}

bool CmfxMCIDevice::Close(DWORD flags) {
    if (!IsOpen())
        return !HasError();

    Stop(flags);
    const MCIERROR earlier = std::exchange(error_, 0);
    Send(MCI_CLOSE, flags);
    id_ = 0;
    if (earlier != 0)
        error_ = earlier;
    return !HasError();
}

bool CmfxMCIDevice::PlayRange(int from, int to, DWORD flags) {
    MCI_PLAY_PARMS parameters{};
    if (from != kFromCurrent) {
        flags |= MCI_FROM;
        parameters.dwFrom = from == kFromStart ? 0 : from;
    }
    if (to != kToEnd) {
        flags |= MCI_TO;
        parameters.dwTo = to;
    }
    return Send(MCI_PLAY, flags, parameters);
}

bool CmfxMCIDevice::Seek(int position, DWORD flags) {
    MCI_SEEK_PARMS parameters{};
    if (position == kSeekStart) {
        flags |= MCI_SEEK_TO_START;
    } else if (position == kSeekEnd) {
        flags |= MCI_SEEK_TO_END;
    } else {
        flags |= MCI_TO;
        parameters.dwTo = position;
    }
    return Send(MCI_SEEK, flags, parameters);
}

bool CmfxMCIDevice::Stop(DWORD flags) {
    return Send(MCI_STOP, flags);
}

std::optional<UINT> CmfxMCIDevice::TakeNotifyCommand() {
    if (notifyCommands_.empty())
        return std::nullopt;
    const UINT command = notifyCommands_.back();
    notifyCommands_.pop_back();
    return command;
}

bool CmfxMCIDevice::Send(UINT command, DWORD flags) {
    MCI_GENERIC_PARMS parameters{};
    return Send(command, flags, parameters);
}

bool CmfxMCIDevice::SendBlock(UINT command, DWORD flags, void* parameters) {
    if (HasError())
        return false;
    error_ = mciSendCommandA(id_, command, flags, reinterpret_cast<DWORD_PTR>(parameters));
    if (HasError())
        return false;
    if ((flags & MCI_NOTIFY) && callbackWindow_)
        notifyCommands_.push_back(command);
    return true;
}
