// How an actor is made from its resources.
#include "engine/cast/actor.h"
#include "engine/core/nesting.h"
#include "engine/formats/cast_list.h"
#include "engine/sprites/cel_cache.h"
#include "engine/stage/load_record.h"
#include "engine/stage/stage.h"

namespace {

// How far an actor without an entry range reaches in from the left edge of the stage.
constexpr int kEntryOverlap = 7;

}  // namespace

Status CMoxActor::Load(const ObjectTemplate& record, CMoxStage* stage) {
    const Nesting nesting;
    if (!stage || nesting.RanAway())
        return StatusUnsupported;
    if (const Status status =
            LoadRecord(kActorKind, record.definitionId, ReadActorDefinition, definition_);
        Failed(status))
        return status;

    kind_ = record.kind == kSecondActorKind ? kSecondActorKind : kActorKind;
    if (const Status status = LoadPicture(record, *stage); Failed(status))
        return status;
    box_ = stage->GetBounds();
    if (const Status status = LoadBehaviour(*stage); Failed(status))
        return nesting.RanAway() ? StatusUnsupported : status;

    SetUpEntry(record);
    SetLayer(definition_.layer);
    parameters_ = record.parameters;
    celExtent_ = sprite_->GetCelExtent();
    leaveWhenOffStage_ = true;
    startsActive_ = definition_.startsActive;
    depthOffset_ = record.DepthOffsetOr(definition_.depthOffset);
    return StatusOk;
}

Status CMoxActor::LoadPicture(const ObjectTemplate& record, CMoxStage& stage) {
    // Only an actor that can turn has any use for a mirrored copy of shared cels.
    CMoxCelCache* cache = stage.GetCelCache();
    const bool madeAlternates = cache && cache->SetMakeAlternates(definition_.canFlipHorizontally);
    const Status status = LoadSprite(stage, definition_.spriteId);
    if (cache)
        cache->SetMakeAlternates(madeAlternates);
    if (Failed(status))
        return status;

    return Init(std::move(sprite_), stage.GetSoundManager(),
                {.definitionId = record.definitionId,
                 .module = record.module,
                 .canFlipHorizontally = definition_.canFlipHorizontally,
                 .canFlipVertically = definition_.canFlipVertically,
                 .mirroredAtLoad = definition_.mirroredAtLoad});
}

Status CMoxActor::LoadSprite(CMoxStage& stage, int spriteId) {
    sprite_ = stage.CreateSpriteFromResource(spriteId);
    return sprite_ ? StatusOk : StatusNoMemory;
}

Status CMoxActor::LoadBehaviour(CMoxStage& stage) {
    if (const Status status = script_.Bind(definition_.scriptId, this); Failed(status))
        return status;
    if (const Status status =
            sequences_.Load(definition_.firstSequenceId, definition_.sequenceCount, *this);
        Failed(status))
        return status;
    if (definition_.childrenId != 0) {
        if (const Status status = LoadChildren(definition_.childrenId, stage); Failed(status))
            return status;
    }
    return definition_.contactTableId != 0 ? LoadContacts(definition_.contactTableId) : StatusOk;
}

Status CMoxActor::LoadChildren(int castListId, CMoxStage& stage) {
    CastList list;
    if (const Status status = LoadRecord(kResCastList, castListId, ReadCastList, list);
        Failed(status))
        return status;

    for (const ObjectTemplate& record : list) {
        std::unique_ptr<CMoxCastMember> child = stage.CreateObject(record);
        if (!child)
            return StatusNoMemory;
        child->AttachTo(this);
        ownChildren_.push_back(std::move(child));
    }
    return StatusOk;
}

// An actor whose table is missing just meets nobody.
Status CMoxActor::LoadContacts(int tableId) {
    ContactTable table;
    if (const Status status = LoadRecord(kResContactTable, tableId, ReadContactTable, table);
        Failed(status))
        return status == StatusNoResource ? StatusOk : status;

    std::vector<Contact>& contacts = contacts_.emplace();
    for (const ContactEntry& entry : table)
        contacts.push_back({entry});
    return StatusOk;
}

void CMoxActor::SetUpEntry(const ObjectTemplate& record) {
    templatePosition_ = record.position + Point{box_.top, box_.left};
    templateDirection_ = record.direction;
    firstEntry_ = true;
    entryV_ = OnStage(definition_.v, box_.top, RectHeight(box_));
    entryH_ = OnStage(definition_.h, box_.left, RectWidth(box_));

    const CMoxGraphic* cel = sprite_->GetCel();
    if (entryH_.min != 0 || entryH_.max != 0 || !cel)
        return;
    const int registration = cel->GetRegistration().h;
    const bool startsMirrored = definition_.mirroredAtLoad && definition_.canFlipHorizontally;
    const int reach = startsMirrored ? registration : cel->GetBounds().right - registration;
    entryH_.min = entryH_.max = kEntryOverlap - reach;
}
