// The run-time binding of VZ32.DLL, which drives the keyboard and may not be installed. Its devices
// form two groups that are opened apart: Pelmo, the keys with their touch pad, and Vantrel, the
// LEDs and the joystick. Every failure is silent: a call whose entry point is not bound does
// nothing there, and answers 0.
#pragma once

#include "device/entry_point.h"
#include "device/vantrel_state.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

enum class DeviceGroupState {
    NotBound,  // not yet opened, or the library or an entry point that the group needs is missing
    Opened,
    Refused,  // the library is not asked again before Close or Reset
};

class CDeviceLibrary : Pinned {
public:
    CDeviceLibrary() = default;
    virtual ~CDeviceLibrary();

    // These load the library and bind the group. The library may then send the window the message.
    virtual DeviceGroupState OpenVantrel(HWND window, UINT message);
    virtual DeviceGroupState OpenPelmo(HWND window, UINT message);

    // Closes both groups and unloads the library. It may be called at any time.
    virtual void Close();
    // Forgets the library without closing or unloading it. The recorded state stays.
    virtual void Reset();

    bool LoadDeviceLibrary();

    // The Vantrel group. What is sent is recorded, whether or not the library is there.
    virtual void GetState(VantrelState* out) const;
    virtual void ApplyState(const VantrelState* state);
    virtual void SetLed(int value, int index);
    virtual void SetClientCoords(int x, int y, HWND window);
    virtual void JoyToMouse(int timer, int pixelsPerSecond, const RECT* bounds);
    virtual void JoyToMouseOff();
    virtual bool IsJoyToMouseOn() const { return m_state.joyMouseOn; }
    virtual void SetPixelsPerSecond(int pixelsPerSecond);
    virtual void SetJoystickMouseTimer(int timer);
    virtual void SetClientBounds(const RECT* bounds);
    virtual RECT GetClientBounds() const { return m_state.bounds; }

    // The Pelmo group. The arguments and results are the library's own affair.
    virtual int SetMousePad(LPARAM a, LPARAM b) { return m_entries.setMousePad(a, b); }
    virtual int GetMousePad(LPARAM a, LPARAM b) { return m_entries.getMousePad(a, b); }

    // Either group.
    virtual void FlushEvents() { m_entries.flushEvents(); }

    // These need no open group, only the loaded library.
    virtual int RegainControl() { return BindAndCall(m_entries.regainControl); }
    virtual int KickMe() { return BindAndCall(m_entries.kickMe); }
    virtual int DisableDangerousKeys() { return BindAndCall(m_entries.disableDangerousKeys); }

private:
    struct EntryPoints {
        EntryPoint<BOOL(HWND, UINT, int*)> vantrelOpen{"VantrelOpen"};
        EntryPoint<void()> vantrelClose{"VantrelClose"};
        EntryPoint<void(int, int)> vantrelLed{"VantrelLED"};
        EntryPoint<void(int, int, HWND)> setClientCoords{"SetClientCoordsAndHWND"};
        EntryPoint<void(int, int, const RECT*)> joyToMouse{"JoyToMouse"};
        EntryPoint<void()> joyToMouseOff{"JoyToMouseOff"};
        EntryPoint<void(int)> setPixelsPerSecond{"J2M_SetPixelsPerSecond"};
        EntryPoint<void(int)> setJoystickMouseTimer{"J2M_SetJoystickMouseTimer"};
        EntryPoint<void(const RECT*)> setClientBounds{"J2M_SetClientBounds"};
        EntryPoint<BOOL(HWND, UINT, LPARAM)> pelmoOpen{"PelmoOpen"};
        EntryPoint<int(LPARAM, LPARAM)> setMousePad{"SetMousePad"};
        EntryPoint<int(LPARAM, LPARAM)> getMousePad{"GetMousePad"};
        EntryPoint<void()> flushEvents{"FlushEvents"};
        EntryPoint<int()> regainControl{"RegainControl"};
        EntryPoint<int()> kickMe{"VZ2_KickMe"};
        EntryPoint<int()> disableDangerousKeys{"DisableDangerousKeys"};
    };

    // Each tells whether the group has the entry points that it needs.
    bool BindVantrel();
    bool BindPelmo();

    // Binds those that exist, and tells whether all do.
    bool Bind(auto&... entries) { return (int{entries.Bind(m_hLibrary.get())} & ...); }
    int BindAndCall(EntryPoint<int()>& entry);

    UniqueModule m_hLibrary;
    EntryPoints m_entries;
    DeviceGroupState m_vantrelState = DeviceGroupState::NotBound;
    DeviceGroupState m_pelmoState = DeviceGroupState::NotBound;
    int m_vantrelHandle = 0;
    VantrelState m_state;
};
