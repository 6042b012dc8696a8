// A plain text field of one line. Its text lives in its window, and so ends with the page's
// showing.
#pragma once

#include "framework/parts/edit_box_info.h"
#include "framework/parts/window_part.h"
#include "platform/window/wnd.h"

class CMoxEditBoxPart : public CMoxWindowPart {
public:
    explicit CMoxEditBoxPart(const CMoxEditBoxInfo& info);

protected:
    bool CreateControl(const RECT& rect) override;

private:
    CWnd m_field;
};
