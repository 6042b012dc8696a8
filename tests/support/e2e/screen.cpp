#include "tests/support/e2e/screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/host.h"

namespace {

// An XWD file: a header of big-endian 32-bit fields, a colour map, and the rows from the top down.
class XwdFile {
public:
    XwdFile() : m_bytes(ReadBytes(Path())) {
        for (std::size_t i = 0; i < Field(kColourCount); ++i) {
            // A pixel value, then 16 bits each of red, green and blue.
            const std::size_t entry = Field(kHeaderSize) + i * kColourSize;
            m_palette.at(i) =
                RGB(m_bytes.at(entry + 4), m_bytes.at(entry + 6), m_bytes.at(entry + 8));
        }
    }

    RECT Bounds() const {
        return {0, 0, static_cast<LONG>(Field(kWidth)), static_cast<LONG>(Field(kHeight))};
    }

    void AppendRow(int y, int left, int right, std::vector<COLORREF>& pixels) const {
        const std::size_t size = Field(kBitsPerPixel) / 8;
        const std::size_t row =
            Field(kHeaderSize) + Field(kColourCount) * kColourSize + y * Field(kBytesPerRow);
        for (int x = left; x < right; ++x) {
            const std::uint8_t* pixel = &m_bytes.at(row + x * size);
            pixels.push_back(size == 1 ? m_palette[*pixel] : RGB(pixel[2], pixel[1], pixel[0]));
        }
    }

private:
    enum FieldIndex {
        kHeaderSize = 0,
        kWidth = 4,
        kHeight = 5,
        kBitsPerPixel = 11,
        kBytesPerRow = 12,
        kColourCount = 19,
    };
    static constexpr std::size_t kColourSize = 12;

    static std::string Path() {
        const char* hostPath = std::getenv("SCREEN_FILE");
        if (!hostPath)
            throw std::runtime_error{"The screen can be read only under scripts/headless"};
        return std::string{"Z:"} + hostPath;
    }

    std::size_t Field(FieldIndex index) const {
        std::size_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | m_bytes.at(index * 4 + i);
        return value;
    }

    Bytes m_bytes;
    std::array<COLORREF, 256> m_palette{};
};

}  // namespace

Screenshot::Screenshot(const RECT& area) {
    const XwdFile screen;
    const RECT shown = Intersection(area, screen.Bounds());
    m_size = RectSize(shown);
    for (int y = shown.top; y < shown.bottom; ++y)
        screen.AppendRow(y, shown.left, shown.right, m_pixels);
}

int Screenshot::Count(COLORREF colour) const {
    return static_cast<int>(std::ranges::count(m_pixels, colour));
}

COLORREF ScreenPixel(POINT point) {
    return Screenshot{RectAt(point, {1, 1})}.At({0, 0});
}

void SaveScreen(const std::string& hostPath) {
    RunOnHost("convert \"xwd:$SCREEN_FILE\" '" + hostPath + "'");
}
