// What can be learnt about the windows of another program. Positions are on the screen.
#pragma once

#include <string>

#include "platform/win32/gdi_types.h"

// Message boxes are dialogs too.
constexpr const char* kDialogClass = "#32770";
constexpr const char* kMenuClass = "#32768";

// A window's caption, or a control's text.
std::string TextOf(HWND window);

// The texts of a dialog's controls, one to a line.
std::string TextsIn(HWND dialog);

RECT BoundsOf(HWND window);
RECT ClientBoundsOf(HWND window);

[[nodiscard]] bool WaitUntilGone(HWND window);
