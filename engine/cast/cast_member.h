// A performer on the stage: a sprite, with a box to move in, a facing, a place in the drawing
// order, children that follow it, and sounds. Props and actors derive from it.
#pragma once

#include <memory>
#include <vector>

#include "engine/cast/member_ref.h"
#include "engine/core/state_machine.h"
#include "engine/formats/object_template.h"
#include "engine/formats/resource_types.h"
#include "engine/sprites/sprite.h"

class CMoxCanvas;
class CMoxSoundManager;
class CMoxStage;

// Notifications of cast members.
constexpr int kMemberDeleted = 4;
constexpr int kMemberTurned = 13;  // its parameter is a FlipAxes

// Any other number makes no horizontal turn.
enum class TurnKind { Toggle, OnlyUnmirror, OnlyMirror };

enum class Side { Left, Top, Right, Bottom };

// A member needs a sprite before it is driven. Without one it can be hidden, taken out of a cast
// and deleted, and beyond that only what says so works.
class CMoxCastMember : public CMoxStateMachine {
public:
    CMoxCastMember();
    ~CMoxCastMember() override;

    // A plain member has no definition to load, and always fails.
    virtual Status Load(int definitionId, CMoxStage* stage);

    // Without a sound manager the member is silent.
    Status Init(std::unique_ptr<CMoxSprite> sprite, CMoxSoundManager* soundManager,
                const ObjectTemplate& record);

    void OnNotify(CMoxNotifier& sender, int message, int parameter) override;
    Status HandleCommand(CommandCode code, CommandBlock& block) override;
    Status Update() override;

    // What it is.

    virtual int GetKind() const { return kind_; }
    virtual int GetDefinitionId() const { return definitionId_; }
    virtual int GetModule() const { return module_; }
    virtual CMoxSprite* GetSprite() const { return sprite_.get(); }

    // Hands the previous sprite back.
    virtual std::unique_ptr<CMoxSprite> SetSprite(std::unique_ptr<CMoxSprite> sprite);

    // Its life.

    virtual bool StartsActive() const { return startsActive_; }
    virtual void RestartBehaviour() {}
    virtual bool IsFinished() const { return finished_; }

    // Whether its owner is to delete it now that its update is over.
    virtual bool IsDiscarded() const { return false; }

    virtual void Enable() { enabled_ = true; }
    virtual void Disable() { enabled_ = false; }
    virtual bool IsEnabled() const { return enabled_; }

    // Sends it off the stage.
    virtual void Restart();
    virtual void StampTime();

    // Whether more than the interval has passed since Restart, StampTime or Step.
    virtual bool IsDue() const;
    void SetInterval(int ticks) { interval_ = ticks; }

    // How many loops of its animation it has completed.
    int GetFrameEvents() const { return frameEvents_; }

    // Where it is.

    // A tag of 0 and a null box each change nothing.
    virtual void SetPlacement(int tag, const RECT* box);
    int GetPlacementTag() const { return placementTag_; }
    const RECT& GetBox() const { return box_; }
    const RECT& GetInitialBox() const { return initialBox_; }

    // Without a sprite, the start position and the member's own rectangle.
    virtual Point GetPosition() const;
    virtual RECT GetBounds() const;
    virtual Point GetShownPosition() const;
    virtual RECT GetShownBounds() const;
    virtual Point GetStartPosition() const { return startPosition_; }

    // Touching the box from outside counts.
    virtual bool IsOnStage() const;

    // Its own bounds or those of a child.
    virtual bool IntersectsRegion(HRGN region) const;

    // Goes to the start position.
    virtual Status Step();
    virtual void MoveBy(int dh, int dv) { sprite_->MoveBy(dh, dv); }
    virtual void MoveTo(int h, int v) { sprite_->MoveTo(h, v); }

    // Goes just outside a side of the box. With `followFacing`, the side is named for a member that
    // faces right and down.
    virtual void Align(Side side, bool followFacing);

    // Which way it looks.

    // 1 for right and down, -1 for left and up.
    int GetHorizontalFacing() const { return horizontalFacing_; }
    int GetVerticalFacing() const { return verticalFacing_; }
    bool IsMirroredAtLoad() const { return mirroredAtLoad_; }
    bool IsMirrored() const { return mirrored_; }

    // Flips the cels about those axes that the member can flip. Only with `notify` does its facing
    // change, and do its children turn too.
    virtual void Turn(FlipAxes axes, TurnKind kind, bool notify);

    // Its place in the drawing order: greater layers, and greater depths in one, are in front.

    virtual int GetLayer() const { return layer_; }
    virtual void SetLayer(int layer) { layer_ = static_cast<std::int16_t>(layer); }
    virtual int GetDepth() const { return depth_; }
    virtual void SetDepth(int depth) { depth_ = depth; }
    virtual void DepthFromBottom();

