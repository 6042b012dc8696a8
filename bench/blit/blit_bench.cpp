// The software blitters on a 640 x 480 8-bit target, as multiples of a memcpy of as many bytes,
// with GDI doing the same work beside them.
#include <cstdlib>
#include <cstring>

#include "bench/support/report.h"
#include "toolkit/blit/blitter.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/graphics/dib_section.h"

namespace {

constexpr RECT kScreen{0, 0, 640, 480};
constexpr int kKey = 255;
constexpr COLORREF kKeyColour = RGB(kKey, kKey, kKey);

// A DIB section in shades of grey, which both the blitters and GDI can reach.
class Surface {
public:
    Surface() : m_dc(Create(m_section)) { SetStretchBltMode(m_dc.get(), COLORONCOLOR); }

    HDC DC() const { return m_dc.get(); }
    ByteSpan Bits() const { return m_section.Bits(); }
    BlitSource AsSource() { return {m_section.Info()->bmiHeader, Bits()}; }
    BlitTarget AsTarget() { return {m_section.Info()->bmiHeader, Bits()}; }

private:
    static HBITMAP Create(DibSection& section) {
        DibInfo info;
        DibInitHeader(info.header, kScreen.right, kScreen.bottom, 8);
        for (BYTE grey = 0; RGBQUAD & colour : info.colors) {
            colour = {grey, grey, grey, 0};
            ++grey;
        }
        if (Failed(section.Create(info)))
            std::abort();
        return section.Handle();
    }

    DibSection m_section;
    BitmapDC m_dc;
};

// A sheet of round sprites that leave about half of it transparent.
void PaintSprites(ByteSpan bits) {
    constexpr int kCell = 40;
    constexpr int kRadius = 16;
    for (int y = 0; y < kScreen.bottom; ++y) {
        for (int x = 0; x < kScreen.right; ++x) {
            const int dx = x % kCell - kCell / 2;
            const int dy = y % kCell - kCell / 2;
            const bool inside = dx * dx + dy * dy < kRadius * kRadius;
            bits[y * kScreen.right + x] = inside ? (x + 3 * y) % kKey : kKey;
        }
    }
}

class BlitBench {
public:
    BlitBench() { PaintSprites(m_source.Bits()); }

    int Run() {
        Compare("blit.copy", 1.3, kScreen, kNoKey, "BitBlt", [this] {
            BitBlt(m_target.DC(), 0, 0, kScreen.right, kScreen.bottom, m_source.DC(), 0, 0,
                   SRCCOPY);
        });
        Compare("blit.keyed", 3, kScreen, kKey, "TransparentBlt", [this] {
            TransparentBlt(m_target.DC(), 0, 0, kScreen.right, kScreen.bottom, m_source.DC(), 0, 0,
                           kScreen.right, kScreen.bottom, kKeyColour);
        });
        CompareScaled("blit.double", 8, 200);
        CompareScaled("blit.stretch", 20, 150);
        return m_report.ExitCode();
    }

private:
    void CompareScaled(const char* name, double atMost, int percent) {
        const RECT from{0, 0, kScreen.right * 100 / percent, kScreen.bottom * 100 / percent};
        Compare(name, atMost, from, kNoKey, "StretchBlt",
                [&] { StretchRect(m_target.DC(), kScreen, m_source.DC(), from, SRCCOPY); });
    }

    void Compare(const char* name, double atMost, const RECT& from, int key,
                 const std::string& gdiName, const Work& gdi) {
        const Work blit = [&] {
            BlitDib(m_target.AsTarget(), kScreen, m_source.AsSource(), from, key);
        };
        const Work copy = [this] {
            std::memcpy(m_target.Bits().data(), m_source.Bits().data(), m_source.Bits().size());
        };
        const Work flushedGdi = [&] {
            gdi();
            GdiFlush();
        };
        m_report.Require(FillsHalf(blit), std::string{name} + " draws");
        const std::vector<Seconds> times = Measure({copy, blit, flushedGdi});
        m_report.Row(name, times[1] / times[0], atMost,
                     TimeText(times[1]) + "; " + gdiName + " " + RatioText(times[2] / times[0]));
    }

    // Whether the sprites come to cover about half of a target that was all transparent.
    bool FillsHalf(const Work& blit) {
        std::ranges::fill(m_target.Bits(), kKey);
        blit();
        const auto share =
            std::ranges::count(m_target.Bits(), kKey) * 100 / std::ssize(m_target.Bits());
        return share > 45 && share < 55;
    }

    Surface m_source;
    Surface m_target;
    Report m_report;
};

}  // namespace

int main() {
    return BlitBench{}.Run();
}
