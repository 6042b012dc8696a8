#include "catalog/page/descriptions.h"

#include "framework/tree/part.h"

CMoxTextInfo DescribeText(const layout::Text& text, CMoxPart* parent, HFONT font) {
    CMoxTextInfo info{text.name, parent, text.rect};
    info.cell.cy = text.lineHeight;
    info.style.SetFont(font);
    return info;
}

CMoxCelButtonInfo DescribeButton(const layout::Button& button, CMoxPart* parent, CMoxEvent click) {
    CMoxCelButtonInfo info{button.name, parent, button.rect, {button.firstCel}, click};
    if (button.hitMask != 0) {
        info.hitMode = HitMode::MaskBitmap;
        info.maskBitmap = {button.hitMask};
    }
    return info;
}

std::unique_ptr<CMoxPart> CreateScrollButton(CMoxButtonInfo& info, CMoxPart& scrolled,
                                             UINT command) {
    info.parent = &scrolled;
    info.click = {PN_COMMAND, command};
    info.mouseMode = MouseMode::AutoRepeat;
    return info.CreatePart();
}
