// What is painted behind a part, or behind a list's selected item.
#pragma once

#include <cstdint>

#include "framework/tree/res_ref.h"

class CMoxFill {
public:
    enum class Kind { None, Solid, Frame, Image, Cel };

    static CMoxFill Solid(COLORREF color);
    // `count` nested frames of one pixel each.
    static CMoxFill Frame(COLORREF color, std::uint16_t count);
    // Borrows the image.
    static CMoxFill Image(CMoxGraphic* image);
    static CMoxFill Cel(const CMoxResRef& cel);

    void SetCel(const CMoxResRef& cel) { *this = Cel(cel); }

    // What a kind has no use for reads as zero.
    Kind GetKind() const { return m_kind; }
    COLORREF GetColor() const { return m_color; }
    int GetFrameCount() const { return m_frameCount; }
    CMoxGraphic* GetImage() const { return m_image; }
    const CMoxResRef& GetResRef() const { return m_cel; }

private:
    Kind m_kind = Kind::None;
    COLORREF m_color = 0;
    std::uint16_t m_frameCount = 0;
    CMoxGraphic* m_image = nullptr;
    CMoxResRef m_cel;
};
