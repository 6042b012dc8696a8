#include "catalog/app/prev_app.h"

#include "catalog/app/app_frame.h"
#include "catalog/app/app_view.h"
#include "catalog/app/commands.h"
#include "catalog/app/find_window.h"
#include "catalog/app/resource_ids.h"
#include "catalog/titles/app_doc.h"
#include "platform/window/doc_template.h"
#include "platform/window/exceptions.h"
#include "platform/window/wait_cursor.h"

namespace {

constexpr const char* kMainCaption = "Nimbal Tools Preview";
constexpr DWORD kStartupWaitMs = 120'000;

constexpr int kSoundBits = 8;
constexpr int kSoundRate = 22'050;
constexpr int kSoundChannels = 1;

}  // namespace

CNbPrevApp::CNbPrevApp() {
    m_settings.SetIniFile(CmfxPath{"PREVIEW.INI", SpecialFolder::Program}.GetFullPath());
}

const MessageMap& CNbPrevApp::GetMessageMap() const {
    static const MessageMap map{
        CMoxApp::GetMessageMap(),
        {
            On<&CNbPrevApp::OnDoLaunch>(CN_COMMAND, ID_DO_LAUNCH),
        },
    };
    return map;
}

bool CNbPrevApp::InitInstance() {
    LockStartup();
    ReadSetupSettings();
    if (ActivateRunningInstance())
        return false;

    try {
        if (m_directPlay) {
            LaunchTitle();
            return false;
        }
        OpenCatalog();
    } catch (const CException&) {
        AfxMessageBox(kStringStartUpFailed);
        CloseAllDocuments();
        return false;
    }
    UnlockStartup();
    return true;
}

// A second copy waits here until the first has a window for it to find. A start-up that fails keeps
// the mutex until its process ends.
void CNbPrevApp::LockStartup() {
    m_hStartupMutex.reset(CreateMutexA(nullptr, FALSE, GetExeName().c_str()));
    WaitForSingleObject(m_hStartupMutex.get(), kStartupWaitMs);
}

void CNbPrevApp::UnlockStartup() {
    ReleaseMutex(m_hStartupMutex.get());
    m_hStartupMutex.reset();
}

void CNbPrevApp::ReadSetupSettings() {
    m_settings.OpenSection("SETUP", true);
    m_titleName = m_settings.GetString("NBTitleName");
    m_setupPath = m_settings.GetString("NBSetupPath");
    m_titleWndClass = m_settings.GetString("NBTitleWndClass");
    m_titleWndCaption = m_settings.GetString("NBTitleWndCaption");
    m_directPlay = m_settings.GetBool("DirectPlay", false);
    m_settings.CloseSection();

    const CmfxPath title{m_setupPath, SpecialFolder::Program};
    if (!title.GetFileName().empty()) {
        m_launchFile = title.GetFullPath();
        m_launchDir = title.GetDirPath(true);
    }
}

void CNbPrevApp::ReadPlayerSettings() {
    m_settings.OpenSection("PLAYER", true);
    m_enableVantrel = m_settings.GetBool("EnableVantrel", false);
    m_enableKeyboard = m_settings.GetBool("EnableKeyboard", false);
    m_mediaDir = CmfxPath{m_settings.GetString("MediaDir", "VIDEO\\"), SpecialFolder::Program};
    m_previewDir = CmfxPath{m_settings.GetString("PreviewDir", "TITLES\\"), SpecialFolder::Program};
    m_exitDelay = m_settings.GetLong("ExitDelay", 0);
    m_exitDetect = m_settings.GetBool("ExitDetect", false);
    m_settings.CloseSection();
}

// A title that is still running comes before another copy of the catalog.
bool CNbPrevApp::ActivateRunningInstance() const {
    HWND running = FindWindowByClassAndCaption(m_titleWndClass, m_titleWndCaption);
    if (!running)
        running = FindWindowByClassAndCaption({}, kMainCaption);
    if (!running)
        return false;
    SetForegroundWindow(running);
    return true;
}

void CNbPrevApp::OpenCatalog() {
    const CWaitCursor waiting;
    if (!CMoxApp::InitInstance())
        AfxThrowUserException();
    GetMedia().OpenSound(kSoundBits, kSoundRate, kSoundChannels);
    if (!m_fonts.CreateFonts())
        AfxThrowUserException();
    ReadPlayerSettings();

    AddDocTemplate(CSingleDocTemplate::Of<CMoxAppDoc, CMoxAppFrame, CMoxAppView>(kFrameResources));
    if (!OnFileNew())
        AfxThrowUserException();
    SetWindowTextA(GetMainWnd()->Handle(), kMainCaption);
}

CNbPrevApp& GetPrevApp() {
    return static_cast<CNbPrevApp&>(GetMoxApp());
}
