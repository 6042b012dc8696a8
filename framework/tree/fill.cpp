#include "framework/tree/fill.h"

CMoxFill CMoxFill::Solid(COLORREF color) {
    CMoxFill fill;
    fill.m_kind = Kind::Solid;
    fill.m_color = color;
    return fill;
}

CMoxFill CMoxFill::Frame(COLORREF color, std::uint16_t count) {
    CMoxFill fill;
    fill.m_kind = Kind::Frame;
    fill.m_color = color;
    fill.m_frameCount = count;
    return fill;
}

CMoxFill CMoxFill::Image(CMoxGraphic* image) {
    CMoxFill fill;
    fill.m_kind = Kind::Image;
    fill.m_image = image;
    return fill;
}

CMoxFill CMoxFill::Cel(const CMoxResRef& cel) {
    CMoxFill fill;
    fill.m_kind = Kind::Cel;
    fill.m_cel = cel;
    return fill;
}
