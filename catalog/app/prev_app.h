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

    CmfxSettings& GetSettings() { return settings_; }
    const AppFonts& GetFonts() const { return fonts_; }
    // The folders of the title files and of the intro video.
    std::string GetPreviewDir() const { return previewDir_.GetFullPath(); }
    std::string GetMediaDir() const { return mediaDir_.GetFullPath(); }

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

    UniqueHandle startupMutex_;
    CDeviceLibrary device_;
    CmfxSettings settings_;
    AppFonts fonts_;

    // [SETUP]
    std::string titleName_;
    std::string setupPath_;
    std::string titleWndClass_;
    std::string titleWndCaption_;
    bool directPlay_ = false;

    // [PLAYER]
    bool enableVantrel_ = false;
    bool enableKeyboard_ = false;
    CmfxPath mediaDir_;
    CmfxPath previewDir_;
    long exitDelay_ = 0;  // in seconds
    bool exitDetect_ = false;

    std::string launchFile_;  // empty when there is nothing to launch
    std::string launchDir_;
    std::optional<std::uint32_t> exitDeadline_;
};

CNbPrevApp& GetPrevApp();
