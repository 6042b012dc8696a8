#include "toolkit/graphics/seed_fill.h"

#include <vector>

#include "platform/win32/scopes.h"
#include "toolkit/graphics/bit_rows.h"
#include "toolkit/graphics/mask_bits.h"

namespace {

// Fills row by row. A set bit of the map is a pixel of the area's colour that is not yet filled.
class SeedFiller {
public:
    SeedFiller(const MaskBits& map, const RECT& bounds, HDC mask)
        : m_map(map), m_bounds(bounds), m_mask(mask) {
        m_pending.reserve(kMaxSegments);
    }

    RECT Fill(int x, int y) {
        m_box = {x, y, x + 2, y + 2};
        Push({y + 1, x, x, +1});
        Push({y, x, x, -1});
        while (!m_pending.empty()) {
            const Segment segment = m_pending.back();
            m_pending.pop_back();
            FillRunsOn(segment);
        }
        return m_box;
    }

private:
    static constexpr std::size_t kMaxSegments = 4000;

    // Columns of row y, both ends included, that touch filled pixels of the row y - dy.
    struct Segment {
        int y;
        int left;
        int right;
        int dy;
    };

    void Push(const Segment& segment) {
        if (m_pending.size() < kMaxSegments && segment.y >= m_bounds.top &&
            segment.y < m_bounds.bottom)
            m_pending.push_back(segment);
    }

    // Where a run reaches beyond the segment, the fill may turn back round a corner.
    void FillRunsOn(const Segment& segment) {
        const auto [y, left, right, dy] = segment;
        int start = FillLeft(left, y) + 1;
        if (start < left)
            Push({y - dy, start, left - 1, -dy});

        int x = left + 1;
        if (start > left)
            start = x = NextInside(x, right, y);
        while (start <= right) {
            x = FillRight(x, y);
            Push({y + dy, start, x - 1, dy});
            if (x - 1 > right)
                Push({y - dy, right + 1, x - 1, -dy});
            start = x = NextInside(x + 1, right, y);
        }
    }

    int NextInside(int x, int end, int y) const {
        return x > end ? x : EndOfRun(m_map.Row(y), x, end, ScanDirection::Right, false);
    }

    // These two return the column at which they stopped.
    int FillLeft(int x, int y) {
        int stop = x;
        if (ScanLeftWhileSet(m_map.Row(y), x, m_bounds.left, true, stop))
            Paint(x, stop, y);
        return stop;
    }

    int FillRight(int x, int y) {
        int stop = x;
        if (x < m_bounds.right &&
            ScanRightWhileSet(m_map.Row(y), x, m_bounds.right - 1, true, stop))
            Paint(x, stop, y);
        return stop;
    }

    void Paint(int x, int stop, int y) {
        MoveToEx(m_mask, x, y, nullptr);
        LineTo(m_mask, stop, y);
        m_box = Union(m_box, {stop, y, stop + 1, y + 1});
    }

    const MaskBits& m_map;
    RECT m_bounds;
    HDC m_mask;
    RECT m_box{};
    std::vector<Segment> m_pending;
};

// A copy to a monochrome bitmap turns the background colour white, and all others black.
void MarkColour(HDC source, COLORREF colour, const RECT& bounds, HDC mask) {
    const BkColorScope background{
        source, PALETTERGB(GetRValue(colour), GetGValue(colour), GetBValue(colour))};
    BitBlt(mask, bounds.left, bounds.top, RectWidth(bounds), RectHeight(bounds), source,
           bounds.left, bounds.top, SRCCOPY);
}

}  // namespace

bool SeedFillMask(HDC source, int x, int y, const RECT& bounds, HDC mask, RECT& box) {
    if (!Contains(bounds, {x, y}))
        return false;
    box = {};
    MarkColour(source, GetPixel(source, x, y), bounds, mask);
    const std::optional<MaskBits> map =
        MaskBits::Read(static_cast<HBITMAP>(GetCurrentObject(mask, OBJ_BITMAP)));
    if (!map || Intersection(bounds, map->Layout().rect) != bounds)
        return false;

    const RECT& whole = map->Layout().rect;
    PatBlt(mask, 0, 0, whole.right, whole.bottom, WHITENESS);
    box = SeedFiller{*map, bounds, mask}.Fill(x, y);
    return true;
}
