// A positioned, animated picture: one cel out of a cel list, at a point of the stage.
//
// Changes go to the sprite's current state. Redraw makes that the shown state and adds the places
// that differ to the dirty area. Drawing uses only the shown state, so what is drawn always agrees
// with what the dirty area has accounted for.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/sprites/cel_list.h"
#include "engine/sprites/sprite_init.h"

struct DrawState {
    bool visible = false;
    Point position;
    RECT bounds{};
    CMoxGraphic* cel = nullptr;
    int frame = 0;
    int blendLevel = 0;
    double scale = 1.0;
};

// Previous is what was shown before the last Redraw.
enum class WhichState { Current, Shown, Previous };

// The places that a Redraw has added to the dirty area.
enum class DirtyPlaces { None = 0, Old = 1, New = 2, Both = 3 };

class CMoxSprite : Pinned {
public:
    // A sprite stops this far from the origin, so that no sum or difference of positions overflows.
    static constexpr int kFarthest = 1 << 28;

    static constexpr int kMaxBlendLevel = 100;

    CMoxSprite() = default;
    virtual ~CMoxSprite();

    // The sprite starts hidden, on the first cel. It borrows the list.
    Status Init(CMoxCelList* celList, const SpriteInit* init, CMoxStage* stage);

    // Hands the sprite the list that it was initialised with.
    virtual void SetOwnsCelList(std::unique_ptr<CMoxCelList> celList);

    virtual SpriteKind GetKind() const;
    virtual CMoxCelList* GetCelList() const { return m_celList; }
    virtual RECT GetCelExtent() const { return m_celList ? m_celList->GetBounds() : RECT{}; }
    virtual int GetBackdropId() const { return m_backdropId; }

    // Kept for the sprite's owner.
    int GetParameter() const { return m_parameter; }
    virtual int GetUserValue() const { return m_userValue; }
    virtual void SetUserValue(int value) { m_userValue = value; }

    virtual DrawState CaptureState() const { return m_current; }
    virtual DrawState GetShownState() const { return m_shown; }
    virtual DrawState GetPreviousState() const { return m_previous; }
    virtual DrawState GetState(WhichState which) const;
    virtual bool IsVisible() const { return m_current.visible; }
    virtual bool WasShown() const { return m_shown.visible; }
    virtual Point GetPosition() const { return m_current.position; }
    virtual Point GetShownPosition() const { return m_shown.position; }
    virtual RECT GetBounds() const { return m_current.bounds; }
    virtual RECT GetShownBounds() const { return m_shown.bounds; }
    virtual RECT GetPreviousBounds() const { return m_previous.bounds; }
    virtual CMoxGraphic* GetCel() const { return m_current.cel; }
    virtual int GetFrame() const { return m_current.frame; }
    virtual double GetScale() const { return m_current.scale; }
    int GetBlendLevel() const { return m_current.blendLevel; }
    virtual HBITMAP GetMask(WhichState which) const;

    // Within the bounds of the chosen state, and on the shape of the current cel if that has a
    // mask.
    virtual bool HitTest(int v, int h, bool ignoreVisibility, WhichState which) const;

    virtual void Show();
    virtual void Hide();
    virtual void MoveTo(int h, int v);
    virtual void MoveBy(int dh, int dv);
    virtual void MoveToVirtual(int h, int v) { MoveTo(h, v); }
    virtual void MoveByVirtual(int dh, int dv) { MoveBy(dh, dv); }
    virtual void SetScale(double scale);

    // Whether moves are multiplied by the scale, so that a small figure takes small steps.
    virtual void SetScaleMoves(bool scaleMoves) { m_scaleMoves = scaleMoves; }

    // From opaque at 0 to unseen at kMaxBlendLevel. Returns the level that it has taken.
    virtual int SetBlend(int level);

    // Flips every cel of the list.
    virtual Status Flip(FlipAxes axes);

    // Null changes nothing.
    virtual void SetCel(CMoxGraphic* cel);
    virtual void RefreshCel();

