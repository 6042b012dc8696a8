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
    return index < m_options.size() ? std::exchange(m_options[index], value) : 0;
}

Status CMoxStage::CreateSoundManager(int first, int second) {
    if (m_ownSoundManager)
        return StatusUnsupported;
    m_ownSoundManager = std::make_unique<CMoxSoundManager>(kSoundBitsPerSample, kSoundSampleRate,
                                                           kSoundChannelsPerFrame);
    if (const Status status = m_ownSoundManager->Init(first, second, GetModuleFolder());
        Failed(status))
        return status;
    SetSoundManager(m_ownSoundManager.get());
    return StatusOk;
}

Status CMoxStage::CreateCelCache() {
    if (m_ownCelCache)
        return StatusUnsupported;
    m_ownCelCache = std::make_unique<CMoxCelCache>();
    if (const Status status = m_ownCelCache->Init(this); Failed(status))
        return status;
    SetCelCache(m_ownCelCache.get());
    return StatusOk;
}

Status CMoxStage::CreateUnpacker() {
    if (m_ownUnpacker)
        return StatusUnsupported;
    auto unpacker = std::make_unique<CMoxLzssUnpacker>();
    if (const Status status = unpacker->Init(); Failed(status))
        return status;
    m_ownUnpacker = std::move(unpacker);
    SetUnpacker(m_ownUnpacker.get());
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
    return m_settings.backdrop ? m_settings.backdrop->RegisterSprite(sprite) : 0;
}

void CMoxStage::UnregisterFromBackdrop(int id, CMoxSprite& /*sprite*/) {
    if (m_settings.backdrop)
        m_settings.backdrop->UnregisterSprite(id);
}

void CMoxStage::SetModuleFolder(CMoxModuleFolder* folder) {
    m_settings.moduleFolder = folder;
    if (m_ownSoundManager)
        m_ownSoundManager->SetResourceContext(folder);
}

bool CMoxStage::IsSet(StageOption option) const {
    return m_options[static_cast<std::size_t>(option)] != 0;
}

void CMoxStage::ReplaceBackdrop(std::unique_ptr<CMoxBackdropBase> backdrop) {
    // RestoreState must not bring the deleted one back.
    if (m_ownBackdrop && m_saved.backdrop == m_ownBackdrop.get())
        m_saved.backdrop = backdrop.get();
    m_ownBackdrop = std::move(backdrop);
    SetBackdrop(m_ownBackdrop.get());
}
