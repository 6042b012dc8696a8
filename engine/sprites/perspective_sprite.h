// A sprite whose scale follows its vertical position, so that a figure shrinks as it walks up the
// screen and grows as it walks down.
#pragma once

#include <optional>

#include "engine/sprites/sprite.h"

// The near position is the smaller. The scale changes evenly from there to the far position only
// when the far scale is the larger; otherwise it is the far scale all the way between them.
class CMoxPerspectiveSprite : public CMoxSprite {
public:
    CMoxPerspectiveSprite() = default;
    CMoxPerspectiveSprite(double nearScale, double farScale, int nearPosition, int farPosition);

    SpriteKind GetKind() const override;
    void MoveBy(int dh, int dv) override;

    virtual void SetScaleRange(double nearScale, double farScale);
    virtual void SetPositionRange(int nearPosition, int farPosition);
    virtual double ScaleForPosition(int v) const;
    virtual void Recompute();

protected:
    bool HitsMask(HBITMAP mask, const RECT& bounds, Point point) const override;

private:
    // v = slope * scale + intercept
    struct Line {
        double slope;
        double intercept;
    };

    double m_nearScale = 1.0;
    double m_farScale = 1.0;
    int m_nearPosition = 0;
    int m_farPosition = 0;
    std::optional<Line> m_line;
};
