#include <utility>

#include "engine/cast/actor.h"
#include "engine/cast/range_member.h"
#include "engine/formats/resource_types.h"
#include "engine/sprites/perspective_sprite.h"
#include "engine/sprites/shared_cel_list.h"
#include "engine/stage/load_record.h"
#include "engine/stage/module_folder.h"
#include "engine/stage/stage.h"
#include "toolkit/cels/cel.h"
#include "toolkit/cels/dib_section_cel.h"
#include "toolkit/graphics/dib_canvas.h"
#include "toolkit/graphics/offscreen_canvas.h"

namespace {

// The drawing mode of the list that is made up for a single cel.
constexpr int kSingleCelMode = 1;

// A cel and a cel list may have the same id, so the cel cache knows such a list by a number beyond
// all resource ids.
int SingleCelListId(int celId) {
    constexpr int kBeyondResourceIds = 0x10000;
    return kBeyondResourceIds + static_cast<std::uint16_t>(celId);
}

// Makes an object, sets it up with one of its operations, and hands it out only when that succeeds.
template <typename Made, typename Base, typename SetUp, typename... Arguments>
Status Make(std::unique_ptr<Base>& out, SetUp setUp, Arguments&&... arguments) {
    auto made = std::make_unique<Made>();
    const Status status = ((*made).*setUp)(std::forward<Arguments>(arguments)...);
    out = Failed(status) ? nullptr : std::move(made);
    return status;
}

template <typename Cel, typename SetUp, typename... Arguments>
std::unique_ptr<CMoxGraphic> MakeImage(SetUp setUp, const Arguments&... arguments) {
    std::unique_ptr<CMoxGraphic> image;
    std::ignore = Make<Cel>(image, setUp, arguments...);
    return image;
}

std::unique_ptr<CMoxGraphic> LoadImageOfKind(CelKind kind, int id, Point registration,
                                             const DrawMode& mode, CelStage* stage) {
    switch (kind) {
    case CelKind::PackedDib:
        return MakeImage<CMoxPackedDibCel>(&CMoxPackedDibCel::Load, id, registration, mode, stage);
    case CelKind::Bitmap:
        return MakeImage<CMoxCel>(&CMoxCel::Load, id, registration, mode, stage);
    case CelKind::Compressed:
        return MakeImage<CMoxCompressedCel>(&CMoxCel::Load, id, registration, mode, stage);
    case CelKind::RawDib:
        return MakeImage<CMoxRawDibCel>(&CMoxCel::Load, id, registration, mode, stage);
    default:
        return nullptr;
    }
}

template <typename Member, typename Source>
std::unique_ptr<CMoxCastMember> LoadMember(const Source& source, CMoxStage* stage) {
    auto member = std::make_unique<Member>();
    return Failed(member->Load(source, stage)) ? nullptr : std::move(member);
}

CelKind KindOfDescriptor(int celId) {
    CelDescriptor descriptor;
    const bool known =
        !Failed(FindCelDescriptor(celId, descriptor)) && descriptor.kind != kKindOfDescriptor;
    return known ? descriptor.kind : CelKind::RawDib;
}

}  // namespace

Status CMoxStage::CreateCanvas(const RECT& rect, CanvasFlags flags,
                               std::unique_ptr<CMoxCanvas>& canvas) {
    if (flags == CanvasFlags::Dib)
        return Make<CMoxDibCanvas>(canvas, &CMoxDibCanvas::Create, rect, GetPalette(),
                                   GetBitsPerPixel());
    return Make<CMoxOffscreenCanvas>(canvas, &CMoxOffscreenCanvas::Create, rect, GetPalette(),
                                     /*depth=*/0);
}

Status CMoxStage::CreateDefaultCanvas(const RECT& rect, std::unique_ptr<CMoxCanvas>& canvas) {
    return CreateCanvas(rect, CanvasFlags::Offscreen, canvas);
}

std::unique_ptr<CMoxCastMember> CMoxStage::CreateObject(const ObjectTemplate& record) {
    CMoxResFileSelector selector{GetModuleFolder()};
    if (Failed(selector.Select(record.module)))
        return nullptr;

    switch (record.kind) {
    case kCastMemberKind:
        return LoadMember<CMoxCastMember>(record.definitionId, this);
    case kActorKind:
    case kSecondActorKind:
        return LoadMember<CMoxActor>(record, this);
    case kRangeMemberKind:
        return LoadMember<CMoxRangeMember>(record, this);
    default:
        return nullptr;
    }
}

