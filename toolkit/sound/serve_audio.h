// What every operation that may take long calls on its way, to keep the sound going.
#pragma once

// Serves the audio library, unless that was done within the last 75 ms. It is cheap enough for a
// loop, and needs no sound manager.
void ServeAudio();
