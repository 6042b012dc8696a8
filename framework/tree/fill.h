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
    Kind GetKind() const { return kind_; }
    COLORREF GetColor() const { return color_; }
    int GetFrameCount() const { return frameCount_; }
    CMoxGraphic* GetImage() const { return image_; }
    const CMoxResRef& GetResRef() const { return cel_; }

private:
    Kind kind_ = Kind::None;
    COLORREF color_ = 0;
    std::uint16_t frameCount_ = 0;
    CMoxGraphic* image_ = nullptr;
    CMoxResRef cel_;
};
