// Binds a function of winmm late, as the programs do, and ends with what it answered.
#include "platform/win32/win32.h"

int main() {
    return static_cast<int>(midiOutGetNumDevs());
}
