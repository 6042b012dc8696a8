#include "framework/host/page_layers.h"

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

}  // namespace

PageLayers::PageLayers(const RECT& bounds)
    : composite_(MakeLayer(bounds)), background_(MakeLayer(bounds)), work_(MakeLayer(bounds)) {
    composite_->FillPortRect(nullptr, BLACKNESS);
    background_->FillPortRect(nullptr, BLACKNESS);
}

PageLayers::~PageLayers() = default;

void PageLayers::Invalidate(const RECT& rect, Layers layers) {
    const RECT inside = Intersection(rect, composite_->GetRect());
    compositeDirty_ = Union(compositeDirty_, inside);
    if (layers == Layers::WithBackground)
        backgroundDirty_ = Union(backgroundDirty_, inside);
}

void PageLayers::Paint(CMoxPart& page, HDC dc, const RECT& rect) {
    // What a part invalidates while it draws stays dirty for the next paint.
    const RECT backgroundDirty = std::exchange(backgroundDirty_, {});
    const RECT compositeDirty = std::exchange(compositeDirty_, {});
    if (!IsEmpty(backgroundDirty))
        RefreshBackground(page, backgroundDirty);
    if (!IsEmpty(compositeDirty))
        RefreshComposite(page, compositeDirty);

    const PaletteSelection palette{dc, GetMoxApp().GetMedia().GetHPalette()};
    palette.Realize();
    CMoxPort screen{dc, PortFlags::RealizePalette};
    const PortScope current{screen};
    composite_->CopyToCurrentPort(rect, rect);
}

void PageLayers::RefreshBackground(CMoxPart& page, const RECT& rect) {
    background_->FillPortRect(&rect, BLACKNESS);
    page.DrawBackgroundTree(*background_, rect);
}

void PageLayers::RefreshComposite(CMoxPart& page, const RECT& rect) {
    {
        const DrawingScope drawing{*composite_};
        background_->CopyToCurrentPort(rect, rect);
    }
    page.DrawTree(*composite_, rect);
}
