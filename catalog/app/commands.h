// The commands and messages that the catalog's main window answers. All but ID_DO_LAUNCH are there
// for other programs to send.
#pragma once

#include "platform/win32/win32.h"

// To the view
constexpr UINT ID_VIEW_LAUNCH = 0xA022;
constexpr UINT ID_VIEW_CREDITS = 0xA023;
constexpr UINT ID_VIEW_PREVIEW = 0xA024;

// To the application: the second half of a launch.
constexpr UINT ID_DO_LAUNCH = 0xA025;

// To the frame, with a request as wParam.
constexpr UINT kAppCommandMessage = WM_APP + 1;
enum class AppRequest : WPARAM {
    Quieten = 7,  // only with an lParam of 1
    ShowMainPage = 10,
    Close = 11,
};

// To the frame: with a wParam of 0, the same as AppRequest::ShowMainPage.
constexpr UINT kAppHomeMessage = WM_APP + 2;
