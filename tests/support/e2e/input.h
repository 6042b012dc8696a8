// The display's real mouse and keyboard. Each call returns when the input has been given, which may
// be before a program has seen it. Points are on the screen.
#pragma once

#include <string>

#include "platform/win32/win32.h"

void MoveMouse(POINT point);
void Click(POINT point);
void DoubleClick(POINT point);
void RightClick(POINT point);

// The left button stays down between the two.
void PressMouse(POINT point);
void ReleaseMouse();

// A key by its X name: "Escape", "Return", "alt+F4".
void PressKey(const std::string& key);
