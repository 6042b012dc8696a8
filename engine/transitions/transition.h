// Brings a new picture onto a target canvas. This base class cuts to it at once, and gives its
// subclasses their timing, their dirty rectangle and a sound to go with them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/formats/sound_timing.h"
#include "engine/stage/stage.h"

struct TransitionSetup {
    // As the picture id: the new picture is what the canvas holds already.
    static constexpr int kCanvasPicture = -100;

    // As a coordinate: in the middle of the stage.
    static constexpr int kCentred = -9999;

    // Borrowed. A cel is drawn into it, or without it into a canvas of the transition's own.
    CMoxCanvas* canvas = nullptr;

    // Otherwise the canvas is moved to the cel's place for as long as the transition lives.
    bool keepPosition = false;

    CMoxStage* stage = nullptr;
    int interval = 0;  // between steps: ticks, but milliseconds for a dissolve
    Point position{};  // of a cel's top left corner, from that of the stage
    int pictureId = kCanvasPicture;
    std::optional<RECT> rect{};  // with kCanvasPicture, for less than the whole canvas
    int soundId = 0;
    int soundTimingId = 0;  // without one the sound plays once, at the first step
};

class CMoxTransition : Pinned {
public:
    CMoxTransition() = default;
    virtual ~CMoxTransition();

    Status Setup(const TransitionSetup& setup);

    virtual bool IsDue() const;

    // These see to the sound, take a step when one is due, and are true when it was the last. The
    // first only adds what has changed to the dirty rectangle.
    virtual bool Advance();
    virtual bool AdvanceAndDraw(CMoxCanvas& target);

    // The steps themselves.
    virtual bool Step() { return false; }
    virtual bool Draw(CMoxCanvas& target);

    // True once the sound has played as often as it may.
    virtual bool PlaySoundStep();

    virtual RECT GetRect() const { return m_rect; }
    virtual RECT GetDirty() const { return m_dirty; }
    virtual void ResetDirty() { m_dirty = {}; }
    virtual void AddDirtyTo(RECT& rect) const;

protected:
    // Null until Setup has succeeded.
    CMoxCanvas* Source() const { return m_source; }
    int Interval() const { return m_interval; }

    // Copies a part of the new picture to the target.
    void Reveal(const RECT& area, CMoxCanvas& target) const;
    void AddDirty(const RECT& area) { m_dirty = Union(m_dirty, area); }
    void StampStep();

private:
    Status UseCanvas(const TransitionSetup& setup);
    Status UseCel(const TransitionSetup& setup);
    Status SetUpSound(const TransitionSetup& setup);
    void ReleaseSource();

    RECT m_rect{};
    RECT m_dirty{};
    std::uint32_t m_lastStep = 0;
    int m_interval = 0;

    CMoxCanvas* m_source = nullptr;
    std::unique_ptr<CMoxCanvas> m_ownSource;
    std::optional<Point> m_sourceHome;

    CMoxSoundManager* m_soundManager = nullptr;
    int m_soundId = 0;
    std::optional<SoundTiming> m_timing;
    std::uint32_t m_nextSound = 0;
    int m_plays = 0;
};
