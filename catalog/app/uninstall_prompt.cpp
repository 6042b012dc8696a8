#include "catalog/app/uninstall_prompt.h"

#include <memory>
#include <string>

#include "catalog/app/resource_ids.h"
#include "catalog/page/delete_page.h"
#include "framework/host/dialog.h"
#include "framework/support/settings.h"
#include "platform/window/win_app.h"

namespace {

// What WinExec returns below this is an error code.
constexpr UINT kFirstWinExecSuccess = 32;

std::string ReadUninstallCommand() {
    CmfxSettings programs{HKEY_LOCAL_MACHINE,
                          R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)"};
    return programs.OpenSection("NBPreview", true) ? programs.GetString("UninstallString") : "";
}

}  // namespace

int PromptUninstall() {
    const std::string command = ReadUninstallCommand();
    if (command.empty())
        return IDCANCEL;

    CMoxDialog dialog{std::make_unique<CMoxDeletePage>()};
    const int answer = dialog.DoModal(AfxGetMainWnd());
    if (answer == IDYES && WinExec(command.c_str(), SW_SHOWNORMAL) < kFirstWinExecSuccess)
        AfxMessageBox(kStringUninstallFailed);
    return answer;
}
