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
    m_id = parameters.wDeviceID;
    return true;
}

bool CmfxMCIDevice::Close(DWORD flags) {
    if (!IsOpen())
        return !HasError();

    Stop(flags);
    const MCIERROR earlier = std::exchange(m_error, 0);
    Send(MCI_CLOSE, flags);
    m_id = 0;
    if (earlier != 0)
        m_error = earlier;
    return !HasError();
}

bool CmfxMCIDevice::RefuseOpen(MCIERROR error) {
    Close();
    m_error = error;
    return false;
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
    if (m_notifyCommands.empty())
        return std::nullopt;
    const UINT command = m_notifyCommands.back();
    m_notifyCommands.pop_back();
    return command;
}

bool CmfxMCIDevice::Send(UINT command, DWORD flags) {
    MCI_GENERIC_PARMS parameters{};
    return Send(command, flags, parameters);
}

bool CmfxMCIDevice::SendBlock(UINT command, DWORD flags, void* parameters) {
    if (HasError())
        return false;
    m_error = mciSendCommandA(m_id, command, flags, reinterpret_cast<DWORD_PTR>(parameters));
    if (HasError())
        return false;
    if ((flags & MCI_NOTIFY) && m_callbackWindow)
        m_notifyCommands.push_back(command);
    return true;
}
