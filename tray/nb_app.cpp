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
    // Windows reads the value as a command line, where a path with spaces must be quoted.
    const std::string command = '"' + GetExePathWithoutExtension() + ".exe\"";
    RegSetValueExA(key.get(), kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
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
    m_bAutoStart = GetProfileInt(kProfileSection, kAutoStartKey, m_bAutoStart);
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
    WriteProfileInt(kProfileSection, kAutoStartKey, m_bAutoStart);
    if (m_bAutoStart)
        AddRunValue();
    else
        RemoveRunValue();
}

// The icon still answers while the box is open.
void CNbApp::OnAbout() {
    if (m_about.Handle())
        SetForegroundWindow(m_about.Handle());
    else
        m_about.DoModal();
}

void CNbApp::OnToggleAutoStart() {
    m_bAutoStart = m_bAutoStart == 0 ? 1 : 0;
    ApplyAutoStart();
}

void CNbApp::OnUpdateToggleAutoStart(CCmdUI& item) const {
    item.SetCheck(m_bAutoStart != 0);
}
