// NIMBAL32.exe and the sample catalog, in a folder that a test may change before it starts the
// program. The intro is left out until a test asks for it. Positions are on the page.
#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "tests/e2e/catalog/preview_page.h"
#include "tests/support/e2e/desktop.h"
#include "tests/support/e2e/program.h"
#include "tests/support/e2e/registry.h"
#include "tests/support/recording.h"
#include "tests/support/waiting.h"

constexpr const char* kFrameClass = "MoxFrameWndClass";
constexpr const char* kIntroFile = R"(VIDEO\NIMBAL.AVI)";

// One of the program's own sounds, by its name in catalog/res/sounds, as it would be recorded.
Recording SoundNamed(const std::string& name);

class CatalogFixture : public testing::Test {
protected:
    CatalogFixture();

    void InstallIntro() const;
    void Remove(const std::string& fileOrFolder) const;
    void Set(const char* section, const char* key, const std::string& value) const;

    // Start returns when the page can be seen, and Launch at once.
    void Start();
    void Launch() { program.emplace(path); }

    static RECT OnScreen(const RECT& area);
    static POINT OnScreen(POINT point);
    static Screenshot Look(const RECT& area) { return Screenshot{OnScreen(area)}; }

    static void ClickOn(POINT point);
    static void ClickOn(const RECT& area) { ClickOn(CentreOf(area)); }

    // These wait for it.
    static testing::AssertionResult Sees(const Sight& sight);
    static testing::AssertionResult SeesChange(const RECT& area, const Screenshot& before);

    // Chooses the first category and its first title, which has a video.
    static void ChoosePuddle();

    // Reads the message box that is about to show, and closes it.
    std::string DismissMessage() const;

    void ExpectExit() const { EXPECT_THAT(program->WaitForExit(), testing::Optional(0U)); }
    void Quit() const;

    RegistryKey uninstallKey{R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\NBPreview)"};
    TempFolder folder;
    std::string path;
    std::optional<Program> program;
};