    // Its picture.

    virtual void Show(bool withChildren);
    virtual void Hide(bool withChildren);
    virtual bool IsVisible() const { return sprite_->IsVisible(); }
    virtual bool WasShown() const { return sprite_ && sprite_->WasShown(); }

    // These two also work without a sprite.
    virtual HBITMAP GetMask(WhichState which) const;
    virtual bool HitTest(int v, int h, bool ignoreVisibility, WhichState which) const;

    // Leaves the destination as it is when the cel has no clip region.
    virtual void CopyClipRegion(HRGN destination) const;

    // Draws whole cels, into the rectangle or else where they are shown.
    virtual void Draw(const RECT* rect, CMoxCanvas* canvas, HRGN region, bool withChildren);
    virtual void DrawSelf(const RECT* rect, CMoxCanvas* canvas, HRGN region);
    virtual void DrawChildren(const RECT* rect, CMoxCanvas* canvas, HRGN region, bool withChildren);
    virtual void DrawClipped(CMoxCanvas* canvas, HRGN region);

    // Draws what is shown inside the clip.
    virtual void DrawTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren);
    virtual void DrawChildrenTo(const RECT* clip, CMoxCanvas* canvas, bool withChildren);

    // The area that needs drawing again.

    virtual void SetDirtyMode(DirtyMode mode);
    virtual HRGN GetDirtyRegion() const { return sprite_->GetDirtyRegion(); }
    virtual void AddDirtyTo(HRGN region, RECT* rect, bool withChildren);
    virtual void ResetDirty(bool withChildren);

    // Its sounds.

    // As a flag of PlaySound.
    static constexpr int kStopChannelFirst = 1;

    // Module 0 is the member's own, and a channel below 1 is any free one.
    virtual void PlaySound(int id, int module, int channel, int flags);
    virtual void LoopSound(bool on, int id, int interval);
    bool HasSoundManager() const { return soundManager_ != nullptr; }

    // Its family. The children are the members that listen to it.

    // The parent also becomes the owner, to which unhandled commands go. Null changes nothing.
    virtual void AttachTo(CMoxCastMember* parent);
    virtual bool IsAttached() const { return attached_; }
    virtual std::vector<CMoxCastMember*> GetChildren() const;

    // Counted from 1; null when there is none.
    CMoxCastMember* GetChild(int position) const;

    virtual void UpdateChildren();

    // Stops at the first child that fails.
    virtual Status CommandChildren(CommandCode code, CommandBlock& block);

    // Whether children are drawn under the member; also holds for theirs.
    virtual void SetChildrenBehind(bool behind);
    virtual bool GetChildrenBehind() const { return childrenBehind_; }

    // A member that is updated, shown, hidden and made dirty along with this one.
    virtual void SetLinked(CMoxCastMember* member);
    virtual void SetLinked(std::unique_ptr<CMoxCastMember> member);

protected:
    void CountFrameEvent() { ++frameEvents_; }
    void StopLoopingSound();

    int kind_ = kCastMemberKind;
    std::unique_ptr<CMoxSprite> sprite_;
    RECT ownRect_{};
    RECT box_{};
    Point startPosition_;
    int horizontalFacing_ = 1;
    int verticalFacing_ = 1;
    int frameEvents_ = 0;
    bool canFlipHorizontally_ = false;
    bool mirrored_ = false;
    bool startsActive_ = false;
    bool finished_ = false;

private:
    friend class MemberRef;

    // Each says whether the code is one of its own.
    bool Obey(CommandCode code, const CommandBlock& block);
    bool Answer(CommandCode code, CommandBlock& block);

    bool CountLoop(bool completed);
    void MoveInBox(int h, int v);
    void TurnHorizontally(FlipAxes axes, bool notify);
    void TurnVertically(FlipAxes axes, bool notify);

    std::shared_ptr<CMoxCastMember*> self_ = std::make_shared<CMoxCastMember*>(this);
    MemberRef linked_;
    std::unique_ptr<CMoxCastMember> ownedLinked_;
    CMoxSoundManager* soundManager_ = nullptr;
    int loopingSound_ = 0;
    int definitionId_ = 0;
    int module_ = 0;
    int placementTag_ = 0;
    RECT initialBox_{};
    int depth_ = 0;
    int layer_ = 0;
    int interval_ = 0;
    std::uint32_t timeStamp_ = 0;
    bool mirroredAtLoad_ = false;
    bool canFlipVertically_ = false;
    bool enabled_ = false;
    bool attached_ = false;
    bool childrenBehind_ = false;
};
