// The child window that shows one page at a time. It paints the page, hands the mouse to its parts,
// and passes on the commands that leave it. It owns no page, and forgets any that is deleted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/tree/page.h"
#include "platform/win32/handles.h"
#include "platform/window/paint_dc.h"
#include "platform/window/wnd.h"

class PageLayers;

class CMoxWindow : public CWnd, public WeakTarget {
public:
    // Commands go to the owner, or without one to the main window.
    explicit CMoxWindow(CCmdTarget* owner = nullptr);
    ~CMoxWindow() override;

    // The window starts hidden, unless the style says otherwise.
    virtual bool Create(SIZE size, const CWnd& parent, DWORD style = 0, DWORD exStyle = 0);
    // Drops the page and frees the canvases. The window paints no page after that.
    void FreeResources();

    // Null during a switch.
    CMoxPage* GetPage() const { return m_switching ? nullptr : m_currentPage.get(); }
    CMoxPage* GetPreviousPage() const { return m_previousPage.get(); }
    // Null shows no page. Asked for by a handler of PBC_HIDING, PBC_ACTIVATE or PBC_DEACTIVATE, the
    // switch waits for the one that is under way.
    void SetPage(CMoxPage* page);

    // Shows a page until it has been released and its time is over, and then the home page of the
    // active view's document. False when there is no page to show.
    bool StartSplash(CMoxPage* page, int milliseconds);
    void ReleaseSplash() { m_splashHold = false; }
    void StopSplashTimer();
    // False once the splash is over.
    bool SplashTick();

    // Null stands for the whole window.
    void InvalidateLayers(const RECT* rect, Layers layers);
    void UpdateNow();
    // For a change of palette, after which every pixel may be wrong.
    void RepaintAll();
    // The background of the child controls. The window borrows the brush.
    void SetControlBrush(HBRUSH brush) { m_controlBrush = brush; }

    // Animates the page by one step. While ticks are enabled, the ticker calls this.
    void Tick();
    void EnableTick(bool enable);

    void RouteMouse(UINT message, POINT point);
    void CaptureMouse(CMoxPart& part);
    void ReleaseMouse(const CMoxPart& part);
    void CancelCapture();
    CMoxPart* GetCapturePart() const { return m_capturePart.get(); }

    bool OnCmdMsg(const Command& command) override;
    // Routes the mouse messages of child windows too, once the child has had them.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCTA& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnDraw(const CPaintDC& dc);

private:
    friend class CMoxPage;

    int OnCreate(CREATESTRUCTA& cs);
    void OnDestroy();
    void OnActivateApp(bool active);
    void OnPaint();
    bool OnEraseBkgnd(HDC dc);
    HBRUSH OnCtlColor(HDC dc);
    void OnSplashEnd() { m_splashDeadline.reset(); }

    void ChangePage(const WeakRef<CMoxPage>& page);
    void SwitchPage(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page);
    void RunEffects(const WeakRef<CMoxPage>& old, const WeakRef<CMoxPage>& page);
    void Deactivate(const WeakRef<CMoxPage>& page);
    void AbandonPage(const CMoxPage& page);
    void ForgetMouse();

    CCmdTarget* m_owner;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    RECT m_clientRect{};
    UniqueBrush m_backgroundBrush;
    HBRUSH m_controlBrush = nullptr;
    std::unique_ptr<PageLayers> m_layers;
    // What the window has been told to repaint since its last paint.
    std::vector<RECT> m_unpainted;

    WeakRef<CMoxPage> m_currentPage;
    WeakRef<CMoxPage> m_previousPage;
    std::optional<WeakRef<CMoxPage>> m_nextPage;
    bool m_switching = false;
    bool m_deactivating = false;
    bool m_effectRunning = false;

    WeakRef<CMoxPart> m_hoverPart;
    WeakRef<CMoxPart> m_capturePart;

    std::unique_ptr<CmfxTimer> m_tickTimer;
    std::unique_ptr<CmfxTimer> m_splashTimer;
    bool m_splashHold = false;
    std::optional<std::uint32_t> m_splashDeadline;
};
