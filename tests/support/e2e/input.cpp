#include "tests/support/e2e/input.h"

#include "tests/support/host.h"

namespace {

void MoveAnd(POINT point, const std::string& action) {
    RunOnHost("xdotool mousemove " + std::to_string(point.x) + ' ' + std::to_string(point.y) + ' ' +
              action);
}

}  // namespace

void MoveMouse(POINT point) {
    MoveAnd(point, "");
}

void Click(POINT point) {
    MoveAnd(point, "mousedown 1 mouseup 1");
}

void DoubleClick(POINT point) {
    MoveAnd(point, "mousedown 1 mouseup 1 mousedown 1 mouseup 1");
}

void RightClick(POINT point) {
    MoveAnd(point, "mousedown 3 mouseup 3");
}

void PressMouse(POINT point) {
    MoveAnd(point, "mousedown 1");
}

void ReleaseMouse() {
    RunOnHost("xdotool mouseup 1");
}

void PressKey(const std::string& key) {
    RunOnHost("xdotool key " + key);
}
