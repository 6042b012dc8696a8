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
    settings_.SetIniFile(CmfxPath{"PREVIEW.INI", SpecialFolder::Program}.GetFullPath());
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
        if (directPlay_) {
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
    startupMutex_.reset(CreateMutexA(nullptr, FALSE, GetExeName().c_str()));
    WaitForSingleObject(startupMutex_.get(), kStartupWaitMs);
}

void CNbPrevApp::UnlockStartup() {
    ReleaseMutex(startupMutex_.get());
    startupMutex_.reset();
}

void CNbPrevApp::ReadSetupSettings() {
    settings_.OpenSection("SETUP", true);
    titleName_ = settings_.GetString("NBTitleName");
    setupPath_ = settings_.GetString("NBSetupPath");
    titleWndClass_ = settings_.GetString("NBTitleWndClass");
    titleWndCaption_ = settings_.GetString("NBTitleWndCaption");
    directPlay_ = settings_.GetBool("DirectPlay", false);
    settings_.CloseSection();

    const CmfxPath title{setupPath_, SpecialFolder::Program};
    if (!title.GetFileName().empty()) {
        launchFile_ = title.GetFullPath();
        launchDir_ = title.GetDirPath(true);
    }
}

void CNbPrevApp::ReadPlayerSettings() {
    settings_.OpenSection("PLAYER", true);
    enableVantrel_ = settings_.GetBool("EnableVantrel", false);
    enableKeyboard_ = settings_.GetBool("EnableKeyboard", false);
    mediaDir_ = CmfxPath{settings_.GetString("MediaDir", "VIDEO\\"), SpecialFolder::Program};
    previewDir_ = CmfxPath{settings_.GetString("PreviewDir", "TITLES\\"), SpecialFolder::Program};
    exitDelay_ = settings_.GetLong("ExitDelay", 0);
    exitDetect_ = settings_.GetBool("ExitDetect", false);
    settings_.CloseSection();
}

// A title that is still running comes before another copy of the catalog.
bool CNbPrevApp::ActivateRunningInstance() const {
    HWND running = FindWindowByClassAndCaption(titleWndClass_, titleWndCaption_);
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
    if (!fonts_.CreateFonts())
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
