// The About box, which also holds the program's help text.
#pragma once

#include "platform/window/dialog.h"

class CAboutDialog : public CDialog {
public:
    CAboutDialog();

protected:
    bool OnInitDialog() override;
};