std::unique_ptr<CMoxGraphic> CMoxStage::CreateImage(const CelDescriptor& descriptor,
                                                    const DrawMode* mode, int id) {
    const DrawMode& chosen = mode ? *mode : m_settings.drawMode;
    constexpr auto init = &CMoxPackedDibCel::InitFromDescriptor;
    switch (descriptor.kind) {
    case CelKind::PackedDib:
        return MakeImage<CMoxPackedDibCel>(init, descriptor, chosen, this);
    case CelKind::DibSection:
        return MakeImage<CMoxDibSectionCel>(init, descriptor, chosen, this);
    default:
        return LoadImageOfKind(descriptor.kind, id, descriptor.registration, chosen, this);
    }
}

std::unique_ptr<CMoxGraphic> CMoxStage::CreateImageByKind(const ImageRecord& record,
                                                          Point registration,
                                                          const DrawMode* mode) {
    const CelKind kind = IsSet(StageOption::ForceCelKind) ? m_settings.forcedCelKind : record.kind;
    return LoadImageOfKind(kind, record.id, registration, mode ? *mode : m_settings.drawMode, this);
}

std::unique_ptr<CMoxGraphic> CMoxStage::LoadCelDescriptor(int id, int module,
                                                          const DrawMode* mode) {
    CMoxResFileSelector selector{GetModuleFolder()};
    CelDescriptor descriptor;
    if (Failed(selector.Select(module)) || Failed(FindCelDescriptor(id, descriptor)))
        return nullptr;
    return CreateImage(descriptor, mode, id);
}

Status CMoxStage::CreateImageInModule(const ImageRecord& record, const DrawMode* mode,
                                      std::unique_ptr<CMoxGraphic>& image) {
    image.reset();
    const HMODULE previous = CurrentResModule();
    if (CMoxModuleFolder* folder = GetModuleFolder()) {
        if (record.module < 1)
            folder->SelectDefault();
        else if (const Status status = folder->Select(record.module); Failed(status))
            return status;
    }
    image = CreateImageByKind(record, {}, mode);
    SetCurrentResModule(previous);
    return image ? StatusOk : StatusNoMemory;
}

std::unique_ptr<CMoxCelList> CMoxStage::CreateCelListById(int id) {
    std::unique_ptr<CMoxCelList> list;
    std::ignore =
        SharesCels() ? CreateSharedCelList(id, nullptr, list) : CreateCelList(id, nullptr, list);
    return list;
}

Status CMoxStage::CreateCelList(int id, const CelListRecord* record,
                                std::unique_ptr<CMoxCelList>& list) {
    const DrawMode& mode = m_settings.drawMode;
    return record ? Make<CMoxCelList>(list, &CMoxCelList::LoadFromRecord, *record, mode, *this)
                  : Make<CMoxCelList>(list, &CMoxCelList::LoadFromResource, id, mode, *this);
}

Status CMoxStage::CreateSharedCelList(int id, const CelListRecord* record,
                                      std::unique_ptr<CMoxCelList>& list) {
    list.reset();
    CMoxCelCache* cache = GetCelCache();
    if (!cache)
        return StatusUnsupported;
    const CMoxModuleFolder* folder = GetModuleFolder();
    const int module = folder ? folder->GetIdInUse() : kCurrentModule;

    auto shared = std::make_unique<CMoxSharedCelList>();
    int handle = 0;
    if (const Status status = cache->Acquire(id, module, record, handle); Failed(status))
        return status;
    shared->Attach(*cache, handle);
    list = std::move(shared);
    return StatusOk;
}

Status CMoxStage::LoadSharedCelList(int id, std::unique_ptr<CMoxCelList>& list) {
    list.reset();
    CelListRecord record;
    if (const Status status = LoadRecord(kResCelList, id, ReadCelListRecord, record);
        Failed(status))
        return status;
    return CreateSharedCelList(id, &record, list);
}

