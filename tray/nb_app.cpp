#include "tray/nb_app.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/win32/handles.h"
#include "tray/main_frame.h"
#include "tray/res/resource.h"

namespace {

constexpr const char* kProfileSection = "Enabler";
constexpr const char* kAutoStartKey = "AutomaticStart";

constexpr const char* kRunKey = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";
constexpr const char* kRunValue = "Nimbal Tools Enabler";

void AddRunValue() {
    HKEY opened = nullptr;
    if (RegCreateKeyA(HKEY_LOCAL_MACHINE, kRunKey, &opened) != ERROR_SUCCESS)
        return;
    const UniqueKey key{opened};
    const std::string path = GetExePathWithoutExtension() + ".exe";
    RegSetValueExA(key.get(), kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() + 1));
}

void RemoveRunValue() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS)
        return;
    const UniqueKey key{opened};
    RegDeleteValueA(key.get(), kRunValue);
}

}  // namespace

bool CNbApp::InitInstance() {
    autoStart_ = GetProfileInt(kProfileSection, kAutoStartKey, autoStart_);
    ApplyAutoStart();

    // The frame is never shown.
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->LoadFrame(IDR_MAINFRAME))
        return false;
    SetMainWnd(std::move(frame));
    return true;
}

const MessageMap& CNbApp::GetMessageMap() const {
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            On<&CNbApp::OnAbout>(CN_COMMAND, ID_APP_ABOUT),
            On<&CNbApp::OnToggleAutoStart>(CN_COMMAND, ID_TOGGLE_AUTOSTART),
            On<&CNbApp::OnUpdateToggleAutoStart>(CN_UPDATE_COMMAND_UI, ID_TOGGLE_AUTOSTART),
        },
    };
    return map;
}

void CNbApp::ApplyAutoStart() {
    WriteProfileInt(kProfileSection, kAutoStartKey, autoStart_);
    if (autoStart_)
        AddRunValue();
    else
        RemoveRunValue();
}

// The icon still answers while the box is open.
void CNbApp::OnAbout() {
    if (about_.Handle())
        SetForegroundWindow(about_.Handle());
    else
        about_.DoModal();
}

void CNbApp::OnToggleAutoStart() {
    autoStart_ = autoStart_ == 0 ? 1 : 0;
    ApplyAutoStart();
}

void CNbApp::OnUpdateToggleAutoStart(CCmdUI& item) const {
    item.SetCheck(autoStart_ != 0);
}
