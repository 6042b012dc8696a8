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
        : CmfxTimer(kPeriodMs, kUnlimited, true), part_(part) {}

private:
    static constexpr int kPeriodMs = 200;

    bool Fire() override {
        if (part_.IsButtonDown() && part_.IsHot())
            CMoxEvent{PN_NOTIFY, PNF_CLICK}.SendEvent(part_);
        return true;
    }

    CMoxPart& part_;
};

}  // namespace

void CMoxPart::OnMouse(UINT message, POINT point, bool test) {
    if (info_->mouseMode < MouseMode::Plain || info_->mouseMode > MouseMode::Button)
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
        if (hot_ || info_->mouseMode != MouseMode::Button)
            Notify(PNF_DBLCLK);
        break;
    default:
        break;
    }
}

void CMoxPart::TrackMove(POINT point, bool inside) {
    mousePoint_ = point;
    if (NotifyAndSurvive(PNF_MOUSEMOVE))
        SetHot(inside);
}

void CMoxPart::TrackPress(POINT point) {
    const MouseMode mode = info_->mouseMode;
    CaptureMouse();
    buttonDown_ = true;
    pressPoint_ = point;
    if (!NotifyAndSurvive(PNF_PRESS))
        return;

    if (mode == MouseMode::ClickOnPress) {
        buttonDown_ = false;
        if (NotifyAndSurvive(PNF_RELEASE))
            Notify(PNF_CLICK);
    } else if (mode == MouseMode::AutoRepeat) {
        if (NotifyAndSurvive(PNF_CLICK))
            UpdateRepeatTimer();
    }
}

void CMoxPart::TrackRelease() {
    const MouseMode mode = info_->mouseMode;
    const bool wasDown = std::exchange(buttonDown_, false);
    UpdateRepeatTimer();
    if (mode != MouseMode::ClickOnPress && !NotifyAndSurvive(PNF_RELEASE))
        return;
    ReleaseMouse();
    if (mode == MouseMode::Button && wasDown && hot_)
        Notify(PNF_CLICK);
}

void CMoxPart::UpdateRepeatTimer() {
    repeatTimer_.reset();
    if (!buttonDown_ || info_->mouseMode != MouseMode::AutoRepeat)
        return;
    repeatTimer_ = std::make_unique<CMoxRepeatTimer>(*this);
    GetMoxApp().GetTicker().AddTimer(repeatTimer_.get());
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
    buttonDown_ = false;
    UpdateRepeatTimer();
    ReleaseMouse();
}

void CMoxPart::SetHot(bool inside) {
    if (std::exchange(hot_, inside) != inside)
        Notify(inside ? PNF_ENTER : PNF_LEAVE);
}
