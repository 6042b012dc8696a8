#include "framework/parts/window_part.h"

#include "platform/window/wnd.h"

std::unique_ptr<CMoxPart> CMoxWindowPartInfo::CreatePart() const {
    return std::make_unique<CMoxWindowPart>(*this);
}

HWND CMoxWindowPart::GetControlHandle() const {
    return m_control ? m_control->Handle() : nullptr;
}

RECT CMoxWindowPart::GetControlRect() const {
    const RECT& inner = Info().windowRect;
    return IsEmpty(inner) ? GetAbsoluteRect() : Moved(inner, GetOrigin().x, GetOrigin().y);
}

void CMoxWindowPart::RedrawControl() const {
    if (HWND window = GetControlHandle())
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMoxWindowPart::ShowControl(bool show) const {
    if (HWND window = GetControlHandle())
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
}

bool CMoxWindowPart::CreateWindowControl() {
    return CreateControl(GetControlRect()) && ApplyControlSettings();
}

bool CMoxWindowPart::CreateControl(const RECT& /*rect*/) {
    return true;
}

bool CMoxWindowPart::ApplyControlSettings() {
    HWND window = GetControlHandle();
    if (window && Info().controlId != 0)
        SetWindowLongPtrA(window, GWLP_ID, Info().controlId);
    if (window && Info().font)
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(Info().font), TRUE);
    return true;
}

const MessageMap& CMoxWindowPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxWindowPart::RedrawControl>(PN_BROADCAST, PBC_REPAINT),
            On<&CMoxWindowPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxWindowPart::OnShown>(PN_BROADCAST, PBC_SHOWN),
            On<&CMoxWindowPart::OnHiding>(PN_BROADCAST, PBC_HIDING),
            On<&CMoxWindowPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
            On<&CMoxWindowPart::OnVisible>(PN_NOTIFY, PNF_VISIBLE),
            On<&CMoxWindowPart::OnParentRect>(PN_NOTIFY, PNF_PARENTRECT),
        },
    };
    return map;
}

void CMoxWindowPart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    CreateWindowControl();
}

void CMoxWindowPart::OnShown(CMoxEventContext& /*context*/) {
    if (IsVisible())
        ShowControl(true);
}

void CMoxWindowPart::OnHiding(CMoxEventContext& context) {
    ShowControl(false);
    CMoxPart::OnDeactivate(context);
}

void CMoxWindowPart::OnDeactivate(CMoxEventContext& context) {
    if (m_control)
        m_control->DestroyWindow();
    CMoxPart::OnDeactivate(context);
}

void CMoxWindowPart::OnVisible(CMoxEventContext& context) {
    if (IsSourceOf(context))
        ShowControl(IsVisible());
}

// This comes when the part's own rectangle has changed, as well as for an ancestor's.
void CMoxWindowPart::OnParentRect(CMoxEventContext& context) {
    CMoxPart::OnParentRect(context);
    const RECT rect = GetControlRect();
    if (HWND window = GetControlHandle())
        MoveWindow(window, rect.left, rect.top, RectWidth(rect), RectHeight(rect), TRUE);
}
