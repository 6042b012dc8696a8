#include "engine/sprites/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"
#include "engine/stage/stage.h"
#include "toolkit/core/ticks.h"
#include "toolkit/graphics/masks.h"

namespace {

constexpr std::int16_t kOpaqueTransfer = 32;
constexpr std::int16_t kBlendTransfer = 550;

// For a level between opaque and unseen.
int BlendWeight(int level) {
    constexpr int kFullWeight = 0xFFFF;
    return kFullWeight - level * kFullWeight / CMoxSprite::kMaxBlendLevel;
}

std::int64_t ScaledStep(int step, double scale) {
    constexpr double kLongestStep = 2.0 * CMoxSprite::kFarthest;
    return static_cast<std::int64_t>(std::clamp(step * scale, -kLongestStep, kLongestStep));
}

}  // namespace

CMoxSprite::~CMoxSprite() {
    if (backdropId_ != 0)
        stage_->UnregisterFromBackdrop(backdropId_, *this);
}

Status CMoxSprite::Init(CMoxCelList* celList, const SpriteInit* init, CMoxStage* stage) {
    if (!celList || !init || !stage)
        return StatusUnsupported;
    stage_ = stage;
    celList_ = celList;
    current_.position = {WithinReach(init->position.v), WithinReach(init->position.h)};
    playMode_ = init->playMode;
    moveInterval_ = init->moveInterval;
    frameInterval_ = init->frameInterval;
    parameter_ = init->parameter;

    ShowFrame(0);
    lastFrame_ = std::max(celList->GetCount() - 1, 0);
    CMoxSprite::SetFrameRange(0, lastFrame_, 1);

    clipRegion_ = nullptr;
    dirtyRegion_.reset(CreateRectRgn(0, 0, 0, 0));
    scratchRegion_.reset(CreateRectRgn(0, 0, 0, 0));
    backdropId_ = stage->RegisterWithBackdrop(*this);
    return dirtyRegion_ && scratchRegion_ ? StatusOk : StatusNoMemory;
}

void CMoxSprite::SetOwnsCelList(std::unique_ptr<CMoxCelList> celList) {
    if (celList)
        ownCelList_ = std::move(celList);
}

SpriteKind CMoxSprite::GetKind() const {
    return celList_ ? SpriteKind::Plain : SpriteKind::Default;
}

DrawState CMoxSprite::GetState(WhichState which) const {
    switch (which) {
    case WhichState::Shown:
        return GetShownState();
    case WhichState::Previous:
        return GetPreviousState();
    default:
        return CaptureState();
    }
}

HBITMAP CMoxSprite::GetMask(WhichState which) const {
    const CMoxGraphic* cel = GetState(which).cel;
    return cel ? cel->GetMaskBitmap() : nullptr;
}

bool CMoxSprite::HitTest(int v, int h, bool ignoreVisibility, WhichState which) const {
    const DrawState state = GetState(which);
    if (!(state.visible || ignoreVisibility) || !state.cel || !Contains(state.bounds, {h, v}))
        return false;
    const HBITMAP mask = GetMask(WhichState::Current);
    return !mask || HitsMask(mask, state.bounds, {v - state.bounds.top, h - state.bounds.left});
}

void CMoxSprite::Show() {
    current_.visible = true;
    NoteChange();
}

void CMoxSprite::Hide() {
    current_.visible = false;
    NoteChange();
}

void CMoxSprite::MoveTo(int h, int v) {
    MoveBy(WithinReach(h) - current_.position.h, WithinReach(v) - current_.position.v);
}

void CMoxSprite::MoveBy(int dh, int dv) {
    const double scale = scaleMoves_ ? current_.scale : 1.0;
    const Point from = current_.position;
    const Point to{WithinReach(from.v + ScaledStep(dv, scale)),
                   WithinReach(from.h + ScaledStep(dh, scale))};
    current_.position = to;
    current_.bounds = Moved(current_.bounds, to.h - from.h, to.v - from.v);
    StampMove();
    NoteChange();
}

void CMoxSprite::SetScale(double scale) {
    current_.scale = scale;
    RefreshCel();
    NoteChangeIfVisible();
}

int CMoxSprite::SetBlend(int level) {
    level = std::clamp(level, 0, kMaxBlendLevel);
    if (std::exchange(current_.blendLevel, level) != level)
        NoteChangeIfVisible();
    return level;
}

