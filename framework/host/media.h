// Holds what every page draws and sounds through: the stage, its palette and its sound manager.
#pragma once

#include <memory>

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"

class CMoxPalette;
class CMoxSoundManager;
class CMoxStage;

class CMoxMedia : Pinned {
public:
    static constexpr int kPaletteId = 101;

    CMoxMedia();
    ~CMoxMedia();

    // These two throw when they fail, and leave what they have made so far to Shutdown.
    void Init(HMODULE resources, SIZE area);
    void OpenSound(int bitsPerSample, int sampleRate, int channelsPerFrame);
    void Shutdown();

    // Gives Windows its static colours back, and the stage the program's own palette.
    void ResetPalette();

    // Each is null while there is none.
    CMoxStage* GetStage() const { return m_stage.get(); }
    CMoxPalette* GetPalette() const { return m_palette.get(); }
    HPALETTE GetHPalette() const;
    // The one that the stage uses.
    CMoxSoundManager* GetSoundManager() const;

private:
    std::unique_ptr<CMoxStage> m_stage;
    std::unique_ptr<CMoxPalette> m_palette;
    std::unique_ptr<CMoxSoundManager> m_soundManager;
};
