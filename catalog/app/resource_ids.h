// The resources of the application and its frame. Those of the pages are in catalog/page/layout.h.
#pragma once

#include "platform/win32/win32.h"

// The icon, the menu and the names of the document template.
constexpr UINT kFrameResources = 128;

constexpr UINT kStringStartUpFailed = 1001;
constexpr UINT kStringLaunchFailed = 1003;
constexpr UINT kStringUninstallFailed = 1005;

constexpr int kClosingSound = 1001;
