// How a part turns mouse messages into notifications.
#include <utility>

#include "framework/host/app.h"
#include "framework/host/window.h"
#include "framework/support/timer.h"
#include "framework/tree/part.h"

namespace {

class CMoxRepeatTimer : public CmfxTimer {
public:
    explicit CMoxRepeatTimer(CMoxPart& part)
        : CmfxTimer(kPeriodMs, kUnlimited, true), m_part(part) {}

private:
    static constexpr int kPeriodMs = 200;

    bool Fire() override {
        if (m_part.IsButtonDown() && m_part.IsHot())
            CMoxEvent{PN_NOTIFY, PNF_CLICK}.SendEvent(m_part);
        return true;
    }

    CMoxPart& m_part;
};

}  // namespace

void CMoxPart::OnMouse(UINT message, POINT point, bool test) {
    if (m_info->mouseMode < MouseMode::Plain || m_info->mouseMode > MouseMode::Button)
        return;

    switch (message) {
    case WM_MOUSEMOVE:
        TrackMove(point, test && PtInPart(point));
        break;
    case WM_LBUTTONDOWN:
        TrackPress(point);
        break;
    case WM_LBUTTONUP:
        TrackRelease();
        break;
    case WM_LBUTTONDBLCLK:
        if (m_hot || m_info->mouseMode != MouseMode::Button)
            Notify(PNF_DBLCLK);
        break;
    default:
        break;
    }
}

void CMoxPart::TrackMove(POINT point, bool inside) {
    m_mousePoint = point;
    if (NotifyAndSurvive(PNF_MOUSEMOVE))
        SetHot(inside);
}

void CMoxPart::TrackPress(POINT point) {
    const MouseMode mode = m_info->mouseMode;
    CaptureMouse();
    m_buttonDown = true;
    m_pressPoint = point;
    if (!NotifyAndSurvive(PNF_PRESS))
        return;

    if (mode == MouseMode::ClickOnPress) {
        m_buttonDown = false;
        if (NotifyAndSurvive(PNF_RELEASE))
            Notify(PNF_CLICK);
    } else if (mode == MouseMode::AutoRepeat) {
        if (NotifyAndSurvive(PNF_CLICK))
            UpdateRepeatTimer();
    }
}

void CMoxPart::TrackRelease() {
    const MouseMode mode = m_info->mouseMode;
    const bool wasDown = std::exchange(m_buttonDown, false);
    UpdateRepeatTimer();
    if (mode != MouseMode::ClickOnPress && !NotifyAndSurvive(PNF_RELEASE))
        return;
    ReleaseMouse();
    if (mode == MouseMode::Button && wasDown && m_hot)
        Notify(PNF_CLICK);
}

void CMoxPart::UpdateRepeatTimer() {
    m_repeatTimer.reset();
    if (!m_buttonDown || m_info->mouseMode != MouseMode::AutoRepeat)
        return;
    m_repeatTimer = std::make_unique<CMoxRepeatTimer>(*this);
    GetMoxApp().GetTicker().AddTimer(m_repeatTimer.get());
}

void CMoxPart::CaptureMouse() {
    if (CMoxWindow* window = GetPageWindow())
        window->CaptureMouse(*this);
}

void CMoxPart::ReleaseMouse() {
    if (CMoxWindow* window = GetPageWindow())
        window->ReleaseMouse(*this);
}

void CMoxPart::CancelMouse() {
    m_buttonDown = false;
    UpdateRepeatTimer();
    ReleaseMouse();
}

void CMoxPart::SetHot(bool inside) {
    if (std::exchange(m_hot, inside) != inside)
        Notify(inside ? PNF_ENTER : PNF_LEAVE);
}
