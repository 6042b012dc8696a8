// How the page window goes from one page to the next.
#include <utility>

#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/host/page_layers.h"
#include "framework/host/window.h"
#include "platform/window/wait_cursor.h"
#include "toolkit/graphics/window_canvas.h"
#include "toolkit/sound/sound_manager.h"

namespace {

// Keeps a flag set, and clears it even when a handler throws.
class RaisedFlag : Pinned {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

void BroadcastTo(const WeakRef<CMoxPage>& page, UINT id) {
    if (page)
        CMoxEvent{PN_BROADCAST, id}.BroadcastEvent(*page);
}

}  // namespace

void CMoxWindow::SetPage(CMoxPage* page) {
    m_nextPage = page;
    while (m_nextPage && !m_switching && !m_deactivating)
        ChangePage(*std::exchange(m_nextPage, std::nullopt));
}

void CMoxWindow::ChangePage(const WeakRef<CMoxPage>& page) {
    if (page.get() == m_currentPage.get())
        return;
    StopSplashTimer();
    const CWaitCursor waiting;

    // A handler of PBC_SHOWN may go back to the page that has not been deactivated yet.
    Deactivate(page);

    const WeakRef<CMoxPage> old = m_currentPage;
    SwitchPage(old, page);
    UpdateNow();
    // Asking for the sound device would have slowed the drawing.
    if (CMoxSoundManager* sound = GetMoxApp().GetMedia().GetSoundManager())
        sound->ProbeInBackground();
    BroadcastTo(page, PBC_SHOWN);
    Deactivate(old);
}

void CMoxWindow::SwitchPage(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page) {
    const RaisedFlag switching{m_switching};
    if (page)
        page->m_hostWindow = this;
    BroadcastTo(old, PBC_HIDING);
    BroadcastTo(page, PBC_ACTIVATE);
    ForgetMouse();

    RunEffects(old, page);
    m_previousPage = old;
    m_currentPage = page;
    InvalidateLayers(nullptr, Layers::WithBackground);
}

void CMoxWindow::RunEffects(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page) {
    if (!m_layers || !((old && old->HasEffects()) || (page && page->HasEffects())))
        return;
    CMoxWindowCanvas screen{Handle(), GetMoxApp().GetMedia().GetStage()->GetPalette()};
    const RaisedFlag running{m_effectRunning};
    if (old)
        old->HideWithEffect(screen, m_layers->GetWorkCanvas());
    if (page)
        page->ShowWithEffect(screen, m_layers->GetWorkCanvas());
}

// Does nothing unless the page has been here and has been replaced.
void CMoxWindow::Deactivate(const WeakRef<CMoxPage>& page) {
    if (!page || page->GetHostWindow() != this || page.get() == m_currentPage.get())
        return;
    const RaisedFlag deactivating{m_deactivating};
    BroadcastTo(page, PBC_DEACTIVATE);
    if (page)
        page->m_hostWindow = nullptr;
}

void CMoxWindow::AbandonPage(const CMoxPage& page) {
    if (&page != m_currentPage.get())
        return;
    StopSplashTimer();
    ForgetMouse();
    m_currentPage = nullptr;
    InvalidateLayers(nullptr, Layers::WithBackground);
}
