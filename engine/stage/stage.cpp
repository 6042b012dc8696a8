#include "engine/stage/stage.h"

#include <utility>

#include "engine/sprites/backdrop.h"
#include "engine/sprites/backdrop_record.h"
#include "engine/sprites/cel_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/stage/module_folder.h"
#include "toolkit/gdi/lzss_unpacker.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr int kSoundBitsPerSample = 8;
constexpr int kSoundSampleRate = 22050;
constexpr int kSoundChannelsPerFrame = 1;

}  // namespace

CMoxStage::CMoxStage() = default;
CMoxStage::~CMoxStage() = default;

std::int16_t CMoxStage::SetOption(StageOption option, std::int16_t value) {
    const auto index = static_cast<std::size_t>(option);
    return index < options_.size() ? std::exchange(options_[index], value) : 0;
}

Status CMoxStage::CreateSoundManager(int first, int second) {
    if (ownSoundManager_)
        return StatusUnsupported;
    ownSoundManager_ = std::make_unique<CMoxSoundManager>(kSoundBitsPerSample, kSoundSampleRate,
                                                          kSoundChannelsPerFrame);
    if (const Status status = ownSoundManager_->Init(first, second, GetModuleFolder());
        Failed(status))
        return status;
    SetSoundManager(ownSoundManager_.get());
    return StatusOk;
}

Status CMoxStage::CreateCelCache() {
    if (ownCelCache_)
        return StatusUnsupported;
    ownCelCache_ = std::make_unique<CMoxCelCache>();
    if (const Status status = ownCelCache_->Init(this); Failed(status))
        return status;
    SetCelCache(ownCelCache_.get());
    return StatusOk;
}

Status CMoxStage::CreateUnpacker() {
    if (ownUnpacker_)
        return StatusUnsupported;
    auto unpacker = std::make_unique<CMoxLzssUnpacker>();
    if (const Status status = unpacker->Init(); Failed(status))
        return status;
    ownUnpacker_ = std::move(unpacker);
    SetUnpacker(ownUnpacker_.get());
    return StatusOk;
}

Status CMoxStage::CreateBackdrop(const BackdropRecord& record, CanvasFlags flags) {
    auto backdrop = std::make_unique<CMoxBackdrop>();
    Status status = StatusOk;
    switch (record.kind) {
    case BackdropKind::StageSource:
        status = backdrop->Init(GetBounds(), flags, GetBackdropSource(), /*copy=*/true, *this);
        break;
    case BackdropKind::Canvas:
        status = backdrop->Init(record.rect, flags, record.canvas, record.copy, *this);
        break;
    case BackdropKind::Area:
    case BackdropKind::Picture:
        return StatusUnsupported;
    default:
        backdrop.reset();
    }
    if (!Failed(status))
        ReplaceBackdrop(std::move(backdrop));
    return status;
}

int CMoxStage::RegisterWithBackdrop(CMoxSprite& sprite) {
    return settings_.backdrop ? settings_.backdrop->RegisterSprite(sprite) : 0;
}

void CMoxStage::UnregisterFromBackdrop(int id, CMoxSprite& /*sprite*/) {
    if (settings_.backdrop)
        settings_.backdrop->UnregisterSprite(id);
}

void CMoxStage::SetModuleFolder(CMoxModuleFolder* folder) {
    settings_.moduleFolder = folder;
    if (ownSoundManager_)
        ownSoundManager_->SetResourceContext(folder);
}

bool CMoxStage::IsSet(StageOption option) const {
    return options_[static_cast<std::size_t>(option)] != 0;
}

void CMoxStage::ReplaceBackdrop(std::unique_ptr<CMoxBackdropBase> backdrop) {
    // RestoreState must not bring the deleted one back.
    if (ownBackdrop_ && saved_.backdrop == ownBackdrop_.get())
        saved_.backdrop = backdrop.get();
    ownBackdrop_ = std::move(backdrop);
    SetBackdrop(ownBackdrop_.get());
}
