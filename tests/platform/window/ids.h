// The ids of this suite's resources and commands.
#pragma once

#define IDR_FRAME 128
#define IDD_QUESTION 100
#define IDC_ANSWER 1000
#define IDS_GREETING 1001

#define ID_FIRST 0x8001
#define ID_SECOND 0x8002
