#include "toolkit/blit/blit_plan.h"

#include <cstdlib>

namespace {

// Wide enough for the distance between any two coordinates.
struct Extent {
    std::int64_t start;
    std::int64_t end;

    std::int64_t Length() const { return end - start; }
};

Extent ColumnsOf(const RECT& rect) {
    return {rect.left, rect.right};
}

Extent RowsOf(const RECT& rect, const RECT& bitmap) {
    return {std::int64_t{bitmap.bottom} - rect.bottom, std::int64_t{bitmap.bottom} - rect.top};
}

RECT WholeImage(const BITMAPINFOHEADER& header) {
    return {0, 0, header.biWidth, std::abs(header.biHeight)};
}

std::int64_t Percent(Extent to, Extent from) {
    return to.Length() == from.Length() ? 100 : to.Length() * 100 / from.Length();
}

// Half has a rule of its own only in both directions at once, and a double only beside another
// double or an unchanged size.
Scaling ScalingOf(std::int64_t percent, std::int64_t percentAcross) {
    if (percent == 100)
        return Scaling::Same;
    if (percent == 50 && percentAcross == 50)
        return Scaling::Half;
    if (percent == 200 && (percentAcross == 100 || percentAcross == 200))
        return Scaling::Double;
    return Scaling::Stretch;
}

BlitAxis PlanAxis(std::int64_t percent, std::int64_t percentAcross, Extent to, Extent writable,
                  Extent from, std::int64_t sourceSize) {
    BlitAxis axis{ScalingOf(percent, percentAcross), percent, to.start, from.start};
    const std::int64_t supply =
        std::max<std::int64_t>(std::min(from.end, sourceSize) - from.start, 0);
    const std::int64_t missing = std::clamp<std::int64_t>(-from.start, 0, supply);
    axis.firstStep = std::max(axis.StepsFrom(missing), writable.start - to.start);
    axis.endStep = std::min({axis.StepsFrom(supply), to.Length(), writable.end - to.start});
    return axis;
}

}  // namespace

std::int64_t BlitAxis::StepsFrom(std::int64_t sourcePixels) const {
    if (scaling == Scaling::Same)
        return sourcePixels;
    return scaling == Scaling::Half ? (sourcePixels + 1) / 2 : sourcePixels * percent / 100;
}

BlitPlan PlanBlit(const BlitTarget& target, const RECT& to, const BlitSource& source,
                  const RECT& from) {
    if (IsEmpty(to) || IsEmpty(from))
        return {};

    const RECT targetImage = WholeImage(target.header);
    const RECT sourceImage = WholeImage(source.header);
    const RECT writable = Intersection(targetImage, target.clip);
    const Extent toColumns = ColumnsOf(to);
    const Extent fromColumns = ColumnsOf(from);
    const Extent toRows = RowsOf(to, targetImage);
    const Extent fromRows = RowsOf(from, sourceImage);
    const std::int64_t percentX = Percent(toColumns, fromColumns);
    const std::int64_t percentY = Percent(toRows, fromRows);
    return {PlanAxis(percentX, percentY, toColumns, ColumnsOf(writable), fromColumns,
                     sourceImage.right),
            PlanAxis(percentY, percentX, toRows, RowsOf(writable, targetImage), fromRows,
                     sourceImage.bottom)};
}
