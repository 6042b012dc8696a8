#include "framework/tree/fill.h"

CMoxFill CMoxFill::Solid(COLORREF color) {
    CMoxFill fill;
    fill.kind_ = Kind::Solid;
    fill.color_ = color;
    return fill;
}

CMoxFill CMoxFill::Frame(COLORREF color, std::uint16_t count) {
    CMoxFill fill;
    fill.kind_ = Kind::Frame;
    fill.color_ = color;
    fill.frameCount_ = count;
    return fill;
}

CMoxFill CMoxFill::Image(CMoxGraphic* image) {
    CMoxFill fill;
    fill.kind_ = Kind::Image;
    fill.image_ = image;
    return fill;
}

CMoxFill CMoxFill::Cel(const CMoxResRef& cel) {
    CMoxFill fill;
    fill.kind_ = Kind::Cel;
    fill.cel_ = cel;
    return fill;
}
