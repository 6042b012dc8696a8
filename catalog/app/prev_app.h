// The catalog's application object. It reads PREVIEW.INI, lets only one copy of the program run,
// holds the fonts, and can hand the machine over to a title.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalog/app/fonts.h"
#include "device/device_library.h"
#include "framework/host/app.h"
#include "framework/support/path.h"
#include "framework/support/settings.h"

class CNbPrevApp : public CMoxApp {
public:
    CNbPrevApp();

    bool InitInstance() override;

    CmfxSettings& GetSettings() { return m_settings; }
    const AppFonts& GetFonts() const { return m_fonts; }
    // The folders of the title files and of the intro video.
    std::string GetPreviewDir() const { return m_previewDir.GetFullPath(); }
    std::string GetMediaDir() const { return m_mediaDir.GetFullPath(); }

    // Blanks the screen and has the message loop start the title. The catalog is not shown again.
    void LaunchTitle();
    // Tells whether the launched title has taken over, and then asks the program to quit.
    bool CheckExit();

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void LockStartup();
    void UnlockStartup();
    void ReadSetupSettings();
    void ReadPlayerSettings();
    bool ActivateRunningInstance() const;
    void OpenCatalog();

    void OnDoLaunch();
    void ReleaseCatalog();
    bool ShellLaunch() const;
    void StartExitWatch();
    bool IsTitleVisible() const;

    UniqueHandle m_hStartupMutex;
    CDeviceLibrary m_device;
    CmfxSettings m_settings;
    AppFonts m_fonts;

    // [SETUP]
    std::string m_titleName;
    std::string m_setupPath;
    std::string m_titleWndClass;
    std::string m_titleWndCaption;
    bool m_directPlay = false;

    // [PLAYER]
    bool m_enableVantrel = false;
    bool m_enableKeyboard = false;
    CmfxPath m_mediaDir;
    CmfxPath m_previewDir;
    long m_exitDelay = 0;  // in seconds
    bool m_exitDetect = false;

    std::string m_launchFile;  // empty when there is nothing to launch
    std::string m_launchDir;
    std::optional<std::uint32_t> m_exitDeadline;
};

CNbPrevApp& GetPrevApp();
