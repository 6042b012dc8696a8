#include "tests/support/toolkit/pictures.h"

#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/bitmaps.h"

namespace {

constexpr std::string_view kLetters = "KWRGBY";
const Colors kLetterColors = {{0, 0, 0},   {255, 255, 255}, {255, 0, 0},
                              {0, 255, 0}, {0, 0, 255},     {255, 255, 0}};

COLORREF ColorOfLetter(char letter) {
    const ColorEntry color = kLetterColors.at(kLetters.find(letter));
    return RGB(color.red, color.green, color.blue);
}

char LetterOfColor(COLORREF color) {
    const auto found = std::ranges::find(kLetters, color, ColorOfLetter);
    return found != kLetters.end() ? *found : '?';
}

SIZE SizeOf(const Picture& picture) {
    return {static_cast<LONG>(picture.front().size()), static_cast<LONG>(picture.size())};
}

UniqueBitmap Painted(UniqueBitmap bitmap, const Picture& picture) {
    const BitmapDC dc{bitmap.get()};
    for (int y = 0; y < SizeOf(picture).cy; ++y) {
        for (int x = 0; x < SizeOf(picture).cx; ++x)
            SetPixel(dc.get(), x, y, ColorOfLetter(picture[y].at(x)));
    }
    return bitmap;
}

}  // namespace

TestDib DibOf(const Picture& picture) {
    Pixels pixels;
    for (const std::string& row : picture) {
        pixels.emplace_back();
        for (const char letter : row)
            pixels.back().push_back(kLetters.find(letter));
    }
    return {.pixels = pixels, .colors = kLetterColors};
}

UniqueBitmap BitmapOf(const Picture& picture) {
    const auto [width, height] = SizeOf(picture);
    return Painted(UniqueBitmap{CreateCompatibleBitmap(WindowDC{}.get(), width, height)}, picture);
}

UniqueBitmap MaskOf(const Picture& picture) {
    const auto [width, height] = SizeOf(picture);
    return Painted(UniqueBitmap{CreateBitmap(width, height, 1, 1, nullptr)}, picture);
}

Picture PictureOf(HBITMAP bitmap) {
    return PictureOf(BitmapDC{bitmap}.get(), BitmapRect(bitmap));
}

Picture PictureOf(HDC dc, const RECT& rect) {
    Picture picture;
    for (int y = rect.top; y < rect.bottom; ++y) {
        picture.emplace_back();
        for (int x = rect.left; x < rect.right; ++x)
            picture.back() += LetterOfColor(GetPixel(dc, x, y));
    }
    return picture;
}
