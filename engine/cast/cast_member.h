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

    virtual int GetKind() const { return m_kind; }
    virtual int GetDefinitionId() const { return m_definitionId; }
    virtual int GetModule() const { return m_module; }
    virtual CMoxSprite* GetSprite() const { return m_sprite.get(); }

    // Hands the previous sprite back.
    virtual std::unique_ptr<CMoxSprite> SetSprite(std::unique_ptr<CMoxSprite> sprite);

    // Its life.

    virtual bool StartsActive() const { return m_startsActive; }
    virtual void RestartBehaviour() {}
    virtual bool IsFinished() const { return m_finished; }

    // Whether its owner is to delete it now that its update is over.
    virtual bool IsDiscarded() const { return false; }

    virtual void Enable() { m_enabled = true; }
    virtual void Disable() { m_enabled = false; }
    virtual bool IsEnabled() const { return m_enabled; }

    // Sends it off the stage.
    virtual void Restart();
    virtual void StampTime();

    // Whether more than the interval has passed since Restart, StampTime or Step.
    virtual bool IsDue() const;
    void SetInterval(int ticks) { m_interval = ticks; }

    // How many loops of its animation it has completed.
    int GetFrameEvents() const { return m_frameEvents; }

    // Where it is.

    // A tag of 0 and a null box each change nothing.
    virtual void SetPlacement(int tag, const RECT* box);
    int GetPlacementTag() const { return m_placementTag; }
    const RECT& GetBox() const { return m_box; }
    const RECT& GetInitialBox() const { return m_initialBox; }

    // Without a sprite, the start position and the member's own rectangle.
    virtual Point GetPosition() const;
    virtual RECT GetBounds() const;
    virtual Point GetShownPosition() const;
    virtual RECT GetShownBounds() const;
    virtual Point GetStartPosition() const { return m_startPosition; }

    // Touching the box from outside counts.
    virtual bool IsOnStage() const;

    // Its own bounds or those of a child.
    virtual bool IntersectsRegion(HRGN region) const;

    // Goes to the start position.
    virtual Status Step();
    virtual void MoveBy(int dh, int dv) { m_sprite->MoveBy(dh, dv); }
    virtual void MoveTo(int h, int v) { m_sprite->MoveTo(h, v); }

    // Goes just outside a side of the box. With `followFacing`, the side is named for a member that
    // faces right and down.
    virtual void Align(Side side, bool followFacing);

    // Which way it looks.

    // 1 for right and down, -1 for left and up.
    int GetHorizontalFacing() const { return m_horizontalFacing; }
    int GetVerticalFacing() const { return m_verticalFacing; }
    bool IsMirroredAtLoad() const { return m_mirroredAtLoad; }
    bool IsMirrored() const { return m_mirrored; }

    // Flips the cels about those axes that the member can flip. Only with `notify` does its facing
    // change, and do its children turn too.
    virtual void Turn(FlipAxes axes, TurnKind kind, bool notify);

    // Its place in the drawing order: greater layers, and greater depths in one, are in front.

    virtual int GetLayer() const { return m_layer; }
    virtual void SetLayer(int layer) { m_layer = static_cast<std::int16_t>(layer); }
    virtual int GetDepth() const { return m_depth; }
    virtual void SetDepth(int depth) { m_depth = depth; }
    virtual void DepthFromBottom();

    // Its picture.

    virtual void Show(bool withChildren);
    virtual void Hide(bool withChildren);
    virtual bool IsVisible() const { return m_sprite->IsVisible(); }
    virtual bool WasShown() const { return m_sprite && m_sprite->WasShown(); }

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
    virtual HRGN GetDirtyRegion() const { return m_sprite->GetDirtyRegion(); }
    virtual void AddDirtyTo(HRGN region, RECT* rect, bool withChildren);
    virtual void ResetDirty(bool withChildren);

    // Its sounds.

    // As a flag of PlaySound.
    static constexpr int kStopChannelFirst = 1;

    // Module 0 is the member's own, and a channel below 1 is any free one.
    virtual void PlaySound(int id, int module, int channel, int flags);
    virtual void LoopSound(bool on, int id, int interval);
    bool HasSoundManager() const { return m_soundManager != nullptr; }

    // Its family. The children are the members that listen to it.

    // The parent also becomes the owner, to which unhandled commands go. Null changes nothing.
    virtual void AttachTo(CMoxCastMember* parent);
    virtual bool IsAttached() const { return m_attached; }
    virtual std::vector<CMoxCastMember*> GetChildren() const;

    // Counted from 1; null when there is none.
    CMoxCastMember* GetChild(int position) const;

    virtual void UpdateChildren();

    // Stops at the first child that fails.
    virtual Status CommandChildren(CommandCode code, CommandBlock& block);

    // Whether children are drawn under the member; also holds for theirs.
    virtual void SetChildrenBehind(bool behind);
    virtual bool GetChildrenBehind() const { return m_childrenBehind; }

    // A member that is updated, shown, hidden and made dirty along with this one.
    virtual void SetLinked(CMoxCastMember* member);
    virtual void SetLinked(std::unique_ptr<CMoxCastMember> member);

protected:
    void CountFrameEvent() { ++m_frameEvents; }
    void StopLoopingSound();

    int m_kind = kCastMemberKind;
    std::unique_ptr<CMoxSprite> m_sprite;
    RECT m_ownRect{};
    RECT m_box{};
    Point m_startPosition;
    int m_horizontalFacing = 1;
    int m_verticalFacing = 1;
    int m_frameEvents = 0;
    bool m_canFlipHorizontally = false;
    bool m_mirrored = false;
    bool m_startsActive = false;
    bool m_finished = false;

private:
    friend class MemberRef;

    // Each says whether the code is one of its own.
    bool Obey(CommandCode code, const CommandBlock& block);
    bool Answer(CommandCode code, CommandBlock& block);

    bool CountLoop(bool completed);
    void MoveInBox(int h, int v);
    void TurnHorizontally(FlipAxes axes, bool notify);
    void TurnVertically(FlipAxes axes, bool notify);

    std::shared_ptr<CMoxCastMember*> m_self = std::make_shared<CMoxCastMember*>(this);
    MemberRef m_linked;
    std::unique_ptr<CMoxCastMember> m_ownedLinked;
    CMoxSoundManager* m_soundManager = nullptr;
    int m_loopingSound = 0;
    int m_definitionId = 0;
    int m_module = 0;
    int m_placementTag = 0;
    RECT m_initialBox{};
    int m_depth = 0;
    int m_layer = 0;
    int m_interval = 0;
    std::uint32_t m_timeStamp = 0;
    bool m_mirroredAtLoad = false;
    bool m_canFlipVertically = false;
    bool m_enabled = false;
    bool m_attached = false;
    bool m_childrenBehind = false;
};
