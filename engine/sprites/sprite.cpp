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
    if (m_backdropId != 0)
        m_stage->UnregisterFromBackdrop(m_backdropId, *this);
}

Status CMoxSprite::Init(CMoxCelList* celList, const SpriteInit* init, CMoxStage* stage) {
    if (!celList || !init || !stage)
        return StatusUnsupported;
    m_stage = stage;
    m_celList = celList;
    m_current.position = {WithinReach(init->position.v), WithinReach(init->position.h)};
    m_playMode = init->playMode;
    m_moveInterval = init->moveInterval;
    m_frameInterval = init->frameInterval;
    m_parameter = init->parameter;

    ShowFrame(0);
    m_lastFrame = std::max(celList->GetCount() - 1, 0);
    CMoxSprite::SetFrameRange(0, m_lastFrame, 1);

    m_clipRegion = nullptr;
    m_dirtyRegion.reset(CreateRectRgn(0, 0, 0, 0));
    m_scratchRegion.reset(CreateRectRgn(0, 0, 0, 0));
    m_backdropId = stage->RegisterWithBackdrop(*this);
    return m_dirtyRegion && m_scratchRegion ? StatusOk : StatusNoMemory;
}

void CMoxSprite::SetOwnsCelList(std::unique_ptr<CMoxCelList> celList) {
    if (celList)
        m_ownCelList = std::move(celList);
}

SpriteKind CMoxSprite::GetKind() const {
    return m_celList ? SpriteKind::Plain : SpriteKind::Default;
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
    m_current.visible = true;
    NoteChange();
}

void CMoxSprite::Hide() {
    m_current.visible = false;
    NoteChange();
}

void CMoxSprite::MoveTo(int h, int v) {
    MoveBy(WithinReach(h) - m_current.position.h, WithinReach(v) - m_current.position.v);
}

void CMoxSprite::MoveBy(int dh, int dv) {
    const double scale = m_scaleMoves ? m_current.scale : 1.0;
    const Point from = m_current.position;
    const Point to{WithinReach(from.v + ScaledStep(dv, scale)),
                   WithinReach(from.h + ScaledStep(dh, scale))};
    m_current.position = to;
    m_current.bounds = Moved(m_current.bounds, to.h - from.h, to.v - from.v);
    StampMove();
    NoteChange();
}

void CMoxSprite::SetScale(double scale) {
    m_current.scale = scale;
    RefreshCel();
    NoteChangeIfVisible();
}

int CMoxSprite::SetBlend(int level) {
    level = std::clamp(level, 0, kMaxBlendLevel);
    if (std::exchange(m_current.blendLevel, level) != level)
        NoteChangeIfVisible();
    return level;
}

Status CMoxSprite::Flip(FlipAxes axes) {
    if (!m_celList)
        return StatusUnsupported;
    if (const Status status = m_celList->FlipAll(axes); Failed(status))
        return status;
    RefreshCel();
    NoteChangeIfVisible();
    return StatusOk;
}

void CMoxSprite::SetCel(CMoxGraphic* cel) {
    if (!cel)
        return;
    m_current.cel = cel;
    m_current.bounds = cel->Place(m_current.position, m_current.scale);
    NoteChange();
}

void CMoxSprite::RefreshCel() {
    ShowFrame(m_current.frame);
}

bool CMoxSprite::IsMoveDue() const {
    return HasElapsed(m_moveStamp, m_moveInterval);
}

void CMoxSprite::StampMove() {
    m_moveStamp = Ticks();
}

bool CMoxSprite::IsFrameDue() const {
    return HasElapsed(m_frameStamp, m_frameInterval);
}

void CMoxSprite::StampFrame() {
    m_frameStamp = Ticks();
}

void CMoxSprite::SetPlayMode(PlayMode mode) {
    if (mode >= PlayMode::Forward && mode <= PlayMode::PingPong)
        m_playMode = mode;
}

int CMoxSprite::SetFrameRange(int first, int last, int loops) {
    if (first >= 0 && first <= m_lastFrame)
        m_rangeFirst = first;
    if (last >= 0 && last <= m_lastFrame)
        m_rangeLast = last;
    m_rangeLast = std::max(m_rangeLast, m_rangeFirst);
    if (loops > 0) {
        m_loopCount = 0;
        m_loopLimit = loops;
    }
    return loops;
}

void CMoxSprite::SetFrame(int index) {
    index = std::clamp(index, 0, m_lastFrame);
    StampFrame();
    if (index != m_current.frame)
        ShowFrame(index);
}

bool CMoxSprite::NextFrame() {
    const int frame = FrameAfter(m_current.frame);
    const bool complete = EndsLoop(frame) && ++m_loopCount == m_loopLimit;
    if (complete)
        m_loopCount = 0;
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
    if (!m_changed)
        return DirtyPlaces::None;
    const DirtyPlaces places = ComputeDirty();
    m_previous = m_shown;
    m_shown = CaptureState();
    m_changed = false;
    return places;
}

