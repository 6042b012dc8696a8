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

    palette_ = std::make_unique<CMoxPalette>();
    ThrowIfFailed(palette_->LoadResource(kPaletteId));
    palette_->Realize(nullptr, false);

    stage_ = std::make_unique<CMoxStage>();
    stage_->SetPalette(palette_.get());
    stage_->SetBounds(RectAt({}, area));
}

void CMoxMedia::OpenSound(int bitsPerSample, int sampleRate, int channelsPerFrame) {
    soundManager_ = std::make_unique<CMoxSoundManager>(bitsPerSample, sampleRate, channelsPerFrame);
    ThrowIfFailed(soundManager_->Init(1, 0, stage_->GetModuleFolder()));
    stage_->SetSoundManager(soundManager_.get());
}

void CMoxMedia::Shutdown() {
    soundManager_.reset();
    palette_.reset();
    stage_.reset();
    DeleteCurrentPort();
    DeleteCurrentResFile();
}

void CMoxMedia::ResetPalette() {
    CMoxPalette* palette = stage_ ? stage_->GetPalette() : nullptr;
    if (!palette)
        return;
    palette->SetSystemPaletteUse(true, true, true);
    std::ignore = palette->LoadResource(kPaletteId);
    palette->Realize(nullptr, false);
}

HPALETTE CMoxMedia::GetHPalette() const {
    return HandleOf(palette_.get());
}

CMoxSoundManager* CMoxMedia::GetSoundManager() const {
    return stage_ ? stage_->GetSoundManager() : nullptr;
}
