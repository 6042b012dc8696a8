// The page of the uninstall prompt. "Delete" ends its dialog with IDYES, and "Save" with IDNO.
#pragma once

#include "framework/tree/page.h"

class CMoxDeletePage : public CMoxPage {
public:
    CMoxDeletePage();
};
