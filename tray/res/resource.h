// The ids of the tray program's resources and commands.
#pragma once

#include "platform/window/standard_ids.h"

// The icon, the menu, and the string that is both the icon's tip and the frame's title.
#define IDR_MAINFRAME 128

#define IDD_ABOUTBOX 100
#define IDC_HELP_TEXT 1000

// The first of the help paragraphs, whose ids follow one another.
#define IDS_HELP 57666

#define ID_TOGGLE_AUTOSTART 32772
