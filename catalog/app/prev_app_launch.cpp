// How the catalog hands the machine over to a title, and when it then quits.
#include <algorithm>
#include <limits>

#include "catalog/app/commands.h"
#include "catalog/app/find_window.h"
#include "catalog/app/prev_app.h"
#include "catalog/app/resource_ids.h"
#include "catalog/page/media_helpers.h"
#include "framework/host/document.h"
#include "framework/host/view.h"
#include "platform/win32/clock.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr DWORD kTitleIdleWaitMs = 60'000;

// A deadline further ahead than half the counter's range would look as if it had passed.
constexpr long kMsPerSecond = 1000;
constexpr long kMaxExitDelay = std::numeric_limits<std::int32_t>::max() / kMsPerSecond;

class CMoxExitTimer : public CmfxTimer {
public:
    explicit CMoxExitTimer(CNbPrevApp& app) : CmfxTimer(kPeriodMs, kUnlimited, true), m_app(app) {}

private:
    static constexpr int kPeriodMs = 250;

    bool Fire() override { return !m_app.CheckExit(); }

    CNbPrevApp& m_app;
};

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

void CNbPrevApp::LaunchTitle() {
    m_device.Close();
    const CWnd* main = GetMainWnd();
    if (!main) {
        OnDoLaunch();
        return;
    }

    if (CMoxView* view = GetActiveMoxView())
        view->ShowPage({});
    SetWindowPos(main->Handle(), HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    // Posted, because the launch deletes the page, whose handler may be the caller.
    PostMessageA(main->Handle(), WM_COMMAND, ID_DO_LAUNCH, 0);
}

void CNbPrevApp::OnDoLaunch() {
    ReleaseCatalog();
    if (!ShellLaunch())
        AfxMessageBox(kStringLaunchFailed);
    else if (GetMainWnd() && !CheckExit())
        StartExitWatch();
}

// The title may need all the memory there is, and the sound device.
void CNbPrevApp::ReleaseCatalog() {
    CMoxView* view = GetActiveMoxView();
    if (!view)
        return;
    view->GetMoxDocument().DeleteContents();
    view->GetPageWindow().FreeResources();
    if (CMoxSoundManager* sound = GetMedia().GetSoundManager()) {
        SuspendSound(true);
        sound->CloseAll();
    }
}

bool CNbPrevApp::ShellLaunch() const {
    // Given no file, the shell would open a folder and report success.
    if (m_launchFile.empty() || IsFolder(m_launchFile))
        return false;

    SHELLEXECUTEINFOA launch{};
    launch.cbSize = sizeof launch;
    launch.fMask = SEE_MASK_NOCLOSEPROCESS;
    launch.hwnd = GetMainWnd() ? GetMainWnd()->Handle() : nullptr;
    launch.lpFile = m_launchFile.c_str();
    launch.lpDirectory = m_launchDir.c_str();
    launch.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&launch))
        return false;

    // A document may go to a program that is running already, and then no process has started.
    if (const UniqueHandle process{launch.hProcess})
        WaitForInputIdle(process.get(), kTitleIdleWaitMs);
    return true;
}

void CNbPrevApp::StartExitWatch() {
    m_exitDeadline = NowMs() + std::clamp(m_exitDelay, 0L, kMaxExitDelay) * kMsPerSecond;
    GetTicker().AddTimer(std::make_unique<CMoxExitTimer>(*this));
}

bool CNbPrevApp::CheckExit() {
    const bool overdue = m_exitDeadline && TimeDifference(NowMs(), *m_exitDeadline) > 0;
    if (!overdue && !(m_exitDetect && IsTitleVisible()))
        return false;
    if (const CWnd* main = GetMainWnd())
        PostMessageA(main->Handle(), WM_COMMAND, ID_APP_EXIT, 0);
    return true;
}

bool CNbPrevApp::IsTitleVisible() const {
    HWND title = FindWindowByClassAndCaption(m_titleWndClass, m_titleWndCaption);
    return title && IsWindowVisible(title);
}
