#include "tests/e2e/catalog/sights.h"

#include <filesystem>
#include <stdexcept>

#include "platform/win32/handles.h"
#include "platform/win32/scopes.h"
#include "tests/support/files.h"

namespace {

Picture PixelsOf(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    Picture picture{{description.bmWidth, description.bmHeight}, {}};
    picture.pixels.resize(picture.size.cx * picture.size.cy);

    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof info.bmiHeader, picture.size.cx, -picture.size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(WindowDC{}.get(), bitmap, 0, picture.size.cy, picture.pixels.data(), &info,
              DIB_RGB_COLORS);
    for (COLORREF& pixel : picture.pixels)
        pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
    return picture;
}

Picture ReadPicture(const std::string& path) {
    const UniqueBitmap bitmap{static_cast<HBITMAP>(LoadImageA(
        nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))};
    if (!bitmap)
        throw std::runtime_error{"There is no picture in " + path};
    return PixelsOf(bitmap.get());
}

std::string CelPath(const std::string& name) {
    return SourcePath("catalog/res/bitmaps/" + name + ".bmp");
}

bool MatchesAt(const Picture& picture, const Screenshot& shot, POINT corner) {
    const COLORREF* pixel = picture.pixels.data();
    for (int y = 0; y < picture.size.cy; ++y) {
        for (int x = 0; x < picture.size.cx; ++x, ++pixel) {
            if (*pixel != CLR_INVALID && *pixel != shot.At({corner.x + x, corner.y + y}))
                return false;
        }
    }
    return true;
}

}  // namespace

bool Sight::IsIn(const Screenshot& shot) const {
    for (int y = 0; y + picture.size.cy <= shot.Size().cy; ++y) {
        for (int x = 0; x + picture.size.cx <= shot.Size().cx; ++x) {
            if (MatchesAt(picture, shot, {x, y}))
                return true;
        }
    }
    return false;
}

Sight PictureIn(const RECT& area, const std::string& path) {
    const Picture picture = ReadPicture(path);
    const POINT corner{area.left + RectWidth(area) / 2 - picture.size.cx / 2,
                       area.top + RectHeight(area) / 2 - picture.size.cy / 2};
    return {path, picture, RectAt(corner, picture.size)};
}

Sight CelAt(POINT corner, const std::string& name) {
    Picture picture = ReadPicture(CelPath(name));
    if (const std::string path = CelPath(name + "_mask"); std::filesystem::exists(path)) {
        const Picture mask = ReadPicture(path);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            if (mask.pixels.at(i) == kWhite)
                picture.pixels[i] = CLR_INVALID;
        }
    }
    return {name, picture, RectAt(corner, picture.size)};
}

Sight BackgroundIn(const RECT& area) {
    static const Picture background = ReadPicture(CelPath("background"));
    Picture part{RectSize(area), {}};
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = background.pixels.begin() + y * background.size.cx;
        part.pixels.insert(part.pixels.end(), row + area.left, row + area.right);
    }
    return {"the bare background", part, area};
}

Sight ColorIn(const RECT& area, COLORREF color) {
    const SIZE size = RectSize(area);
    return {"colour " + std::to_string(color), {size, std::vector(size.cx * size.cy, color)}, area};
}

Sight TextIn(const RECT& area, const std::string& text, int height, int weight, COLORREF paper) {
    const UniqueFont font{CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                      DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Arial")};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const Selection selectedFont{dc.get(), font.get()};
    const int length = static_cast<int>(text.size());
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text.c_str(), length, &size);

    const UniqueBitmap bitmap{CreateCompatibleBitmap(WindowDC{}.get(), size.cx, size.cy)};
    {
        const Selection selectedBitmap{dc.get(), bitmap.get()};
        const RECT all = RectAt({}, size);
        SetBkColor(dc.get(), paper);
        ExtTextOutA(dc.get(), 0, 0, ETO_OPAQUE, &all, text.c_str(), length, nullptr);
    }
    return {'"' + text + '"', PixelsOf(bitmap.get()), area};
}
