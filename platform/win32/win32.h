// The one way to Windows' headers. It removes those of their macros that collide with our names, so
// code calls the narrow-character functions by their full names: DrawTextA, SendMessageA.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN

// clang-format off
#include <windows.h>
#include <mmsystem.h>
#include <digitalv.h>
#include <shellapi.h>
#include <tlhelp32.h>
// clang-format on

#undef DrawState
#undef DrawText
#undef GetCurrentTime
#undef GetObject
#undef GetProfileInt
#undef GetProfileString
#undef LoadImage
#undef PlaySound
#undef PostMessage
#undef SendMessage
#undef UnlockResource
#undef WriteProfileString

#undef FAR
#undef NEAR
#undef far
#undef near
#define FAR
#define NEAR
