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
        : m_dc(dc), m_flags(flags), m_bits(bits), m_info(info) {}
    virtual ~CMoxPort() = default;

    virtual HDC GetHDC() const { return m_dc; }
    virtual PortFlags GetFlags() const { return m_flags; }
    virtual std::uint8_t* GetBits() const { return m_bits; }
    virtual BITMAPINFO* GetBitmapInfo() const { return m_info; }

    virtual void SetHDC(HDC dc, PortFlags flags);
    virtual void SetFlags(PortFlags flags) { m_flags = flags; }
    virtual void SetBits(std::uint8_t* bits) { m_bits = bits; }
    virtual void SetBitmapInfo(BITMAPINFO* info) { m_info = info; }
    virtual void Clear();

private:
    HDC m_dc;
    PortFlags m_flags;
    std::uint8_t* m_bits;
    BITMAPINFO* m_info;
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
    explicit PortScope(CMoxPort& port) : m_previous(SetCurrentPort(&port)) {}
    ~PortScope() { SetCurrentPort(m_previous); }

private:
    CMoxPort* m_previous;
};
