// The picture behind all cast members. Props are stamped into it once, and the areas that moving
// members uncover are repainted from it.
#pragma once

#include <memory>

#include "engine/stage/stage.h"

// What the stage and its sprites ask of a backdrop. This class has no pixels.
class CMoxBackdropBase : Pinned {
public:
    virtual ~CMoxBackdropBase() = default;

    // Without a target, into the current port.
    virtual void DrawInto(const RECT& /*rect*/, CMoxCanvas* /*target*/) {}

    // What these draw stays in the picture.
    virtual void StampMember(CMoxCastMember& /*member*/) {}
    virtual void DrawCustom(int /*first*/, int /*second*/) {}
    virtual CMoxPort* BeginDrawing() { return nullptr; }
    virtual void EndDrawing() {}

    virtual bool Validate() const { return true; }
    virtual Status Reset() { return StatusOk; }

    // For a backdrop that follows sprites. One that gets id 0 does not unregister.
    virtual int RegisterSprite(CMoxSprite& /*sprite*/) { return 0; }
    virtual void UnregisterSprite(int /*id*/) {}

    virtual bool IsReady() const { return ready_; }
    virtual bool HasCanvas() const { return hasCanvas_; }
    virtual bool GetFlag() const { return flag_; }
    virtual CMoxCanvas* GetCanvas() const { return nullptr; }

    int GetTransferMode() const { return transferMode_; }
    virtual void SetTransferMode(int mode) { transferMode_ = mode; }

    // The size of the source rectangle at the scale that was set last.
    virtual void SetScale(double scale);
    virtual RECT GetScaledRect() const { return scaledRect_; }

    virtual HRGN GetClipRegion() const { return clipRegion_.get(); }
    virtual HRGN GetClipRegionAt(Point /*position*/) const { return clipRegion_.get(); }

    // Hands the previous region back.
    virtual UniqueRegion SetClipRegion(UniqueRegion region);

    // Makes the scaled rectangle the clip region.
    virtual Status MakeClipRegion();

protected:
    bool ready_ = false;
    bool hasCanvas_ = false;
    bool flag_ = false;
    RECT sourceRect_{};

private:
    RECT scaledRect_{};
    UniqueRegion clipRegion_;
    int transferMode_ = 32;
};

class CMoxBackdrop : public CMoxBackdropBase {
public:
    // Borrows the canvas, or makes one of its own when it is given none or is to copy it.
    Status Init(const RECT& rect, CanvasFlags flags, CMoxCanvas* canvas, bool copy,
                CMoxStage& stage);

    void DrawInto(const RECT& rect, CMoxCanvas* target) override;
    void StampMember(CMoxCastMember& member) override;
    void DrawCustom(int first, int second) override;
    CMoxPort* BeginDrawing() override { return canvas_ ? canvas_->BeginDrawing() : nullptr; }
    void EndDrawing() override;
    CMoxCanvas* GetCanvas() const override { return canvas_; }

protected:
    // DrawCustom calls this with the backdrop's device context and its own arguments.
    virtual void OnDrawCustom(HDC /*dc*/, int /*first*/, int /*second*/) {}

private:
    CMoxCanvas* canvas_ = nullptr;
    std::unique_ptr<CMoxCanvas> ownCanvas_;
};
