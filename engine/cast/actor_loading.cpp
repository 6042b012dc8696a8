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
            LoadRecord(kActorKind, record.definitionId, ReadActorDefinition, m_definition);
        Failed(status))
        return status;

    m_kind = record.kind == kSecondActorKind ? kSecondActorKind : kActorKind;
    if (const Status status = LoadPicture(record, *stage); Failed(status))
        return status;
    m_box = stage->GetBounds();
    if (const Status status = LoadBehaviour(*stage); Failed(status))
        return nesting.RanAway() ? StatusUnsupported : status;

    SetUpEntry(record);
    SetLayer(m_definition.layer);
    m_parameters = record.parameters;
    m_celExtent = m_sprite->GetCelExtent();
    m_leaveWhenOffStage = true;
    m_startsActive = m_definition.startsActive;
    m_depthOffset = record.DepthOffsetOr(m_definition.depthOffset);
    return StatusOk;
}

Status CMoxActor::LoadPicture(const ObjectTemplate& record, CMoxStage& stage) {
    // Only an actor that can turn has any use for a mirrored copy of shared cels.
    CMoxCelCache* cache = stage.GetCelCache();
    const bool madeAlternates = cache && cache->SetMakeAlternates(m_definition.canFlipHorizontally);
    const Status status = LoadSprite(stage, m_definition.spriteId);
    if (cache)
        cache->SetMakeAlternates(madeAlternates);
    if (Failed(status))
        return status;

    return Init(std::move(m_sprite), stage.GetSoundManager(),
                {.definitionId = record.definitionId,
                 .module = record.module,
                 .canFlipHorizontally = m_definition.canFlipHorizontally,
                 .canFlipVertically = m_definition.canFlipVertically,
                 .mirroredAtLoad = m_definition.mirroredAtLoad});
}

Status CMoxActor::LoadSprite(CMoxStage& stage, int spriteId) {
    m_sprite = stage.CreateSpriteFromResource(spriteId);
    return m_sprite ? StatusOk : StatusNoMemory;
}

Status CMoxActor::LoadBehaviour(CMoxStage& stage) {
    if (const Status status = m_script.Bind(m_definition.scriptId, this); Failed(status))
        return status;
    if (const Status status =
            m_sequences.Load(m_definition.firstSequenceId, m_definition.sequenceCount, *this);
        Failed(status))
        return status;
    if (m_definition.childrenId != 0) {
        if (const Status status = LoadChildren(m_definition.childrenId, stage); Failed(status))
            return status;
    }
    return m_definition.contactTableId != 0 ? LoadContacts(m_definition.contactTableId) : StatusOk;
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
        m_ownChildren.push_back(std::move(child));
    }
    return StatusOk;
}

// An actor whose table is missing just meets nobody.
Status CMoxActor::LoadContacts(int tableId) {
    ContactTable table;
    if (const Status status = LoadRecord(kResContactTable, tableId, ReadContactTable, table);
        Failed(status))
        return status == StatusNoResource ? StatusOk : status;

    std::vector<Contact>& contacts = m_contacts.emplace();
    for (const ContactEntry& entry : table)
        contacts.push_back({entry});
    return StatusOk;
}

void CMoxActor::SetUpEntry(const ObjectTemplate& record) {
    m_templatePosition = record.position + Point{m_box.top, m_box.left};
    m_templateDirection = record.direction;
    m_firstEntry = true;
    m_entryV = OnStage(m_definition.v, m_box.top, RectHeight(m_box));
    m_entryH = OnStage(m_definition.h, m_box.left, RectWidth(m_box));

    const CMoxGraphic* cel = m_sprite->GetCel();
    if (m_entryH.min != 0 || m_entryH.max != 0 || !cel)
        return;
    const int registration = cel->GetRegistration().h;
    const bool startsMirrored = m_definition.mirroredAtLoad && m_definition.canFlipHorizontally;
    const int reach = startsMirrored ? registration : cel->GetBounds().right - registration;
    m_entryH.min = m_entryH.max = kEntryOverlap - reach;
}
