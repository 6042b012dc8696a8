// How the page window goes from one page to the next.
#include <utility>

#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/host/page_layers.h"
#include "framework/host/window.h"
#include "platform/window/wait_cursor.h"
#include "toolkit/graphics/window_canvas.h"

namespace {

// Keeps a flag set, and clears it even when a handler throws.
class RaisedFlag : Pinned {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

void BroadcastTo(const WeakRef<CMoxPage>& page, UINT id) {
    if (page)
        CMoxEvent{PN_BROADCAST, id}.BroadcastEvent(*page);
}

}  // namespace

void CMoxWindow::SetPage(CMoxPage* page) {
    nextPage_ = page;
    while (nextPage_ && !switching_ && !deactivating_)
        ChangePage(*std::exchange(nextPage_, std::nullopt));
}

void CMoxWindow::ChangePage(const WeakRef<CMoxPage>& page) {
    if (page.get() == currentPage_.get())
        return;
    StopSplashTimer();
    const CWaitCursor waiting;

    // A handler of PBC_SHOWN may go back to the page that has not been deactivated yet.
    Deactivate(page);

    const WeakRef<CMoxPage> old = currentPage_;
    SwitchPage(old, page);
    UpdateNow();
    BroadcastTo(page, PBC_SHOWN);
    Deactivate(old);
}

void CMoxWindow::SwitchPage(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page) {
    const RaisedFlag switching{switching_};
    if (page)
        page->hostWindow_ = this;
    BroadcastTo(old, PBC_HIDING);
    BroadcastTo(page, PBC_ACTIVATE);
    ForgetMouse();

    RunEffects(old, page);
    previousPage_ = old;
    currentPage_ = page;
    InvalidateLayers(nullptr, Layers::WithBackground);
}

void CMoxWindow::RunEffects(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page) {
    if (!layers_ || !((old && old->HasEffects()) || (page && page->HasEffects())))
        return;
    CMoxWindowCanvas screen{Handle(), GetMoxApp().GetMedia().GetStage()->GetPalette()};
    const RaisedFlag running{effectRunning_};
    if (old)
        old->HideWithEffect(screen, layers_->GetWorkCanvas());
    if (page)
        page->ShowWithEffect(screen, layers_->GetWorkCanvas());
}

// Does nothing unless the page has been here and has been replaced.
void CMoxWindow::Deactivate(const WeakRef<CMoxPage>& page) {
    if (!page || page->GetHostWindow() != this || page.get() == currentPage_.get())
        return;
    const RaisedFlag deactivating{deactivating_};
    BroadcastTo(page, PBC_DEACTIVATE);
    if (page)
        page->hostWindow_ = nullptr;
}

void CMoxWindow::AbandonPage(const CMoxPage& page) {
    if (&page != currentPage_.get())
        return;
    StopSplashTimer();
    ForgetMouse();
    currentPage_ = nullptr;
    InvalidateLayers(nullptr, Layers::WithBackground);
}
