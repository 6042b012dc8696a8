#include "engine/cast/cast_member.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/cast/deletion_hold.h"
#include "engine/cast/member_states.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/core/ticks.h"
#include "toolkit/sound/sound_manager.h"

namespace {

Point RegistrationOf(const CMoxSprite& sprite) {
    const CMoxGraphic* cel = sprite.GetCel();
    return cel ? cel->GetRegistration() : Point{};
}

}  // namespace

MemberRef::MemberRef(const CMoxCastMember* member) : m_cell(member ? member->m_self : nullptr) {}

CMoxCastMember::CMoxCastMember() {
    StartIn(kStateIdle);
}

// The sprite outlasts the notification, so that the owner can see which area is left.
CMoxCastMember::~CMoxCastMember() {
    *m_self = nullptr;
    m_ownedLinked.reset();
    CMoxHandler::NotifyListeners(kMemberDeleted, 0);
}

Status CMoxCastMember::Load(int /*definitionId*/, CMoxStage* /*stage*/) {
    return StatusUnsupported;
}

Status CMoxCastMember::Init(std::unique_ptr<CMoxSprite> sprite, CMoxSoundManager* soundManager,
                            const ObjectTemplate& record) {
    if (!sprite)
        return StatusUnsupported;

    m_sprite = std::move(sprite);
    m_soundManager = soundManager;
    m_definitionId = record.definitionId;
    m_module = record.module;
    m_canFlipHorizontally = record.canFlipHorizontally;
    m_canFlipVertically = record.canFlipVertically;
    m_mirroredAtLoad = record.mirroredAtLoad;
    m_horizontalFacing = m_mirroredAtLoad ? -1 : 1;
    m_verticalFacing = 1;
    return StatusOk;
}

void CMoxCastMember::OnNotify(CMoxNotifier& sender, int message, int parameter) {
    // A parent, being their owner, also hears its children turn. Were it to follow them, they would
    // follow it in turn without end.
    if (message == kMemberTurned && std::ranges::find(Listeners(), &sender) == Listeners().end())
        Turn(static_cast<FlipAxes>(parameter), TurnKind::Toggle, true);

    if (message != kMemberDeleted)
        return;
    if (&sender == GetOwner())
        SetOwner(nullptr);
    else  // The director, at the top, may have the sender in a layer.
        CMoxStateMachine::OnNotify(sender, message, parameter);
}

Status CMoxCastMember::Update() {
    std::ignore = CMoxStateMachine::Update();
    if (CMoxCastMember* linked = m_linked.get())
        std::ignore = linked->Update();
    if (m_ownedLinked && m_ownedLinked->IsDiscarded() && !DeletionHold::InForce())
        m_ownedLinked.reset();
    return StatusOk;
}

std::unique_ptr<CMoxSprite> CMoxCastMember::SetSprite(std::unique_ptr<CMoxSprite> sprite) {
    return std::exchange(m_sprite, std::move(sprite));
}

void CMoxCastMember::Restart() {
    m_timeStamp = Ticks();
    std::ignore = SetState(kStateLeaving);
}

void CMoxCastMember::StampTime() {
    m_timeStamp = Ticks();
}

bool CMoxCastMember::IsDue() const {
    return HasElapsed(m_timeStamp, m_interval);
}

void CMoxCastMember::SetPlacement(int tag, const RECT* box) {
    if (tag != 0)
        m_placementTag = tag;
    if (box)
        m_box = m_initialBox = *box;
}

Point CMoxCastMember::GetPosition() const {
    return m_sprite ? m_sprite->GetPosition() : m_startPosition;
}

RECT CMoxCastMember::GetBounds() const {
    return m_sprite ? m_sprite->GetBounds() : m_ownRect;
}

Point CMoxCastMember::GetShownPosition() const {
    return m_sprite ? m_sprite->GetShownPosition() : m_startPosition;
}

RECT CMoxCastMember::GetShownBounds() const {
    return m_sprite ? m_sprite->GetShownBounds() : m_ownRect;
}

bool CMoxCastMember::IsOnStage() const {
    return !IsEmpty(Intersection(Inflated(m_box, 1, 1), GetBounds()));
}

bool CMoxCastMember::IntersectsRegion(HRGN region) const {
    const RECT bounds = GetBounds();
    return RectInRegion(region, &bounds) ||
           std::ranges::any_of(GetChildren(), [region](const CMoxCastMember* child) {
               return child->IntersectsRegion(region);
           });
}

