#include "engine/transitions/transition.h"

#include "engine/core/random.h"
#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"
#include "toolkit/core/res_file_selector.h"
#include "toolkit/core/ticks.h"
#include "toolkit/sound/sound_manager.h"

namespace {

// Where a picture starts along one axis of the stage.
int PlaceOnAxis(int offset, int start, int end, int size) {
    return offset == TransitionSetup::kCentred ? (start + end - size) / 2 : start + offset;
}

}  // namespace

CMoxTransition::~CMoxTransition() {
    ReleaseSource();
}

Status CMoxTransition::Setup(const TransitionSetup& setup) {
    ReleaseSource();
    Status status =
        setup.pictureId == TransitionSetup::kCanvasPicture ? UseCanvas(setup) : UseCel(setup);
    if (!Failed(status))
        status = SetUpSound(setup);
    if (Failed(status))
        ReleaseSource();
    interval_ = setup.interval;
    return status;
}

bool CMoxTransition::IsDue() const {
    return HasElapsed(lastStep_, interval_);
}

bool CMoxTransition::Advance() {
    PlaySoundStep();
    return IsDue() && Step();
}

bool CMoxTransition::AdvanceAndDraw(CMoxCanvas& target) {
    PlaySoundStep();
    return IsDue() && Draw(target);
}

bool CMoxTransition::Draw(CMoxCanvas& target) {
    Reveal(rect_, target);
    return true;
}

bool CMoxTransition::PlaySoundStep() {
    if (!soundManager_)
        return false;
    const int maxPlays = timing_ ? timing_->maxPlays : 1;
    if (maxPlays > 0 && plays_ >= maxPlays)
        return true;
    if (timing_ && TimeDifference(Ticks(), nextSound_) < 0)
        return false;

    soundManager_->Play(soundId_, /*moduleId=*/0, kAnyChannel, /*loud=*/false);
    ++plays_;
    if (timing_)
        nextSound_ = RandomTimeAhead(timing_->secondRange);
    return false;
}

void CMoxTransition::AddDirtyTo(RECT& rect) const {
    if (!IsEmpty(dirty_))
        rect = Union(rect, dirty_);
}

void CMoxTransition::Reveal(const RECT& area, CMoxCanvas& target) const {
    if (!source_ || IsEmpty(area))
        return;
    const DrawingScope drawing{target};
    source_->CopyToCurrentPort(area, area);
}

void CMoxTransition::StampStep() {
    lastStep_ = Ticks();
}

Status CMoxTransition::UseCanvas(const TransitionSetup& setup) {
    if (!setup.canvas)
        return StatusUnsupported;
    source_ = setup.canvas;
    rect_ = setup.rect.value_or(source_->GetRect());
    return StatusOk;
}

Status CMoxTransition::UseCel(const TransitionSetup& setup) {
    if (!setup.stage)
        return StatusUnsupported;
    const auto cel = setup.stage->LoadCelDescriptor(setup.pictureId, kCurrentModule);
    if (!cel)
        return StatusNoMemory;

    const RECT& bounds = setup.stage->GetBounds();
    const SIZE size = RectSize(cel->GetBounds());
    rect_ = RectAt({PlaceOnAxis(setup.position.h, bounds.left, bounds.right, size.cx),
                    PlaceOnAxis(setup.position.v, bounds.top, bounds.bottom, size.cy)},
                   size);

    if (!setup.canvas) {
        if (const Status status = setup.stage->CreateDefaultCanvas(rect_, ownSource_);
            Failed(status))
            return status;
    } else if (!setup.keepPosition) {
        const RECT home = setup.canvas->GetRect();
        sourceHome_ = Point{home.top, home.left};
        setup.canvas->MoveTo(rect_.left, rect_.top);
    }
    source_ = setup.canvas ? setup.canvas : ownSource_.get();
    cel->DrawInRect(rect_, source_);
    return StatusOk;
}

Status CMoxTransition::SetUpSound(const TransitionSetup& setup) {
    soundManager_ = nullptr;
    timing_.reset();
    CMoxSoundManager* manager = setup.stage ? setup.stage->GetSoundManager() : nullptr;
    if (!manager || setup.soundId <= 0)
        return StatusOk;

    if (setup.soundTimingId > 0) {
        SoundTiming timing;
        const Status status =
            LoadRecord(kResSoundTiming, setup.soundTimingId, ReadSoundTiming, timing);
        if (Failed(status))
            return status;
        timing_ = timing;
        nextSound_ = RandomTimeAhead(
            timing.firstDelay == FirstDelay::FirstRange ? timing.firstRange : timing.secondRange);
    }
    soundManager_ = manager;
    soundId_ = setup.soundId;
    plays_ = 0;
    return StatusOk;
}

void CMoxTransition::ReleaseSource() {
    if (sourceHome_)
        source_->MoveTo(sourceHome_->h, sourceHome_->v);
    sourceHome_.reset();
    source_ = nullptr;
    ownSource_.reset();
}
