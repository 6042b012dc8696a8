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

MemberRef::MemberRef(const CMoxCastMember* member) : cell_(member ? member->self_ : nullptr) {}

CMoxCastMember::CMoxCastMember() {
    StartIn(kStateIdle);
}

// The sprite outlasts the notification, so that the owner can see which area is left.
CMoxCastMember::~CMoxCastMember() {
    *self_ = nullptr;
    ownedLinked_.reset();
    CMoxHandler::NotifyListeners(kMemberDeleted, 0);
}

Status CMoxCastMember::Load(int /*definitionId*/, CMoxStage* /*stage*/) {
    return StatusUnsupported;
}

Status CMoxCastMember::Init(std::unique_ptr<CMoxSprite> sprite, CMoxSoundManager* soundManager,
                            const ObjectTemplate& record) {
    if (!sprite)
        return StatusUnsupported;

    sprite_ = std::move(sprite);
    soundManager_ = soundManager;
    definitionId_ = record.definitionId;
    module_ = record.module;
    canFlipHorizontally_ = record.canFlipHorizontally;
    canFlipVertically_ = record.canFlipVertically;
    mirroredAtLoad_ = record.mirroredAtLoad;
    horizontalFacing_ = mirroredAtLoad_ ? -1 : 1;
    verticalFacing_ = 1;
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
    if (CMoxCastMember* linked = linked_.get())
        std::ignore = linked->Update();
    if (ownedLinked_ && ownedLinked_->IsDiscarded() && !DeletionHold::InForce())
        ownedLinked_.reset();
    return StatusOk;
}

std::unique_ptr<CMoxSprite> CMoxCastMember::SetSprite(std::unique_ptr<CMoxSprite> sprite) {
    return std::exchange(sprite_, std::move(sprite));
}

void CMoxCastMember::Restart() {
    timeStamp_ = Ticks();
    std::ignore = SetState(kStateLeaving);
}

void CMoxCastMember::StampTime() {
    timeStamp_ = Ticks();
}

bool CMoxCastMember::IsDue() const {
    return HasElapsed(timeStamp_, interval_);
}

void CMoxCastMember::SetPlacement(int tag, const RECT* box) {
    if (tag != 0)
        placementTag_ = tag;
    if (box)
        box_ = initialBox_ = *box;
}

Point CMoxCastMember::GetPosition() const {
    return sprite_ ? sprite_->GetPosition() : startPosition_;
}

RECT CMoxCastMember::GetBounds() const {
    return sprite_ ? sprite_->GetBounds() : ownRect_;
}

Point CMoxCastMember::GetShownPosition() const {
    return sprite_ ? sprite_->GetShownPosition() : startPosition_;
}

RECT CMoxCastMember::GetShownBounds() const {
    return sprite_ ? sprite_->GetShownBounds() : ownRect_;
}

bool CMoxCastMember::IsOnStage() const {
    return !IsEmpty(Intersection(Inflated(box_, 1, 1), GetBounds()));
}

bool CMoxCastMember::IntersectsRegion(HRGN region) const {
    const RECT bounds = GetBounds();
    return RectInRegion(region, &bounds) ||
           std::ranges::any_of(GetChildren(), [region](const CMoxCastMember* child) {
               return child->IntersectsRegion(region);
           });
}

Status CMoxCastMember::Step() {
    sprite_->MoveTo(startPosition_.h, startPosition_.v);
    timeStamp_ = Ticks();
    depth_ = sprite_->GetBounds().bottom;
    return StatusOk;
}

void CMoxCastMember::Align(Side side, bool followFacing) {
    const RECT bounds = GetBounds();
    if (side == Side::Left || side == Side::Right) {
        const bool left = (side == Side::Left) != (followFacing && horizontalFacing_ < 0);
        sprite_->MoveBy(left ? box_.left - bounds.right : box_.right - bounds.left, 0);
    } else if (side == Side::Top || side == Side::Bottom) {
        const bool top = (side == Side::Top) != (followFacing && verticalFacing_ < 0);
        sprite_->MoveBy(0, top ? box_.top - bounds.bottom : box_.bottom - bounds.top);
    }
}

void CMoxCastMember::Turn(FlipAxes axes, TurnKind kind, bool notify) {
    const bool both = axes == FlipAxes::Both;
    const bool wanted = kind == TurnKind::Toggle ||
                        kind == (mirrored_ ? TurnKind::OnlyUnmirror : TurnKind::OnlyMirror);
    if ((both || axes == FlipAxes::Horizontal) && canFlipHorizontally_ && wanted)
        TurnHorizontally(axes, notify);
    if ((both || axes == FlipAxes::Vertical) && canFlipVertically_)
        TurnVertically(axes, notify);
}

void CMoxCastMember::TurnHorizontally(FlipAxes axes, bool notify) {
    const Point before = RegistrationOf(*sprite_);
    std::ignore = sprite_->Flip(FlipAxes::Horizontal);
    mirrored_ = !mirrored_;
    sprite_->MoveBy(RegistrationOf(*sprite_).h - before.h, 0);
    if (!notify)
        return;
    horizontalFacing_ = -horizontalFacing_;
    NotifyListeners(kMemberTurned, static_cast<int>(axes));
}

void CMoxCastMember::TurnVertically(FlipAxes axes, bool notify) {
    std::ignore = sprite_->Flip(FlipAxes::Vertical);
    if (!notify)
        return;
    verticalFacing_ = -verticalFacing_;
    if (axes == FlipAxes::Vertical)  // A turn about both axes is told once, by its first half.
        NotifyListeners(kMemberTurned, static_cast<int>(axes));
}

