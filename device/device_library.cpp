#include "device/device_library.h"

#include <tuple>

using enum DeviceGroupState;

CDeviceLibrary::~CDeviceLibrary() {
    CDeviceLibrary::Close();
}

DeviceGroupState CDeviceLibrary::OpenVantrel(HWND window, UINT message) {
    if (m_vantrelState != Refused && BindVantrel())
        m_vantrelState =
            m_entries.vantrelOpen(window, message, &m_vantrelHandle) ? Opened : Refused;
    return m_vantrelState;
}

DeviceGroupState CDeviceLibrary::OpenPelmo(HWND window, UINT message) {
    if (m_pelmoState != Refused && BindPelmo())
        m_pelmoState = m_entries.pelmoOpen(window, message, 0) ? Opened : Refused;
    return m_pelmoState;
}

void CDeviceLibrary::Close() {
    m_entries.vantrelClose();
    m_hLibrary.reset();
    Reset();
}

void CDeviceLibrary::Reset() {
    // A library that is still open may have hooks and timers running, so it must stay loaded.
    std::ignore = m_hLibrary.release();
    m_entries = {};
    m_vantrelState = m_pelmoState = NotBound;
    m_vantrelHandle = 0;
}

bool CDeviceLibrary::LoadDeviceLibrary() {
    if (!m_hLibrary)
        m_hLibrary.reset(LoadLibraryA("VZ32.DLL"));
    return m_hLibrary != nullptr;
}

void CDeviceLibrary::GetState(VantrelState* out) const {
    if (out)
        *out = m_state;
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
    m_entries.vantrelLed(value, index);
    m_state.SetLed(value, index);
}

void CDeviceLibrary::SetClientCoords(int x, int y, HWND window) {
    m_entries.setClientCoords(x, y, window);
    m_state.clientX = x;
    m_state.clientY = y;
    m_state.hwnd = window;
}

void CDeviceLibrary::JoyToMouse(int timer, int pixelsPerSecond, const RECT* bounds) {
    m_entries.joyToMouse(timer, pixelsPerSecond, bounds);
    m_state.timer = timer;
    m_state.pixelsPerSecond = pixelsPerSecond;
    m_state.joyMouseOn = true;
    m_state.SetBounds(bounds);
}

void CDeviceLibrary::JoyToMouseOff() {
    m_entries.joyToMouseOff();
    m_state.joyMouseOn = false;
}

void CDeviceLibrary::SetPixelsPerSecond(int pixelsPerSecond) {
    m_entries.setPixelsPerSecond(pixelsPerSecond);
    m_state.pixelsPerSecond = pixelsPerSecond;
}

void CDeviceLibrary::SetJoystickMouseTimer(int timer) {
    m_entries.setJoystickMouseTimer(timer);
    m_state.timer = timer;
    m_state.joyMouseOn = true;
}

void CDeviceLibrary::SetClientBounds(const RECT* bounds) {
    m_entries.setClientBounds(bounds);
    m_state.SetBounds(bounds);
}

bool CDeviceLibrary::BindVantrel() {
    if (!LoadDeviceLibrary())
        return false;
    Bind(m_entries.flushEvents);
    return Bind(m_entries.vantrelOpen, m_entries.vantrelClose, m_entries.vantrelLed,
                m_entries.setClientCoords, m_entries.joyToMouse, m_entries.joyToMouseOff,
                m_entries.setPixelsPerSecond, m_entries.setJoystickMouseTimer,
                m_entries.setClientBounds);
}

bool CDeviceLibrary::BindPelmo() {
    if (!LoadDeviceLibrary())
        return false;
    Bind(m_entries.setMousePad, m_entries.getMousePad, m_entries.flushEvents,
         m_entries.vantrelClose);
    return Bind(m_entries.pelmoOpen);
}

int CDeviceLibrary::BindAndCall(EntryPoint<int()>& entry) {
    Bind(entry);
    return entry();
}
