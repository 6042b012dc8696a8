// A child window that a video fills. It is black while no video is open.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/video/mci_video.h"
#include "platform/window/wnd.h"

class CmfxMCIVideoCtrl : public CWnd {
public:
    // Gets the command that has ended, such as MCI_PLAY, and how, such as MCI_NOTIFY_SUCCESSFUL.
    // It may delete the control.
    using NotifyCallback = std::function<void(UINT command, UINT flags)>;

    CmfxMCIVideoCtrl();

    bool Create(DWORD style, const RECT& rect, const CWnd& parent, UINT id = 0);
    void SetNotifyCallback(NotifyCallback callback) { m_callback = std::move(callback); }

    bool Open(const std::string& file, DWORD flags = 0);

    CmfxMCIVideo& GetDevice() { return m_device; }
    const CmfxMCIVideo& GetDevice() const { return m_device; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate(CREATESTRUCTA& cs);
    void OnDestroy();
    void OnPaint();
    void OnMciNotify(UINT flags);

    CmfxMCIVideo m_device;
    std::string m_className;
    NotifyCallback m_callback;
};