DirtyPlaces CMoxSprite::ComputeDirty() {
    if (m_shown.visible)
        AddToDirtyArea(m_shown.bounds);
    if (!m_current.visible)
        return m_shown.visible ? DirtyPlaces::Old : DirtyPlaces::None;
    AddToDirtyArea(m_current.bounds);
    return m_shown.visible ? DirtyPlaces::Both : DirtyPlaces::New;
}

void CMoxSprite::ResetDirty() {
    if (m_dirtyMode == DirtyMode::Region)
        SetRectRgn(m_dirtyRegion.get(), 0, 0, 0, 0);
    else
        m_dirtyRect = {};
}

void CMoxSprite::AddDirtyTo(HRGN region, RECT* rect) const {
    if (m_dirtyMode == DirtyMode::Region) {
        if (region)
            CombineRgn(region, m_dirtyRegion.get(), region, RGN_OR);
    } else if (rect && !IsEmpty(m_dirtyRect)) {
        *rect = Union(*rect, m_dirtyRect);
    }
}

void CMoxSprite::DrawTo(const RECT* clip, CMoxCanvas* canvas) {
    const RECT& bounds = m_shown.bounds;
    const RECT area = Intersection(bounds, clip ? *clip : bounds);
    CMoxGraphic* cel = IsEmpty(area) ? nullptr : PrepareShownCel();
    if (!cel)
        return;
    const bool scaled = m_shown.scale != 1.0;
    const RECT source = scaled ? cel->GetBounds() : Moved(area, -bounds.left, -bounds.top);
    std::ignore = cel->Draw(scaled ? bounds : area, &source, canvas);
}

void CMoxSprite::DrawWhole(const RECT* clip, CMoxCanvas* canvas) {
    if (IsEmpty(Intersection(m_shown.bounds, clip ? *clip : m_shown.bounds)))
        return;
    if (CMoxGraphic* cel = PrepareShownCel())
        cel->DrawInRect(m_shown.bounds, canvas, m_clipRegion);
}

void CMoxSprite::DrawInRegion(const RECT* rect, CMoxCanvas* canvas, HRGN region) {
    CMoxGraphic* cel = PrepareShownCel();
    if (!cel)
        return;
    if (m_clipRegion && region) {
        CombineRgn(m_scratchRegion.get(), m_clipRegion, region, RGN_AND);
        region = m_scratchRegion.get();
    } else if (m_clipRegion) {
        region = m_clipRegion;
    }
    cel->DrawInRect(rect ? *rect : m_shown.bounds, canvas, region);
}

int CMoxSprite::WithinReach(std::int64_t coordinate) {
    return static_cast<int>(std::clamp<std::int64_t>(coordinate, -kFarthest, kFarthest));
}

bool CMoxSprite::HitsMask(HBITMAP mask, const RECT& /*bounds*/, Point point) const {
    return BitmapHitTest(point.h, point.v, mask);
}

void CMoxSprite::NoteChange() {
    m_changed = true;
    if (m_autoRedraw)
        Redraw();
}

void CMoxSprite::NoteChangeIfVisible() {
    if (m_current.visible)
        NoteChange();
}

void CMoxSprite::ShowFrame(int frame) {
    m_current.frame = frame;
    if (m_celList)
        SetCel(m_celList->GetCel(frame));
}

// One frame on in the direction of play, and round to the other end of the range past either end,
// so that a frame outside the range may take some steps to reach it. A ping-pong run turns round
// at either end, and in a range of one frame it turns onto that frame.
int CMoxSprite::FrameAfter(int frame) {
    const bool atLast = frame >= m_rangeLast;
    const bool atFirst = frame <= m_rangeFirst;
    if (m_playMode == PlayMode::Backward)
        return atFirst ? m_rangeLast : frame - 1;
    if (m_playMode != PlayMode::PingPong)
        return atLast ? m_rangeFirst : frame + 1;

    if (!(m_pingPongForward ? atLast : atFirst))
        return m_pingPongForward ? frame + 1 : frame - 1;
    m_pingPongForward = !m_pingPongForward;
    return m_pingPongForward ? std::min(m_rangeFirst + 1, m_rangeLast)
                             : std::max(m_rangeLast - 1, m_rangeFirst);
}

bool CMoxSprite::EndsLoop(int frame) const {
    switch (m_playMode) {
    case PlayMode::Backward:
        return frame == m_rangeFirst;
    case PlayMode::PingPong:
        return frame == m_rangeFirst && (!m_pingPongForward || m_rangeFirst == m_rangeLast);
    default:
        return frame == m_rangeLast;
    }
}

void CMoxSprite::AddToDirtyArea(const RECT& rect) {
    if (m_dirtyMode != DirtyMode::Region) {
        m_dirtyRect = Union(m_dirtyRect, rect);
        return;
    }
    SetRectRgn(m_scratchRegion.get(), rect.left, rect.top, rect.right, rect.bottom);
    CombineRgn(m_dirtyRegion.get(), m_scratchRegion.get(), m_dirtyRegion.get(), RGN_OR);
}

// Null when there is nothing to be seen.
CMoxGraphic* CMoxSprite::PrepareShownCel() {
    CMoxGraphic* cel = m_shown.visible ? m_shown.cel : nullptr;
    if (!cel || !m_blendEnabled)
        return cel;
    const int level = m_shown.blendLevel;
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
