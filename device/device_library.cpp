#include "device/device_library.h"

#include <tuple>

using enum DeviceGroupState;

CDeviceLibrary::~CDeviceLibrary() {
    CDeviceLibrary::Close();
}

DeviceGroupState CDeviceLibrary::OpenVantrel(HWND window, UINT message) {
    if (vantrel_ != Refused && BindVantrel())
        vantrel_ = entries_.vantrelOpen(window, message, &vantrelHandle_) ? Opened : Refused;
    return vantrel_;
}

DeviceGroupState CDeviceLibrary::OpenPelmo(HWND window, UINT message) {
    if (pelmo_ != Refused && BindPelmo())
        pelmo_ = entries_.pelmoOpen(window, message, 0) ? Opened : Refused;
    return pelmo_;
}

void CDeviceLibrary::Close() {
    entries_.vantrelClose();
    library_.reset();
    Reset();
}

void CDeviceLibrary::Reset() {
    // A library that is still open may have hooks and timers running, so it must stay loaded.
    std::ignore = library_.release();
    entries_ = {};
    vantrel_ = pelmo_ = NotBound;
    vantrelHandle_ = 0;
}

bool CDeviceLibrary::LoadDeviceLibrary() {
    if (!library_)
        library_.reset(LoadLibraryA("VZ32.DLL"));
    return library_ != nullptr;
}

void CDeviceLibrary::GetState(VantrelState* out) const {
    if (out)
        *out = state_;
}

void CDeviceLibrary::ApplyState(const VantrelState* state) {
    if (!state)
        return;
    if (state->joyMouseOn)
        JoyToMouse(state->timer, state->pixelsPerSecond,
                   state->hasBounds ? &state->bounds : nullptr);
    else
        JoyToMouseOff();
    for (int index = 1; index <= VantrelState::kLedCount; ++index)
        SetLed(state->GetLed(index), index);
}

void CDeviceLibrary::SetLed(int value, int index) {
    entries_.vantrelLed(value, index);
    state_.SetLed(value, index);
}

void CDeviceLibrary::SetClientCoords(int x, int y, HWND window) {
    entries_.setClientCoords(x, y, window);
    state_.clientX = x;
    state_.clientY = y;
    state_.hwnd = window;
}

void CDeviceLibrary::JoyToMouse(int timer, int pixelsPerSecond, const RECT* bounds) {
    entries_.joyToMouse(timer, pixelsPerSecond, bounds);
    state_.timer = timer;
    state_.pixelsPerSecond = pixelsPerSecond;
    state_.joyMouseOn = true;
    state_.SetBounds(bounds);
}

void CDeviceLibrary::JoyToMouseOff() {
    entries_.joyToMouseOff();
    state_.joyMouseOn = false;
}

void CDeviceLibrary::SetPixelsPerSecond(int pixelsPerSecond) {
    entries_.setPixelsPerSecond(pixelsPerSecond);
    state_.pixelsPerSecond = pixelsPerSecond;
}

void CDeviceLibrary::SetJoystickMouseTimer(int timer) {
    entries_.setJoystickMouseTimer(timer);
    state_.timer = timer;
    state_.joyMouseOn = true;
}

void CDeviceLibrary::SetClientBounds(const RECT* bounds) {
    entries_.setClientBounds(bounds);
    state_.SetBounds(bounds);
}

bool CDeviceLibrary::BindVantrel() {
    if (!LoadDeviceLibrary())
        return false;
    Bind(entries_.flushEvents);
    return Bind(entries_.vantrelOpen, entries_.vantrelClose, entries_.vantrelLed,
                entries_.setClientCoords, entries_.joyToMouse, entries_.joyToMouseOff,
                entries_.setPixelsPerSecond, entries_.setJoystickMouseTimer,
                entries_.setClientBounds);
}

bool CDeviceLibrary::BindPelmo() {
    if (!LoadDeviceLibrary())
        return false;
    Bind(entries_.setMousePad, entries_.getMousePad, entries_.flushEvents, entries_.vantrelClose);
    return Bind(entries_.pelmoOpen);
}

int CDeviceLibrary::BindAndCall(EntryPoint<int()>& entry) {
    Bind(entry);
    return entry();
}
