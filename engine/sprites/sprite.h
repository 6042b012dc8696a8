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
    virtual CMoxCelList* GetCelList() const { return celList_; }
    virtual RECT GetCelExtent() const { return celList_ ? celList_->GetBounds() : RECT{}; }
    virtual int GetBackdropId() const { return backdropId_; }

    // Kept for the sprite's owner.
    int GetParameter() const { return parameter_; }
    virtual int GetUserValue() const { return userValue_; }
    virtual void SetUserValue(int value) { userValue_ = value; }

    virtual DrawState CaptureState() const { return current_; }
    virtual DrawState GetShownState() const { return shown_; }
    virtual DrawState GetPreviousState() const { return previous_; }
    virtual DrawState GetState(WhichState which) const;
    virtual bool IsVisible() const { return current_.visible; }
    virtual bool WasShown() const { return shown_.visible; }
    virtual Point GetPosition() const { return current_.position; }
    virtual Point GetShownPosition() const { return shown_.position; }
    virtual RECT GetBounds() const { return current_.bounds; }
    virtual RECT GetShownBounds() const { return shown_.bounds; }
    virtual RECT GetPreviousBounds() const { return previous_.bounds; }
    virtual CMoxGraphic* GetCel() const { return current_.cel; }
    virtual int GetFrame() const { return current_.frame; }
    virtual double GetScale() const { return current_.scale; }
    int GetBlendLevel() const { return current_.blendLevel; }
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
    virtual void SetScaleMoves(bool scaleMoves) { scaleMoves_ = scaleMoves; }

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
    virtual int GetMoveInterval() const { return moveInterval_; }
    virtual void SetMoveInterval(int ticks) { moveInterval_ = ticks; }
    virtual bool IsFrameDue() const;
    virtual void StampFrame();
    virtual int GetFrameInterval() const { return frameInterval_; }
    virtual void SetFrameInterval(int ticks) { frameInterval_ = ticks; }

    // An unknown mode changes nothing.
    virtual void SetPlayMode(PlayMode mode);
    void SetPingPongForward(bool forward) { pingPongForward_ = forward; }

    // A frame that the list lacks leaves that end as it was, and less than one loop leaves the
    // limit. Returns `loops`.
    virtual int SetFrameRange(int first, int last, int loops);
    virtual void SetFrame(int index);

    // These are true when the step completes the last loop of the limit.
    virtual bool NextFrame();
    virtual bool Update();

    // With this, which is the default, every change is followed by a Redraw.
    virtual void SetAutoRedraw(bool autoRedraw) { autoRedraw_ = autoRedraw; }
    virtual DirtyPlaces Redraw();

    virtual void SetDirtyMode(DirtyMode mode) { dirtyMode_ = mode; }
    virtual DirtyPlaces ComputeDirty();
    virtual HRGN GetDirtyRegion() const { return dirtyRegion_.get(); }
    virtual void ResetDirty();

    // Adds to the one of the two that suits the dirty mode. Either may be null.
    virtual void AddDirtyTo(HRGN region, RECT* rect) const;

    // Borrowed, and passed to the cel by DrawWhole and DrawInRegion.
    virtual void SetClipRegion(HRGN region) { clipRegion_ = region; }
    virtual void ClearClipRegion() { clipRegion_ = nullptr; }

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
    void EnableBlend(bool enable) { blendEnabled_ = enable; }

private:
    void NoteChange();
    void NoteChangeIfVisible();
    void ShowFrame(int frame);
    int FrameAfter(int frame);
    bool EndsLoop(int frame) const;
    void AddToDirtyArea(const RECT& rect);
    CMoxGraphic* PrepareShownCel();

    DrawState current_;
    DrawState shown_;
    DrawState previous_;
    bool changed_ = false;
    bool autoRedraw_ = true;
    bool scaleMoves_ = false;
    bool blendEnabled_ = false;

    CMoxStage* stage_ = nullptr;
    CMoxCelList* celList_ = nullptr;
    std::unique_ptr<CMoxCelList> ownCelList_;
    int backdropId_ = 0;
    int parameter_ = 0;
    int userValue_ = 0;

    std::uint32_t moveStamp_ = 0;
    std::uint32_t frameStamp_ = 0;
    int moveInterval_ = 0;
    int frameInterval_ = 0;

    PlayMode playMode_ = PlayMode::Forward;
    bool pingPongForward_ = true;
    int lastFrame_ = 0;
    int rangeFirst_ = 0;
    int rangeLast_ = 0;
    int loopCount_ = 0;
    int loopLimit_ = 1;

    DirtyMode dirtyMode_ = DirtyMode::Rectangle;
    RECT dirtyRect_{};
    UniqueRegion dirtyRegion_;
    UniqueRegion scratchRegion_;
    HRGN clipRegion_ = nullptr;
};

// These make a sprite that is yet to be initialised, and only of the kind Record.
Status NewSpriteOfKind(SpriteKind kind, std::unique_ptr<CMoxSprite>& sprite);
Status LoadSpriteOfRecord(int id, std::unique_ptr<CMoxSprite>& sprite);
