// Makes small uncompressed AVI files whose frames are each of one colour. Wine ends a play on the
// last frame but one.
//
//   folder.Write("CLIP.AVI", ColorAvi({kRed, kBlue, kBlue}));
#pragma once

#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/bytes.h"

// The sound track, when there is one, is made of 8-bit mono samples at 22,050 Hz, which is what
// ToneSamples gives by default.
Bytes ColorAvi(const std::vector<COLORREF>& frames, int frameMs = 50, ByteView sound = {});

// A video of one colour that plays for longer than any test waits.
Bytes EndlessAvi(COLORREF color);

// A sound track whose pictures' stream has a type that no player knows, so that the file holds
// no video. Wine's player brings the program down on such a file.
Bytes SoundOnlyAvi(int milliseconds);
