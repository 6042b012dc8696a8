#include "toolkit/gdi/rects.h"

namespace {

RECT ScaledToFit(const RECT& source, const RECT& area) {
    const double width = RectWidth(source);
    const double height = RectHeight(source);
    const double scale = std::min(RectWidth(area) / width, RectHeight(area) / height);
    return {0, 0, static_cast<LONG>(width * scale), static_cast<LONG>(height * scale)};
}

}  // namespace

void FitRect(FitMode mode, const RECT& source, const RECT& area, RECT& out) {
    if (IsEmpty(source) || IsEmpty(area))
        return;
    switch (mode) {
    case FitMode::Center:
        CenterRectInRect(area, source, out);
        break;
    case FitMode::Scale:
        CenterRectInRect(area, ScaledToFit(source, area), out);
        break;
    case FitMode::Stretch:
        out = area;
        break;
    }
}
