// The commands and strings that every program may have. They are macros because resource scripts
// use them too.
#pragma once

#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141

// The caption of the program's message boxes.
#define AFX_IDS_APP_TITLE 0xE000
