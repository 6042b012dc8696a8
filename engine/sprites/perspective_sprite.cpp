#include "engine/sprites/perspective_sprite.h"

#include <algorithm>

#include "toolkit/gdi/bitmaps.h"

CMoxPerspectiveSprite::CMoxPerspectiveSprite(double nearScale, double farScale, int nearPosition,
                                             int farPosition)
    : nearScale_(nearScale),
      farScale_(farScale),
      nearPosition_(nearPosition),
      farPosition_(farPosition) {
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
    nearScale_ = nearScale;
    farScale_ = farScale;
    Recompute();
}

void CMoxPerspectiveSprite::SetPositionRange(int nearPosition, int farPosition) {
    nearPosition_ = nearPosition;
    farPosition_ = farPosition;
    Recompute();
}

double CMoxPerspectiveSprite::ScaleForPosition(int v) const {
    if (v >= farPosition_)
        return farScale_;
    if (v <= nearPosition_)
        return nearScale_;
    if (!line_)
        return farScale_;
    const double scale = (v - line_->intercept) / line_->slope;
    return scale > farScale_ ? farScale_ : std::max(scale, nearScale_);
}

void CMoxPerspectiveSprite::Recompute() {
    line_.reset();
    if (farScale_ == nearScale_)
        return;
    const double slope =
        (static_cast<double>(farPosition_) - nearPosition_) / (farScale_ - nearScale_);
    line_ = Line{slope, nearPosition_ - nearScale_ * slope};
}

bool CMoxPerspectiveSprite::HitsMask(HBITMAP mask, const RECT& bounds, Point point) const {
    const UniqueBitmap stretched = StretchBitmapCopy(mask, bounds, nullptr);
    return !stretched || CMoxSprite::HitsMask(stretched.get(), bounds, point);
}
