// Works out, once for a whole blit, which pixels are written and where each comes from.
#pragma once

#include "toolkit/blit/surfaces.h"

enum class Scaling { Same, Half, Double, Stretch };

// One direction of a blit: columns from the left, or rows from the bottom. A step is one pixel of
// the target in that direction, counted from the edge of the target's rectangle.
struct BlitAxis {
    Scaling scaling = Scaling::Same;
    std::int64_t percent = 100;
    std::int64_t targetStart = 0;
    std::int64_t sourceStart = 0;

    // The steps that stay inside both bitmaps, both rectangles and the clip.
    std::int64_t firstStep = 0;
    std::int64_t endStep = 0;

    std::ptrdiff_t Target(std::int64_t step) const {
        return static_cast<std::ptrdiff_t>(targetStart + step);
    }

    std::ptrdiff_t Source(std::int64_t step) const {
        return static_cast<std::ptrdiff_t>(sourceStart + SourceOffset(step));
    }

    // How many steps that many source pixels make.
    std::int64_t StepsFrom(std::int64_t sourcePixels) const;

private:
    // In a stretch each source pixel earns `percent` and each step costs 100, so a step takes the
    // pixel with which it is paid for.
    std::int64_t SourceOffset(std::int64_t step) const {
        if (scaling == Scaling::Same)
            return step;
        if (scaling == Scaling::Stretch)
            return ((step + 1) * 100 - 1) / percent;
        return scaling == Scaling::Half ? step * 2 : step / 2;
    }
};

struct BlitPlan {
    BlitAxis columns;
    BlitAxis rows;

    bool IsEmpty() const {
        return columns.firstStep >= columns.endStep || rows.firstStep >= rows.endStep;
    }
};

// Both bitmaps must hold their rows.
BlitPlan PlanBlit(const BlitTarget& target, const RECT& to, const BlitSource& source,
                  const RECT& from);