    // The two timers, in ticks. Each is due once more than its interval has passed. The sprite
    // changes frames by its timer, in Update, but leaves moving to its owner.
    virtual bool IsMoveDue() const;
    virtual void StampMove();
    virtual int GetMoveInterval() const { return m_moveInterval; }
    virtual void SetMoveInterval(int ticks) { m_moveInterval = ticks; }
    virtual bool IsFrameDue() const;
    virtual void StampFrame();
    virtual int GetFrameInterval() const { return m_frameInterval; }
    virtual void SetFrameInterval(int ticks) { m_frameInterval = ticks; }

    // An unknown mode changes nothing.
    virtual void SetPlayMode(PlayMode mode);
    void SetPingPongForward(bool forward) { m_pingPongForward = forward; }

    // A frame that the list lacks leaves that end as it was, and less than one loop leaves the
    // limit. Returns `loops`.
    virtual int SetFrameRange(int first, int last, int loops);
    virtual void SetFrame(int index);

    // These are true when the step completes the last loop of the limit.
    virtual bool NextFrame();
    virtual bool Update();

    // With this, which is the default, every change is followed by a Redraw.
    virtual void SetAutoRedraw(bool autoRedraw) { m_autoRedraw = autoRedraw; }
    virtual DirtyPlaces Redraw();

    virtual void SetDirtyMode(DirtyMode mode) { m_dirtyMode = mode; }
    virtual DirtyPlaces ComputeDirty();
    virtual HRGN GetDirtyRegion() const { return m_dirtyRegion.get(); }
    virtual void ResetDirty();

    // Adds to the one of the two that suits the dirty mode. Either may be null.
    virtual void AddDirtyTo(HRGN region, RECT* rect) const;

    // Borrowed, and passed to the cel by DrawWhole and DrawInRegion.
    virtual void SetClipRegion(HRGN region) { m_clipRegion = region; }
    virtual void ClearClipRegion() { m_clipRegion = nullptr; }

    // Without a canvas these draw on the current port, and a null rectangle stands for the shown
    // bounds. DrawTo draws only what lies in the clip, unless the sprite is scaled; DrawWhole draws
    // all of a sprite that touches the clip; DrawInRegion fills the rectangle with the cel.
    virtual void DrawTo(const RECT* clip, CMoxCanvas* canvas);
    virtual void DrawWhole(const RECT* clip, CMoxCanvas* canvas);
    virtual void DrawInRegion(const RECT* rect, CMoxCanvas* canvas, HRGN region);

protected:
    static int WithinReach(std::int64_t coordinate);

    // The point is relative to the bounds.
    virtual bool HitsMask(HBITMAP mask, const RECT& bounds, Point point) const;

    // Drawing heeds the blend level only in a class that turns this on.
    void EnableBlend(bool enable) { m_blendEnabled = enable; }

private:
    void NoteChange();
    void NoteChangeIfVisible();
    void ShowFrame(int frame);
    int FrameAfter(int frame);
    bool EndsLoop(int frame) const;
    void AddToDirtyArea(const RECT& rect);
    CMoxGraphic* PrepareShownCel();

    DrawState m_current;
    DrawState m_shown;
    DrawState m_previous;
    bool m_changed = false;
    bool m_autoRedraw = true;
    bool m_scaleMoves = false;
    bool m_blendEnabled = false;

    CMoxStage* m_stage = nullptr;
    CMoxCelList* m_celList = nullptr;
    std::unique_ptr<CMoxCelList> m_ownCelList;
    int m_backdropId = 0;
    int m_parameter = 0;
    int m_userValue = 0;

    std::uint32_t m_moveStamp = 0;
    std::uint32_t m_frameStamp = 0;
    int m_moveInterval = 0;
    int m_frameInterval = 0;

    PlayMode m_playMode = PlayMode::Forward;
    bool m_pingPongForward = true;
    int m_lastFrame = 0;
    int m_rangeFirst = 0;
    int m_rangeLast = 0;
    int m_loopCount = 0;
    int m_loopLimit = 1;

    DirtyMode m_dirtyMode = DirtyMode::Rectangle;
    RECT m_dirtyRect{};
    UniqueRegion m_dirtyRegion;
    UniqueRegion m_scratchRegion;
    HRGN m_clipRegion = nullptr;
};

// These make a sprite that is yet to be initialised, and only of the kind Record.
Status NewSpriteOfKind(SpriteKind kind, std::unique_ptr<CMoxSprite>& sprite);
Status LoadSpriteOfRecord(int id, std::unique_ptr<CMoxSprite>& sprite);
