#include "framework/parts/edit_box_part.h"

#include "framework/host/window.h"

std::unique_ptr<CMoxPart> CMoxEditBoxInfo::CreatePart() const {
    return std::make_unique<CMoxEditBoxPart>(*this);
}

CMoxEditBoxPart::CMoxEditBoxPart(const CMoxEditBoxInfo& info) : CMoxWindowPart(info) {
    SetControl(m_field);
}

bool CMoxEditBoxPart::CreateControl(const RECT& rect) {
    const CMoxWindow* parent = GetPageWindow();
    return parent &&
           m_field.Create("EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, rect, *parent);
}