Status CMoxStage::CreateSprite(SpriteKind kind, CMoxCelList* list, const SpriteInit* init,
                               std::unique_ptr<CMoxSprite>& sprite) {
    sprite.reset();
    Status status = StatusUnsupported;
    switch (kind) {
    case SpriteKind::Default:
    case SpriteKind::Record:
    case SpriteKind::Plain:
        status = Make<CMoxSprite>(sprite, &CMoxSprite::Init, list, init, this);
        break;
    case SpriteKind::Perspective:
        status = Make<CMoxPerspectiveSprite>(sprite, &CMoxSprite::Init, list, init, this);
        break;
    }
    if (sprite)
        sprite->SetDirtyMode(m_settings.dirtyMode);
    return status;
}

std::unique_ptr<CMoxSprite> CMoxStage::CreateSpriteFromResource(int id) {
    SpriteRecord record;
    if (Failed(LoadRecord(kResSprite, id, ReadSpriteRecord, record)))
        return nullptr;

    std::unique_ptr<CMoxCelList> list;
    if (!UsesFixedCelList()) {
        if (SharesCels())
            std::ignore = LoadSharedCelList(record.celListId, list);
        else
            list = CreateCelListById(record.celListId);
        if (!list)
            return nullptr;
    }

    const SpriteInit init{.position = m_settings.spriteDefaults.position,
                          .moveInterval = record.moveInterval,
                          .frameInterval = record.frameInterval,
                          .parameter = record.parameter,
                          .playMode = record.playMode};
    const SpriteKind kind =
        IsSet(StageOption::ForceSpriteKind) ? m_settings.forcedSpriteKind : record.kind;
    std::unique_ptr<CMoxSprite> sprite;
    std::ignore = CreateSpriteOn(kind, std::move(list), init, sprite);
    return sprite;
}

Status CMoxStage::CreateSpriteFromCelId(SpriteKind kind, int celId, CelKind celKind,
                                        std::unique_ptr<CMoxSprite>& sprite) {
    const CelListRecord record{
        .celKind = celKind == kKindOfDescriptor ? KindOfDescriptor(celId) : celKind,
        .mode = kSingleCelMode,
        .celIds = {celId},
    };
    return CreateSpriteFromCelList(kind, SingleCelListId(celId), &record, sprite);
}

Status CMoxStage::CreateSpriteFromCelList(SpriteKind kind, int id, const CelListRecord* record,
                                          std::unique_ptr<CMoxSprite>& sprite) {
    sprite.reset();
    std::unique_ptr<CMoxCelList> list;
    if (!UsesFixedCelList()) {
        const Status status =
            SharesCels() ? CreateSharedCelList(id, record, list) : CreateCelList(id, record, list);
        if (Failed(status))
            return status;
    }
    return CreateSpriteOn(kind, std::move(list), m_settings.spriteDefaults, sprite);
}

Status CMoxStage::CreateSpriteFromCel(SpriteKind kind, std::unique_ptr<CMoxGraphic> image,
                                      std::unique_ptr<CMoxSprite>& sprite) {
    auto list = std::make_unique<CMoxCelList>();
    list->Init(*this, &m_settings.drawMode);
    list->AddLast(std::move(image));
    return CreateSpriteOn(kind, std::move(list), m_settings.spriteDefaults, sprite);
}

Status CMoxStage::CreateSpriteFromCelEx(SpriteKind kind, std::unique_ptr<CMoxGraphic> image,
                                        std::unique_ptr<CMoxSprite>& sprite, bool loadedFlag) {
    sprite.reset();
    if (!image)
        return StatusUnsupported;
    auto list = std::make_unique<CMoxCelList>();
    list->Setup(CelKind{}, m_settings.drawMode, *this);
    list->AddLast(std::move(image));
    list->SetLoadedFlag(loadedFlag);
    return CreateSpriteOn(kind, std::move(list), m_settings.spriteDefaults, sprite);
}

Status CMoxStage::CreateSpriteOn(SpriteKind kind, std::unique_ptr<CMoxCelList> list,
                                 const SpriteInit& init, std::unique_ptr<CMoxSprite>& sprite) {
    CMoxCelList* frames = list ? list.get() : m_settings.fixedCelList;
    if (const Status status = CreateSprite(kind, frames, &init, sprite); Failed(status))
        return status;
    sprite->SetOwnsCelList(std::move(list));
    return StatusOk;
}
