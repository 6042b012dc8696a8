#include "tests/support/framework/page_driver.h"

#include <algorithm>

#include "framework/host/app.h"
#include "platform/win32/scopes.h"

std::vector<COLORREF> WindowPixels(HWND window, const RECT& rect) {
    const SIZE size = RectSize(rect);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueBitmap copy{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const Selection selected{dc.get(), copy.get()};
    BitBlt(dc.get(), 0, 0, size.cx, size.cy, WindowDC{window}.get(), rect.left, rect.top, SRCCOPY);
    GdiFlush();

    std::vector<COLORREF> pixels(size.cx * size.cy);
    const auto* first = static_cast<const RGBQUAD*>(bits);
    std::transform(first, first + pixels.size(), pixels.begin(),
                   [](RGBQUAD pixel) { return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue); });
    return pixels;
}

void PageDriver::MoveTo(POINT point) {
    m_pointer = point;
    SendMouse(WM_MOUSEMOVE, point);
}

void PageDriver::MoveIfElsewhere(POINT point) {
    if (m_pointer != point)
        MoveTo(point);
}

void PageDriver::Press(POINT point) {
    MoveIfElsewhere(point);
    SendMouse(WM_LBUTTONDOWN, point);
}

void PageDriver::Release(POINT point) {
    MoveIfElsewhere(point);
    SendMouse(WM_LBUTTONUP, point);
}

void PageDriver::Click(POINT point) {
    Press(point);
    Release(point);
}

void PageDriver::DoubleClick(POINT point) {
    Click(point);
    SendMouse(WM_LBUTTONDBLCLK, point);
    Release(point);
}

void PageDriver::SendMouse(UINT message, POINT point) {
    SendMessageA(DrivenWindow().Handle(), message, 0, MAKELPARAM(point.x, point.y));
}

COLORREF PageDriver::PixelAt(POINT point) {
    return PixelsIn(RectAt(point, {1, 1})).front();
}

std::vector<COLORREF> PageDriver::PixelsIn(const RECT& rect) {
    UpdateWindow(DrivenWindow().Handle());
    return WindowPixels(DrivenWindow().Handle(), rect);
}

bool PageDriver::MatchesFullRepaint() {
    const RECT all = RectAt({}, GetMoxApp().GetArea().size);
    const std::vector<COLORREF> before = PixelsIn(all);
    DrivenWindow().InvalidateLayers(nullptr, Layers::WithBackground);
    return PixelsIn(all) == before;
}
