#include "catalog/app/app_frame.h"

#include <utility>

#include "catalog/app/resource_ids.h"
#include "catalog/app/uninstall_prompt.h"
#include "catalog/page/commands.h"
#include "catalog/page/media_helpers.h"
#include "framework/host/view.h"
#include "platform/window/exceptions.h"

namespace {

// In a numbered resource module, so they are heard only in a program that opens it.
constexpr CMoxResRef kFirstQuietenSound{30001, 2552};
constexpr int kQuietenSoundCount = 9;

}  // namespace

const MessageMap& CMoxAppFrame::GetMessageMap() const {
    static const MessageMap map{
        CMoxFrame::GetMessageMap(),
        {
            On<&CMoxAppFrame::OnCreate>(WM_CREATE),
            On<&CMoxAppFrame::OnClose>(WM_CLOSE),
            On<&CMoxAppFrame::OnAppCommand>(kAppCommandMessage),
            On<&CMoxAppFrame::OnAppHome>(kAppHomeMessage),
        },
    };
    return map;
}

int CMoxAppFrame::OnCreate(CREATESTRUCTA& cs) {
    if (CMoxFrame::OnCreate(cs) == -1)
        return -1;
    SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    return 0;
}

void CMoxAppFrame::OnClose() {
    // Messages are delivered while the prompt is up, and one of them may be another request.
    if (std::exchange(m_closing, true))
        return;
    // There is no second try, so the program closes even when the prompt fails.
    GuardCallback(PromptUninstall);
    CMoxFrame::OnClose();
    PlaySoundResource({kClosingSound}, true);
}

void CMoxAppFrame::OnAppCommand(AppRequest request, LPARAM argument) {
    switch (request) {
    case AppRequest::Quieten:
        if (argument == 1)
            QuietenPage();
        break;
    case AppRequest::ShowMainPage:
        ShowMainPage();
        break;
    case AppRequest::Close:
        OnClose();
        break;
    }
}

void CMoxAppFrame::OnAppHome(WPARAM request) {
    if (request == 0)
        ShowMainPage();
}

void CMoxAppFrame::QuietenPage() {
    CMoxView* view = GetMoxView();
    CMoxPage* page = view ? view->GetPageWindow().GetPage() : nullptr;
    if (!page)
        return;
    PlayRandomSound(kFirstQuietenSound, kQuietenSoundCount);
    CMoxEvent{PN_COMMAND, kCommandStopMedia}.SendEventDirect(*page);
}

// The catalog has no page of this name, so the screen goes blank.
void CMoxAppFrame::ShowMainPage() {
    if (CMoxView* view = GetMoxView())
        view->ShowPage("Main");
}