Status CMoxSprite::Flip(FlipAxes axes) {
    if (!celList_)
        return StatusUnsupported;
    if (const Status status = celList_->FlipAll(axes); Failed(status))
        return status;
    RefreshCel();
    NoteChangeIfVisible();
    return StatusOk;
}

void CMoxSprite::SetCel(CMoxGraphic* cel) {
    if (!cel)
        return;
    current_.cel = cel;
    current_.bounds = cel->Place(current_.position, current_.scale);
    NoteChange();
}

void CMoxSprite::RefreshCel() {
    ShowFrame(current_.frame);
}

bool CMoxSprite::IsMoveDue() const {
    return HasElapsed(moveStamp_, moveInterval_);
}

void CMoxSprite::StampMove() {
    moveStamp_ = Ticks();
}

bool CMoxSprite::IsFrameDue() const {
    return HasElapsed(frameStamp_, frameInterval_);
}

void CMoxSprite::StampFrame() {
    frameStamp_ = Ticks();
}

void CMoxSprite::SetPlayMode(PlayMode mode) {
    if (mode >= PlayMode::Forward && mode <= PlayMode::PingPong)
        playMode_ = mode;
}

int CMoxSprite::SetFrameRange(int first, int last, int loops) {
    if (first >= 0 && first <= lastFrame_)
        rangeFirst_ = first;
    if (last >= 0 && last <= lastFrame_)
        rangeLast_ = last;
    rangeLast_ = std::max(rangeLast_, rangeFirst_);
    if (loops > 0) {
        loopCount_ = 0;
        loopLimit_ = loops;
    }
    return loops;
}

void CMoxSprite::SetFrame(int index) {
    index = std::clamp(index, 0, lastFrame_);
    StampFrame();
    if (index != current_.frame)
        ShowFrame(index);
}

bool CMoxSprite::NextFrame() {
    const int frame = std::clamp(FrameAfter(current_.frame), rangeFirst_, rangeLast_);
    const bool complete = EndsLoop(frame) && ++loopCount_ == loopLimit_;
    if (complete)
        loopCount_ = 0;
    ShowFrame(frame);
    StampFrame();
    return complete;
}

bool CMoxSprite::Update() {
    if (!IsFrameDue())
        return false;
    const bool complete = NextFrame();
    MoveBy(0, 0);
    return complete;
}

DirtyPlaces CMoxSprite::Redraw() {
    if (!changed_)
        return DirtyPlaces::None;
    const DirtyPlaces places = ComputeDirty();
    previous_ = shown_;
    shown_ = CaptureState();
    changed_ = false;
    return places;
}

DirtyPlaces CMoxSprite::ComputeDirty() {
    if (shown_.visible)
        AddToDirtyArea(shown_.bounds);
    if (!current_.visible)
        return shown_.visible ? DirtyPlaces::Old : DirtyPlaces::None;
    AddToDirtyArea(current_.bounds);
    return shown_.visible ? DirtyPlaces::Both : DirtyPlaces::New;
}

void CMoxSprite::ResetDirty() {
    if (dirtyMode_ == DirtyMode::Region)
        SetRectRgn(dirtyRegion_.get(), 0, 0, 0, 0);
    else
        dirtyRect_ = {};
}

void CMoxSprite::AddDirtyTo(HRGN region, RECT* rect) const {
    if (dirtyMode_ == DirtyMode::Region) {
        if (region)
            CombineRgn(region, dirtyRegion_.get(), region, RGN_OR);
    } else if (rect && !IsEmpty(dirtyRect_)) {
        *rect = Union(*rect, dirtyRect_);
    }
}

void CMoxSprite::DrawTo(const RECT* clip, CMoxCanvas* canvas) {
    const RECT& bounds = shown_.bounds;
    const RECT area = Intersection(bounds, clip ? *clip : bounds);
    CMoxGraphic* cel = IsEmpty(area) ? nullptr : PrepareShownCel();
    if (!cel)
        return;
    const bool scaled = shown_.scale != 1.0;
    const RECT source = scaled ? cel->GetBounds() : Moved(area, -bounds.left, -bounds.top);
    std::ignore = cel->Draw(scaled ? bounds : area, &source, canvas);
}

