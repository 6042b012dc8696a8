#include "engine/sprites/perspective_sprite.h"

#include <algorithm>

#include "toolkit/gdi/bitmaps.h"

CMoxPerspectiveSprite::CMoxPerspectiveSprite(double nearScale, double farScale, int nearPosition,
                                             int farPosition)
    : m_nearScale(nearScale),
      m_farScale(farScale),
      m_nearPosition(nearPosition),
      m_farPosition(farPosition) {
    CMoxPerspectiveSprite::Recompute();
}

SpriteKind CMoxPerspectiveSprite::GetKind() const {
    return GetCelList() ? SpriteKind::Perspective : SpriteKind::Default;
}

void CMoxPerspectiveSprite::MoveBy(int dh, int dv) {
    SetScale(ScaleForPosition(WithinReach(std::int64_t{GetPosition().v} + dv)));
    CMoxSprite::MoveBy(dh, dv);
}

void CMoxPerspectiveSprite::SetScaleRange(double nearScale, double farScale) {
    m_nearScale = nearScale;
    m_farScale = farScale;
    Recompute();
}

void CMoxPerspectiveSprite::SetPositionRange(int nearPosition, int farPosition) {
    m_nearPosition = nearPosition;
    m_farPosition = farPosition;
    Recompute();
}

double CMoxPerspectiveSprite::ScaleForPosition(int v) const {
    if (v >= m_farPosition)
        return m_farScale;
    if (v <= m_nearPosition)
        return m_nearScale;
    if (!m_line)
        return m_farScale;
    const double scale = (v - m_line->intercept) / m_line->slope;
    return scale > m_farScale ? m_farScale : std::max(scale, m_nearScale);
}

void CMoxPerspectiveSprite::Recompute() {
    m_line.reset();
    if (m_farScale == m_nearScale)
        return;
    const double slope =
        (static_cast<double>(m_farPosition) - m_nearPosition) / (m_farScale - m_nearScale);
    m_line = Line{slope, m_nearPosition - m_nearScale * slope};
}

bool CMoxPerspectiveSprite::HitsMask(HBITMAP mask, const RECT& bounds, Point point) const {
    const UniqueBitmap stretched = StretchBitmapCopy(mask, bounds, nullptr);
    return !stretched || CMoxSprite::HitsMask(stretched.get(), bounds, point);
}
