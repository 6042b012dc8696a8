#include "framework/host/page_layers.h"

#include <algorithm>
#include <utility>

#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/host/throw_status.h"
#include "platform/win32/scopes.h"
#include "toolkit/core/port.h"
#include "toolkit/graphics/canvas.h"

namespace {

std::unique_ptr<CMoxCanvas> MakeLayer(const RECT& bounds) {
    std::unique_ptr<CMoxCanvas> canvas;
    ThrowIfFailed(GetMoxApp().GetMedia().GetStage()->CreateDefaultCanvas(bounds, canvas));
    return canvas;
}

// Rectangles that overlap become one. Others stay apart, since much may lie between them.
void AddDirty(std::vector<RECT>& dirty, RECT rect) {
    // Each rectangle costs a walk through all the parts.
    constexpr std::size_t kMostRectangles = 8;
    const auto joins = [&](const RECT& other) {
        return dirty.size() >= kMostRectangles || !IsEmpty(Intersection(rect, other));
    };
    for (auto other = std::ranges::find_if(dirty, joins); other != dirty.end();
         other = std::ranges::find_if(dirty, joins)) {
        rect = Union(rect, *other);
        dirty.erase(other);
    }
    dirty.push_back(rect);
}

}  // namespace

PageLayers::PageLayers(const RECT& bounds)
    : m_composite(MakeLayer(bounds)), m_background(MakeLayer(bounds)), m_work(MakeLayer(bounds)) {
    m_composite->FillPortRect(nullptr, BLACKNESS);
    m_background->FillPortRect(nullptr, BLACKNESS);
}

PageLayers::~PageLayers() = default;

void PageLayers::Invalidate(const RECT& rect, Layers layers) {
    const RECT inside = Intersection(rect, m_composite->GetRect());
    if (IsEmpty(inside))
        return;
    AddDirty(m_compositeDirty, inside);
    if (layers == Layers::WithBackground)
        AddDirty(m_backgroundDirty, inside);
}

void PageLayers::Paint(CMoxPart& page, HDC dc, const RECT& rect) {
    // What a part invalidates while it draws stays dirty for the next paint.
    const std::vector<RECT> backgroundDirty = std::exchange(m_backgroundDirty, {});
    const std::vector<RECT> compositeDirty = std::exchange(m_compositeDirty, {});
    for (const RECT& dirty : backgroundDirty)
        RefreshBackground(page, dirty);
    for (const RECT& dirty : compositeDirty)
        RefreshComposite(page, dirty);

    const PaletteSelection palette{dc, GetMoxApp().GetMedia().GetHPalette()};
    palette.Realize();
    CMoxPort screen{dc, PortFlags::RealizePalette};
    const PortScope current{screen};
    m_composite->CopyToCurrentPort(rect, rect);
}

void PageLayers::RefreshBackground(CMoxPart& page, const RECT& rect) {
    m_background->FillPortRect(&rect, BLACKNESS);
    page.DrawBackgroundTree(*m_background, rect);
}

void PageLayers::RefreshComposite(CMoxPart& page, const RECT& rect) {
    {
        const DrawingScope drawing{*m_composite};
        m_background->CopyToCurrentPort(rect, rect);
    }
    page.DrawTree(*m_composite, rect);
}