void CMoxSprite::DrawWhole(const RECT* clip, CMoxCanvas* canvas) {
    if (IsEmpty(Intersection(shown_.bounds, clip ? *clip : shown_.bounds)))
        return;
    if (CMoxGraphic* cel = PrepareShownCel())
        cel->DrawInRect(shown_.bounds, canvas, clipRegion_);
}

void CMoxSprite::DrawInRegion(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    CMoxGraphic* cel = PrepareShownCel();
    if (!cel)
        return;
    if (clipRegion_ && region) {
        CombineRgn(scratchRegion_.get(), clipRegion_, region, RGN_AND);
        region = scratchRegion_.get();
    } else if (clipRegion_) {
        region = clipRegion_;
    }
    cel->DrawInRect(rect ? *rect : shown_.bounds, canvas, region);
}

int CMoxSprite::WithinReach(std::int64_t coordinate) {
    return static_cast<int>(std::clamp<std::int64_t>(coordinate, -kFarthest, kFarthest));
}

bool CMoxSprite::HitsMask(HBITMAP mask, const RECT& /*bounds*/, Point point) const {
    return BitmapHitTest(point.h, point.v, mask);
}

void CMoxSprite::NoteChange() {
    changed_ = true;
    if (autoRedraw_)
        Redraw();
}

void CMoxSprite::NoteChangeIfVisible() {
    if (current_.visible)
        NoteChange();
}

void CMoxSprite::ShowFrame(int frame) {
    current_.frame = frame;
    if (celList_)
        SetCel(celList_->GetCel(frame));
}

// Turns a ping-pong run round at either end.
int CMoxSprite::FrameAfter(int frame) {
    const bool atLast = frame >= rangeLast_;
    const bool atFirst = frame <= rangeFirst_;
    if (playMode_ == PlayMode::Backward)
        return atFirst ? rangeLast_ : frame - 1;
    if (playMode_ != PlayMode::PingPong)
        return atLast ? rangeFirst_ : frame + 1;

    if (!(pingPongForward_ ? atLast : atFirst))
        return pingPongForward_ ? frame + 1 : frame - 1;
    pingPongForward_ = !pingPongForward_;
    return pingPongForward_ ? rangeFirst_ + 1 : rangeLast_ - 1;
}

bool CMoxSprite::EndsLoop(int frame) const {
    switch (playMode_) {
    case PlayMode::Backward:
        return frame == rangeFirst_;
    case PlayMode::PingPong:
        return frame == rangeFirst_ && (!pingPongForward_ || rangeFirst_ == rangeLast_);
    default:
        return frame == rangeLast_;
    }
}

void CMoxSprite::AddToDirtyArea(const RECT& rect) {
    if (dirtyMode_ != DirtyMode::Region) {
        dirtyRect_ = Union(dirtyRect_, rect);
        return;
    }
    SetRectRgn(scratchRegion_.get(), rect.left, rect.top, rect.right, rect.bottom);
    CombineRgn(dirtyRegion_.get(), scratchRegion_.get(), dirtyRegion_.get(), RGN_OR);
}

// Null when there is nothing to be seen.
CMoxGraphic* CMoxSprite::PrepareShownCel() {
    CMoxGraphic* cel = shown_.visible ? shown_.cel : nullptr;
    if (!cel || !blendEnabled_)
        return cel;
    const int level = shown_.blendLevel;
    if (level == kMaxBlendLevel)
        return nullptr;
    cel->SetTransferMode(level == 0 ? kOpaqueTransfer : kBlendTransfer);
    if (level != 0)
        cel->SetBlendWeight(BlendWeight(level));
    return cel;
}

Status NewSpriteOfKind(SpriteKind kind, std::unique_ptr<CMoxSprite>& sprite) {
    sprite = kind == SpriteKind::Record ? std::make_unique<CMoxSprite>() : nullptr;
    return sprite ? StatusOk : StatusUnsupported;
}

Status LoadSpriteOfRecord(int id, std::unique_ptr<CMoxSprite>& sprite) {
    sprite.reset();
    SpriteRecord record;
    if (const Status status = LoadRecord(kResSprite, id, ReadSpriteRecord, record); Failed(status))
        return status;
    return NewSpriteOfKind(record.kind, sprite);
}
