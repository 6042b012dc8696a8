// The sample handles of each open driver. A channel plays on the handle whose index is its id.
#pragma once

#include "platform/audio/audio.h"

constexpr int kSamplePoolSize = 32;

// Does nothing when the driver has its pool already.
void CreateSamplePool(AudioDriver* driver);
void DeleteSamplePool(AudioDriver* driver);

// Null when the driver has no pool, or no such handle.
AudioSample* PoolSample(AudioDriver* driver, int index);

// Leaves a sample silent and as good as new.
void EndAndInitSample(AudioSample* sample);
