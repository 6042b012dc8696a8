// The drawing port: the target that the toolkit draws into at the moment.
#pragma once

#include <cstdint>

#include "platform/win32/pinned.h"
#include "platform/win32/win32.h"
#include "toolkit/core/status.h"

// What a window canvas does with its palette on this port.
enum class PortFlags { SelectPalette = 0, RealizePalette = 1 };

// A device context and, when that holds a DIB section, its bits and header. It owns none of them.
class CMoxPort {
public:
    explicit CMoxPort(HDC dc = nullptr, PortFlags flags = PortFlags::SelectPalette,
                      std::uint8_t* bits = nullptr, BITMAPINFO* info = nullptr)
        : dc_(dc), flags_(flags), bits_(bits), info_(info) {}
    virtual ~CMoxPort() = default;

    virtual HDC GetHDC() const { return dc_; }
    virtual PortFlags GetFlags() const { return flags_; }
    virtual std::uint8_t* GetBits() const { return bits_; }
    virtual BITMAPINFO* GetBitmapInfo() const { return info_; }

    virtual void SetHDC(HDC dc, PortFlags flags);
    virtual void SetFlags(PortFlags flags) { flags_ = flags; }
    virtual void SetBits(std::uint8_t* bits) { bits_ = bits; }
    virtual void SetBitmapInfo(BITMAPINFO* info) { info_ = info; }
    virtual void Clear();

private:
    HDC dc_;
    PortFlags flags_;
    std::uint8_t* bits_;
    BITMAPINFO* info_;
};

// Makes an empty port current: the one that holds outside every drawing scope.
Status CreateCurrentPort();
void DeleteCurrentPort();

CMoxPort* GetCurrentPort();

// Null when no port is current.
HDC GetCurrentPortDC();

// Null makes no port current. Returns the previous port.
CMoxPort* SetCurrentPort(CMoxPort* port);

// Keeps a port current.
class PortScope : Pinned {
public:
    explicit PortScope(CMoxPort& port) : previous_(SetCurrentPort(&port)) {}
    ~PortScope() { SetCurrentPort(previous_); }

private:
    CMoxPort* previous_;
};
