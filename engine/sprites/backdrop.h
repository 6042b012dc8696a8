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

    virtual bool IsReady() const { return m_ready; }
    virtual bool HasCanvas() const { return m_hasCanvas; }
    virtual bool GetFlag() const { return m_flag; }
    virtual CMoxCanvas* GetCanvas() const { return nullptr; }

    int GetTransferMode() const { return m_transferMode; }
    virtual void SetTransferMode(int mode) { m_transferMode = mode; }

    // The size of the source rectangle at the scale that was set last.
    virtual void SetScale(double scale);
    virtual RECT GetScaledRect() const { return m_scaledRect; }

    virtual HRGN GetClipRegion() const { return m_clipRegion.get(); }
    virtual HRGN GetClipRegionAt(Point /*position*/) const { return m_clipRegion.get(); }

    // Hands the previous region back.
    virtual UniqueRegion SetClipRegion(UniqueRegion region);

    // Makes the scaled rectangle the clip region.
    virtual Status MakeClipRegion();

protected:
    bool m_ready = false;
    bool m_hasCanvas = false;
    bool m_flag = false;
    RECT m_sourceRect{};

private:
    RECT m_scaledRect{};
    UniqueRegion m_clipRegion;
    int m_transferMode = 32;
};

class CMoxBackdrop : public CMoxBackdropBase {
public:
    // Borrows the canvas, or makes one of its own when it is given none or is to copy it.
    Status Init(const RECT& rect, CanvasFlags flags, CMoxCanvas* canvas, bool copy,
                CMoxStage& stage);

    void DrawInto(const RECT& rect, CMoxCanvas* target) override;
    void StampMember(CMoxCastMember& member) override;
    void DrawCustom(int first, int second) override;
    CMoxPort* BeginDrawing() override { return m_canvas ? m_canvas->BeginDrawing() : nullptr; }
    void EndDrawing() override;
    CMoxCanvas* GetCanvas() const override { return m_canvas; }

protected:
    // DrawCustom calls this with the backdrop's device context and its own arguments.
    virtual void OnDrawCustom(HDC /*dc*/, int /*first*/, int /*second*/) {}

private:
    CMoxCanvas* m_canvas = nullptr;
    std::unique_ptr<CMoxCanvas> m_ownCanvas;
};
