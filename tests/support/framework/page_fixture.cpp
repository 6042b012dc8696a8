#include "tests/support/framework/page_fixture.h"

#include <algorithm>
#include <utility>

#include "platform/win32/scopes.h"

namespace {

class CommandLogWindow : public CWnd {
public:
    explicit CommandLogWindow(std::vector<UINT>& commands) : commands_(commands) {}

    bool OnCmdMsg(const Command& command) override {
        if (command.code == CN_COMMAND)
            commands_.push_back(command.id);
        return true;
    }

private:
    std::vector<UINT>& commands_;
};

}  // namespace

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

PageFixture::PageFixture() : page(MakePage("Page")) {
    const SIZE size = app.GetArea().size;
    CREATESTRUCTA cs{};
    cs.style = static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    cs.cx = size.cx;
    cs.cy = size.cy;
    auto main = std::make_unique<CommandLogWindow>(commands);
    EXPECT_TRUE(main->CreateEx(cs));
    EXPECT_TRUE(window.Create(size, *main, WS_VISIBLE | WS_CLIPCHILDREN));
    app.SetMainWnd(std::move(main));
    Pump();
}

std::unique_ptr<Probe<CMoxPage>> PageFixture::MakePage(const std::string& name,
                                                       const CMoxFill& fill) {
    auto made = std::make_unique<Probe<CMoxPage>>(CMoxPageInfo{name, fill});
    made->onEvent = [this](const CMoxEventContext& context) {
        if (std::ranges::find(unlogged, context.event) == unlogged.end())
            events.push_back(context.source->GetInfo().name + " " + EventName(context.event));
    };
    return made;
}

void PageFixture::ShowPage() {
    window.SetPage(page.get());
    events.clear();
}

Log PageFixture::TakeEvents() {
    return std::exchange(events, {});
}

void PageFixture::MoveTo(POINT point) {
    pointer_ = point;
    SendMouse(WM_MOUSEMOVE, point);
}

void PageFixture::MoveIfElsewhere(POINT point) {
    if (pointer_ != point)
        MoveTo(point);
}

void PageFixture::Press(POINT point) {
    MoveIfElsewhere(point);
    SendMouse(WM_LBUTTONDOWN, point);
}

void PageFixture::Release(POINT point) {
    MoveIfElsewhere(point);
    SendMouse(WM_LBUTTONUP, point);
}

void PageFixture::Click(POINT point) {
    Press(point);
    Release(point);
}

void PageFixture::DoubleClick(POINT point) {
    Click(point);
    SendMouse(WM_LBUTTONDBLCLK, point);
    Release(point);
}

void PageFixture::SendMouse(UINT message, POINT point) {
    SendMessageA(window.Handle(), message, 0, MAKELPARAM(point.x, point.y));
}

COLORREF PageFixture::PixelAt(POINT point) {
    return PixelsIn(RectAt(point, {1, 1})).front();
}

std::vector<COLORREF> PageFixture::PixelsIn(const RECT& rect) {
    UpdateWindow(window.Handle());
    return WindowPixels(window.Handle(), rect);
}

bool PageFixture::MatchesFullRepaint() {
    const RECT all = RectAt({}, app.GetArea().size);
    const std::vector<COLORREF> before = PixelsIn(all);
    window.InvalidateLayers(nullptr, Layers::WithBackground);
    return PixelsIn(all) == before;
}
