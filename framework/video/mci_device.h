// A device of Windows' Media Control Interface, opened on a file. After a command has failed it
// sends no other, until it is opened again or its error is cleared.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

// Every `flags` is MCI_WAIT, MCI_NOTIFY or 0, and every command tells whether there is no error.
class CmfxMCIDevice : Pinned {
public:
    // Positions for PlayRange
    static constexpr int kFromCurrent = -1;
    static constexpr int kFromStart = -2;
    static constexpr int kToEnd = -3;
    // Positions for Seek
    static constexpr int kSeekStart = -1;
    static constexpr int kSeekEnd = -2;

    virtual ~CmfxMCIDevice();

    // The name of the file decides on the kind of device.
    bool Open(const std::string& element, DWORD flags = 0);
    // Closes in spite of an error, and keeps the first one.
    bool Close(DWORD flags = 0);
    // Fails as Open does on a file that MCI cannot play, for a file that MCI is not to be given:
    // what was open is closed, and the error is kept as any other.
    bool RefuseOpen(MCIERROR error);

    bool Play(DWORD flags = 0) { return PlayRange(kFromCurrent, kToEnd, flags); }
    bool PlayRange(int from, int to, DWORD flags = 0);
    bool SeekToStart(DWORD flags = 0) { return Seek(kSeekStart, flags); }
    bool Seek(int position, DWORD flags = 0);
    bool Stop(DWORD flags = 0);

    MCIDEVICEID GetDeviceId() const { return m_id; }
    bool IsOpen() const { return m_id != 0; }
    // Open, and without an error.
    bool IsReady() const { return IsOpen() && !HasError(); }

    MCIERROR GetError() const { return m_error; }
    bool HasError() const { return m_error != 0; }
    void ClearError() { m_error = 0; }

    // The window that gets an MM_MCINOTIFY for each command accepted with MCI_NOTIFY.
    void SetCallbackWindow(HWND window) { m_callbackWindow = window; }
    // The latest of those commands that has not been taken yet.
    std::optional<UINT> TakeNotifyCommand();

protected:
    template <typename Parameters>
    bool Send(UINT command, DWORD flags, Parameters& parameters) {
        parameters.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
        return SendBlock(command, flags, &parameters);
    }

    // For a command that has no parameters.
    bool Send(UINT command, DWORD flags);

private:
    bool SendBlock(UINT command, DWORD flags, void* parameters);

    MCIDEVICEID m_id = 0;
    MCIERROR m_error = 0;
    HWND m_callbackWindow = nullptr;
    std::vector<UINT> m_notifyCommands;
};
