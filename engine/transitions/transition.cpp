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
    m_interval = setup.interval;
    return status;
}

bool CMoxTransition::IsDue() const {
    return HasElapsed(m_lastStep, m_interval);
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
    Reveal(m_rect, target);
    return true;
}

bool CMoxTransition::PlaySoundStep() {
    if (!m_soundManager)
        return false;
    const int maxPlays = m_timing ? m_timing->maxPlays : 1;
    if (maxPlays > 0 && m_plays >= maxPlays)
        return true;
    if (m_timing && TimeDifference(Ticks(), m_nextSound) < 0)
        return false;

    m_soundManager->Play(m_soundId, /*moduleId=*/0, kAnyChannel, /*loud=*/false);
    ++m_plays;
    if (m_timing)
        m_nextSound = RandomTimeAhead(m_timing->secondRange);
    return false;
}

void CMoxTransition::AddDirtyTo(RECT& rect) const {
    if (!IsEmpty(m_dirty))
        rect = Union(rect, m_dirty);
}

void CMoxTransition::Reveal(const RECT& area, CMoxCanvas& target) const {
    if (!m_source || IsEmpty(area))
        return;
    const DrawingScope drawing{target};
    m_source->CopyToCurrentPort(area, area);
}

void CMoxTransition::StampStep() {
    m_lastStep = Ticks();
}

Status CMoxTransition::UseCanvas(const TransitionSetup& setup) {
    if (!setup.canvas)
        return StatusUnsupported;
    m_source = setup.canvas;
    m_rect = setup.rect.value_or(m_source->GetRect());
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
    m_rect = RectAt({PlaceOnAxis(setup.position.h, bounds.left, bounds.right, size.cx),
                     PlaceOnAxis(setup.position.v, bounds.top, bounds.bottom, size.cy)},
                    size);

    if (!setup.canvas) {
        if (const Status status = setup.stage->CreateDefaultCanvas(m_rect, m_ownSource);
            Failed(status))
            return status;
    } else if (!setup.keepPosition) {
        const RECT home = setup.canvas->GetRect();
        m_sourceHome = Point{home.top, home.left};
        setup.canvas->MoveTo(m_rect.left, m_rect.top);
    }
    m_source = setup.canvas ? setup.canvas : m_ownSource.get();
    cel->DrawInRect(m_rect, m_source);
    return StatusOk;
}

Status CMoxTransition::SetUpSound(const TransitionSetup& setup) {
    m_soundManager = nullptr;
    m_timing.reset();
    CMoxSoundManager* manager = setup.stage ? setup.stage->GetSoundManager() : nullptr;
    if (!manager || setup.soundId <= 0)
        return StatusOk;

    if (setup.soundTimingId > 0) {
        SoundTiming timing;
        const Status status =
            LoadRecord(kResSoundTiming, setup.soundTimingId, ReadSoundTiming, timing);
        if (Failed(status))
            return status;
        m_timing = timing;
        m_nextSound = RandomTimeAhead(
            timing.firstDelay == FirstDelay::FirstRange ? timing.firstRange : timing.secondRange);
    }
    m_soundManager = manager;
    m_soundId = setup.soundId;
    m_plays = 0;
    return StatusOk;
}

void CMoxTransition::ReleaseSource() {
    if (m_sourceHome)
        m_source->MoveTo(m_sourceHome->h, m_sourceHome->v);
    m_sourceHome.reset();
    m_source = nullptr;
    m_ownSource.reset();
}
