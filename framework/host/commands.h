// The commands of the host classes. A part sends one as an event with code 0.
#pragma once

#include "platform/win32/win32.h"

// To the view
constexpr UINT ID_PAGE_START = 0xA000;
constexpr UINT ID_PAGE_HOME = 0xA001;
constexpr UINT ID_PAGE_PREVIOUS = 0xA002;

// To the page window: the splash page need not stay for the rest of its time.
constexpr UINT ID_SPLASH_END = 0xA003;

// To a modal page dialog, which ends with IDOK, IDCANCEL, IDYES or IDNO
constexpr UINT ID_DLG_OK = 0xA011;
constexpr UINT ID_DLG_CANCEL = 0xA012;
constexpr UINT ID_DLG_YES = 0xA013;
constexpr UINT ID_DLG_NO = 0xA014;
