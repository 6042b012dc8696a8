// The catalog's use of the sound manager and the palette. Without a sound manager, the functions
// for sound do nothing.
#pragma once

#include "framework/tree/res_ref.h"

class CMoxVideoPart;

// A sound that does not exist is passed over.
void PlaySoundResource(const CMoxResRef& sound, bool wait);
// One of `count` sounds with consecutive ids, chosen by the clock.
void PlayRandomSound(const CMoxResRef& first, int count);

// While sound is suspended nothing plays, and the device is free for a video or another program.
void SuspendSound(bool suspend);
// Stops nothing.
void WaitSoundsDone();

// Makes the video's palette the application's, until CMoxMedia::ResetPalette.
void AdoptVideoPalette(CMoxVideoPart& video);
