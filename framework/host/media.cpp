#include "framework/host/media.h"

#include <tuple>

#include "engine/stage/module_folder.h"
#include "engine/stage/stage.h"
#include "framework/host/throw_status.h"
#include "toolkit/core/port.h"
#include "toolkit/core/res_file.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/sound/sound_manager.h"

CMoxMedia::CMoxMedia() = default;

CMoxMedia::~CMoxMedia() = default;

void CMoxMedia::Init(HMODULE resources, SIZE area) {
    ThrowIfFailed(CreateCurrentPort());
    ThrowIfFailed(CreateCurrentResFile(resources));

    m_palette = std::make_unique<CMoxPalette>();
    ThrowIfFailed(m_palette->LoadResource(kPaletteId));
    m_palette->Realize(nullptr, false);

    m_stage = std::make_unique<CMoxStage>();
    m_stage->SetPalette(m_palette.get());
    m_stage->SetBounds(RectAt({}, area));
}

void CMoxMedia::OpenSound(int bitsPerSample, int sampleRate, int channelsPerFrame) {
    m_soundManager =
        std::make_unique<CMoxSoundManager>(bitsPerSample, sampleRate, channelsPerFrame);
    ThrowIfFailed(m_soundManager->Init(1, 0, m_stage->GetModuleFolder()));
    m_stage->SetSoundManager(m_soundManager.get());
}

void CMoxMedia::Shutdown() {
    m_soundManager.reset();
    m_palette.reset();
    m_stage.reset();
    DeleteCurrentPort();
    DeleteCurrentResFile();
}

void CMoxMedia::ResetPalette() {
    CMoxPalette* palette = m_stage ? m_stage->GetPalette() : nullptr;
    if (!palette)
        return;
    palette->SetSystemPaletteUse(true, true, true);
    std::ignore = palette->LoadResource(kPaletteId);
    palette->Realize(nullptr, false);
}

HPALETTE CMoxMedia::GetHPalette() const {
    return HandleOf(m_palette.get());
}

CMoxSoundManager* CMoxMedia::GetSoundManager() const {
    return m_stage ? m_stage->GetSoundManager() : nullptr;
}
