// How loud sounds are played, on the audio library's scale.
#pragma once

constexpr int kNormalVolume = 80;
constexpr int kLoudVolume = 100;