void CMoxCastMember::DepthFromBottom() {
    SetDepth(sprite_->GetBounds().bottom);
}

void CMoxCastMember::Show(bool withChildren) {
    sprite_->Show();
    if (CommandBlock block; withChildren)
        std::ignore = CommandChildren(CommandCode::Show, block);
    if (CMoxCastMember* linked = linked_.get())
        linked->Show(false);
}

void CMoxCastMember::Hide(bool withChildren) {
    if (sprite_)
        sprite_->Hide();
    if (CommandBlock block; withChildren)
        std::ignore = CommandChildren(CommandCode::Hide, block);
    if (CMoxCastMember* linked = linked_.get())
        linked->Hide(false);
}

HBITMAP CMoxCastMember::GetMask(WhichState which) const {
    return sprite_ ? sprite_->GetMask(which) : nullptr;
}

bool CMoxCastMember::HitTest(int v, int h, bool ignoreVisibility, WhichState which) const {
    return sprite_ && sprite_->HitTest(v, h, ignoreVisibility, which);
}

void CMoxCastMember::CopyClipRegion(HRGN destination) const {
    const DrawState state =
        sprite_->WasShown() ? sprite_->GetShownState() : sprite_->CaptureState();
    if (!state.cel)
        return;
    if (const HRGN clip = state.cel->GetClipAt({state.bounds.top, state.bounds.left}))
        CombineRgn(destination, clip, nullptr, RGN_COPY);
}

void CMoxCastMember::Draw(const RECT* rect, CMoxCanvas* canvas, HRGN region, bool withChildren) {
    if (withChildren && childrenBehind_)
        DrawChildren(rect, canvas, region, true);
    DrawSelf(rect, canvas, region);
    if (withChildren && !childrenBehind_)
        DrawChildren(rect, canvas, region, true);
}

void CMoxCastMember::DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    sprite_->DrawInRegion(rect, canvas, region);
}

void CMoxCastMember::DrawChildren(const RECT* rect, CMoxCanvas* canvas, HRGN region,
                                  bool withChildren) {
    for (CMoxCastMember* child : GetChildren())
        child->Draw(rect, canvas, region, withChildren);
}

void CMoxCastMember::DrawClipped(CMoxCanvas* canvas, HRGN region) {
    sprite_->DrawInRegion(nullptr, canvas, region);
}

void CMoxCastMember::DrawTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren) {
    if (withChildren && childrenBehind_)
        DrawChildrenTo(clip, canvas, true);
    sprite_->DrawTo(clip, canvas);
    if (withChildren && !childrenBehind_)
        DrawChildrenTo(clip, canvas, true);
}

void CMoxCastMember::DrawChildrenTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren) {
    for (CMoxCastMember* child : GetChildren())
        child->DrawTo(clip, canvas, withChildren);
}

void CMoxCastMember::SetDirtyMode(DirtyMode mode) {
    sprite_->SetDirtyMode(mode);
    for (CMoxCastMember* child : GetChildren())
        child->SetDirtyMode(mode);
}

void CMoxCastMember::AddDirtyTo(HRGN region, RECT* rect, bool withChildren) {
    if (sprite_)
        sprite_->AddDirtyTo(region, rect);
    if (withChildren) {
        for (CMoxCastMember* child : GetChildren())
            child->AddDirtyTo(region, rect, true);
    }
    if (CMoxCastMember* linked = linked_.get())
        linked->AddDirtyTo(region, rect, withChildren);
}

void CMoxCastMember::ResetDirty(bool withChildren) {
    if (sprite_)
        sprite_->ResetDirty();
    if (withChildren) {
        for (CMoxCastMember* child : GetChildren())
            child->ResetDirty(true);
    }
    if (CMoxCastMember* linked = linked_.get())
        linked->ResetDirty(withChildren);
}

void CMoxCastMember::PlaySound(int id, int module, int channel, int flags) {
    if (!soundManager_)
        return;
    if (channel < 1)
        channel = kAnyChannel;
    if (flags & kStopChannelFirst)
        soundManager_->StopChannel(channel);
    soundManager_->Play(id, module == 0 ? module_ : module, channel, false);
}

void CMoxCastMember::LoopSound(bool on, int id, int interval) {
    if (!soundManager_)
        return;
    if (on)
        soundManager_->StartLoop(id, module_, LowHalf(interval));
    else
        soundManager_->StopLoop(id, module_);
    loopingSound_ = on ? id : 0;
}

void CMoxCastMember::StopLoopingSound() {
    if (loopingSound_ != 0)
        LoopSound(false, loopingSound_, 0);
}

void CMoxCastMember::AttachTo(CMoxCastMember* parent) {
    if (!parent)
        return;
    SetOwner(parent);
    attached_ = true;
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
    childrenBehind_ = behind;
    for (CMoxCastMember* child : GetChildren())
        child->SetChildrenBehind(behind);
}

void CMoxCastMember::SetLinked(CMoxCastMember* member) {
    linked_ = MemberRef{member};
    if (member != ownedLinked_.get())
        ownedLinked_.reset();
}

void CMoxCastMember::SetLinked(std::unique_ptr<CMoxCastMember> member) {
    linked_ = MemberRef{member.get()};
    ownedLinked_ = std::move(member);
}