Status CMoxCastMember::Step() {
    m_sprite->MoveTo(m_startPosition.h, m_startPosition.v);
    m_timeStamp = Ticks();
    m_depth = m_sprite->GetBounds().bottom;
    return StatusOk;
}

void CMoxCastMember::Align(Side side, bool followFacing) {
    const RECT bounds = GetBounds();
    if (side == Side::Left || side == Side::Right) {
        const bool left = (side == Side::Left) != (followFacing && m_horizontalFacing < 0);
        m_sprite->MoveBy(left ? m_box.left - bounds.right : m_box.right - bounds.left, 0);
    } else if (side == Side::Top || side == Side::Bottom) {
        const bool top = (side == Side::Top) != (followFacing && m_verticalFacing < 0);
        m_sprite->MoveBy(0, top ? m_box.top - bounds.bottom : m_box.bottom - bounds.top);
    }
}

void CMoxCastMember::Turn(FlipAxes axes, TurnKind kind, bool notify) {
    const bool both = axes == FlipAxes::Both;
    const bool wanted = kind == TurnKind::Toggle ||
                        kind == (m_mirrored ? TurnKind::OnlyUnmirror : TurnKind::OnlyMirror);
    if ((both || axes == FlipAxes::Horizontal) && m_canFlipHorizontally && wanted)
        TurnHorizontally(axes, notify);
    if ((both || axes == FlipAxes::Vertical) && m_canFlipVertically)
        TurnVertically(axes, notify);
}

void CMoxCastMember::TurnHorizontally(FlipAxes axes, bool notify) {
    const Point before = RegistrationOf(*m_sprite);
    std::ignore = m_sprite->Flip(FlipAxes::Horizontal);
    m_mirrored = !m_mirrored;
    m_sprite->MoveBy(RegistrationOf(*m_sprite).h - before.h, 0);
    if (!notify)
        return;
    m_horizontalFacing = -m_horizontalFacing;
    NotifyListeners(kMemberTurned, static_cast<int>(axes));
}

void CMoxCastMember::TurnVertically(FlipAxes axes, bool notify) {
    std::ignore = m_sprite->Flip(FlipAxes::Vertical);
    if (!notify)
        return;
    m_verticalFacing = -m_verticalFacing;
    if (axes == FlipAxes::Vertical)  // A turn about both axes is told once, by its first half.
        NotifyListeners(kMemberTurned, static_cast<int>(axes));
}

void CMoxCastMember::DepthFromBottom() {
    SetDepth(m_sprite->GetBounds().bottom);
}

void CMoxCastMember::Show(bool withChildren) {
    m_sprite->Show();
    if (CommandBlock block; withChildren)
        std::ignore = CommandChildren(CommandCode::Show, block);
    if (CMoxCastMember* linked = m_linked.get())
        linked->Show(false);
}

void CMoxCastMember::Hide(bool withChildren) {
    if (m_sprite)
        m_sprite->Hide();
    if (CommandBlock block; withChildren)
        std::ignore = CommandChildren(CommandCode::Hide, block);
    if (CMoxCastMember* linked = m_linked.get())
        linked->Hide(false);
}

HBITMAP CMoxCastMember::GetMask(WhichState which) const {
    return m_sprite ? m_sprite->GetMask(which) : nullptr;
}

bool CMoxCastMember::HitTest(int v, int h, bool ignoreVisibility, WhichState which) const {
    return m_sprite && m_sprite->HitTest(v, h, ignoreVisibility, which);
}

void CMoxCastMember::CopyClipRegion(HRGN destination) const {
    const DrawState state =
        m_sprite->WasShown() ? m_sprite->GetShownState() : m_sprite->CaptureState();
    if (!state.cel)
        return;
    if (const HRGN clip = state.cel->GetClipAt({state.bounds.top, state.bounds.left}))
        CombineRgn(destination, clip, nullptr, RGN_COPY);
}

void CMoxCastMember::Draw(const RECT* rect, CMoxCanvas* canvas, HRGN region, bool withChildren) {
    if (withChildren && m_childrenBehind)
        DrawChildren(rect, canvas, region, true);
    DrawSelf(rect, canvas, region);
    if (withChildren && !m_childrenBehind)
        DrawChildren(rect, canvas, region, true);
}

void CMoxCastMember::DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    m_sprite->DrawInRegion(rect, canvas, region);
}

