// The cels through which a sprite animates: frame n shows cel n. The list owns them.
#pragma once

#include <memory>
#include <vector>

#include "engine/formats/cel_list_record.h"
#include "toolkit/cels/graphic.h"

class CMoxStage;

class CMoxCelList : Pinned {
public:
    CMoxCelList() = default;
    virtual ~CMoxCelList() = default;

    // Each starts a list that cels are then added to.
    void Init(CMoxStage& stage, const DrawMode* mode);
    void Setup(CelKind celKind, const DrawMode& mode, CMoxStage& stage);

    // After a failure the cels that did load stay in the list.
    Status LoadFromRecord(const CelListRecord& record, const DrawMode& mode, CMoxStage& stage);
    Status LoadFromResource(int id, const DrawMode& mode, CMoxStage& stage);

    // Loads a cel from the current resource module, flipped as the drawing mode says.
    virtual Status AddCel(int celId);
    virtual void AddLast(std::unique_ptr<CMoxGraphic> cel);

    // GetAt counts from 1 and GetCel from 0. Both give null outside the list.
    virtual int GetCount() const { return static_cast<int>(m_cels.size()); }
    virtual CMoxGraphic* GetAt(int position) const;
    virtual CMoxGraphic* GetCel(int index) const;

    // From (0, 0) to the largest right and bottom of all cels.
    virtual RECT GetBounds() const;

    virtual Status FlipAll(FlipAxes axes);

    // Whether FlipAll has a mirrored copy to switch to, which makes it cost nothing.
    virtual bool HasAlternate() const { return false; }

    // Flips the cels over several calls, so that the animation can go on meanwhile. A call works
    // for that many ticks; for less than 1, it flips one cel.
    virtual Status PrepareSlice(FlipAxes axes, int ticks, bool& done);
    virtual void ResetPrepare() { m_preparedCount = 0; }

    // Counts from 0, and includes the last; a negative one stands for the end of the list.
    virtual void SetScaleRange(int first, int last, double scale);

    CelKind GetCelKind() const { return m_celKind; }
    const DrawMode& GetDrawMode() const { return m_drawMode; }
    bool GetLoadedFlag() const { return m_loaded; }
    virtual void SetLoadedFlag(bool loaded) { m_loaded = loaded; }

private:
    Status FlipEach(FlipAxes axes, HDC first, HDC second);
    Status PrepareNext(FlipAxes axes);

    std::vector<std::unique_ptr<CMoxGraphic>> m_cels;
    CMoxStage* m_stage = nullptr;
    CelKind m_celKind{};
    DrawMode m_drawMode;
    bool m_loaded = false;
    int m_preparedCount = 0;
};
