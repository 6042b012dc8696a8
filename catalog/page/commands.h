// The commands that the Preview page answers, as ids of PN_COMMAND events.
#pragma once

#include "platform/win32/win32.h"

constexpr UINT kCommandToggleAudio = 38;
constexpr UINT kCommandToggleVideo = 39;
constexpr UINT kCommandPreviousTitle = 40;
constexpr UINT kCommandNextTitle = 41;
constexpr UINT kCommandTitleSelected = 42;
constexpr UINT kCommandTitleDoubleClicked = 43;
constexpr UINT kCommandShowCredits = 44;
constexpr UINT kCommandStopMedia = 45;