void CMoxCastMember::DrawChildren(const RECT* rect, CMoxCanvas* canvas, HRGN region,
                                  bool withChildren) {
    for (CMoxCastMember* child : GetChildren())
        child->Draw(rect, canvas, region, withChildren);
}

void CMoxCastMember::DrawClipped(CMoxCanvas* canvas, HRGN region) {
    m_sprite->DrawInRegion(nullptr, canvas, region);
}

void CMoxCastMember::DrawTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren) {
    if (withChildren && m_childrenBehind)
        DrawChildrenTo(clip, canvas, true);
    m_sprite->DrawTo(clip, canvas);
    if (withChildren && !m_childrenBehind)
        DrawChildrenTo(clip, canvas, true);
}

void CMoxCastMember::DrawChildrenTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren) {
    for (CMoxCastMember* child : GetChildren())
        child->DrawTo(clip, canvas, withChildren);
}

void CMoxCastMember::SetDirtyMode(DirtyMode mode) {
    m_sprite->SetDirtyMode(mode);
    for (CMoxCastMember* child : GetChildren())
        child->SetDirtyMode(mode);
}

void CMoxCastMember::AddDirtyTo(HRGN region, RECT* rect, bool withChildren) {
    if (m_sprite)
        m_sprite->AddDirtyTo(region, rect);
    if (withChildren) {
        for (CMoxCastMember* child : GetChildren())
            child->AddDirtyTo(region, rect, true);
    }
    if (CMoxCastMember* linked = m_linked.get())
        linked->AddDirtyTo(region, rect, withChildren);
}

void CMoxCastMember::ResetDirty(bool withChildren) {
    if (m_sprite)
        m_sprite->ResetDirty();
    if (withChildren) {
        for (CMoxCastMember* child : GetChildren())
            child->ResetDirty(true);
    }
    if (CMoxCastMember* linked = m_linked.get())
        linked->ResetDirty(withChildren);
}

void CMoxCastMember::PlaySound(int id, int module, int channel, int flags) {
    if (!m_soundManager)
        return;
    if (channel < 1)
        channel = kAnyChannel;
    if (flags & kStopChannelFirst)
        m_soundManager->StopChannel(channel);
    m_soundManager->Play(id, module == 0 ? m_module : module, channel, false);
}

void CMoxCastMember::LoopSound(bool on, int id, int interval) {
    if (!m_soundManager)
        return;
    if (on)
        m_soundManager->StartLoop(id, m_module, LowHalf(interval));
    else
        m_soundManager->StopLoop(id, m_module);
    m_loopingSound = on ? id : 0;
}

void CMoxCastMember::StopLoopingSound() {
    if (m_loopingSound != 0)
        LoopSound(false, m_loopingSound, 0);
}

void CMoxCastMember::AttachTo(CMoxCastMember* parent) {
    if (!parent)
        return;
    SetOwner(parent);
    m_attached = true;
    ListenTo(*parent);
}

std::vector<CMoxCastMember*> CMoxCastMember::GetChildren() const {
    std::vector<CMoxCastMember*> children;
    for (CMoxNotifier* listener : Listeners()) {
        if (auto* child = dynamic_cast<CMoxCastMember*>(listener))
            children.push_back(child);
    }
    return children;
}

CMoxCastMember* CMoxCastMember::GetChild(int position) const {
    return dynamic_cast<CMoxCastMember*>(ListenerAt(position));
}

void CMoxCastMember::UpdateChildren() {
    for (CMoxCastMember* child : GetChildren())
        std::ignore = child->Update();
}

Status CMoxCastMember::CommandChildren(CommandCode code, CommandBlock& block) {
    const DeletionHold hold;
    for (CMoxCastMember* child : GetChildren()) {
        if (const Status status = child->HandleCommand(code, block); Failed(status))
            return status;
    }
    return StatusOk;
}

void CMoxCastMember::SetChildrenBehind(bool behind) {
    m_childrenBehind = behind;
    for (CMoxCastMember* child : GetChildren())
        child->SetChildrenBehind(behind);
}

void CMoxCastMember::SetLinked(CMoxCastMember* member) {
    m_linked = MemberRef{member};
    if (member != m_ownedLinked.get())
        m_ownedLinked.reset();
}

void CMoxCastMember::SetLinked(std::unique_ptr<CMoxCastMember> member) {
    m_linked = MemberRef{member.get()};
    m_ownedLinked = std::move(member);
}
