#include "tray/about_dialog.h"

#include <string>

#include "platform/window/module.h"
#include "tray/res/resource.h"

namespace {

// The paragraphs end where the string table has a gap, or at a string that is marked as the end.
std::string LoadHelpText() {
    std::string text;
    for (UINT id = IDS_HELP;; ++id) {
        const std::string paragraph = LoadResourceString(id);
        if (paragraph.empty() || paragraph.starts_with("** "))
            return text;
        text += paragraph + "  ";
    }
}

}  // namespace

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}

bool CAboutDialog::OnInitDialog() {
    SetDlgItemTextA(Handle(), IDC_HELP_TEXT, LoadHelpText().c_str());
    return true;
}
