// The audio library: samples that are mixed onto wave-out devices. It plays by itself, on a thread
// for each device; all of these functions are called from one other thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/audio/sample.h"
#include "platform/win32/win32.h"

// An output device with its mixer.
struct AudioDriver;

// Preferences hold for the drivers that are opened afterwards.
enum class AudioPreference {
    SamplesPerDriver = 0,
    MaxBlockBytes = 13,  // The most that is handed to the device in one piece.
    UrgentMixing = 15,   // 1: the devices' threads run ahead of all others.
};

// Drivers open only between these two. Starting up gives the preferences their defaults. Shutting
// down once every driver has closed waits for the system's sound service to finish with the
// devices, so that the program may end at once.
void AIL_startup();
void AIL_shutdown();
void AIL_set_preference(AudioPreference preference, int value);

std::uint32_t AIL_ms_count();

// Wakes every driver that has a sample to play. Starting a sample does that too.
void AIL_serve();

// The device gets 16 bits if it takes them, and else the format's own; and the rate that it is best
// opened at for the format's, where it takes that, and else the format's own. Null when it does not
// open.
AudioDriver* AIL_waveOutOpen(UINT device, const PcmFormat& format);

// The driver's samples go with it.
void AIL_waveOutClose(AudioDriver* driver);

// Closes the device for other programs to use, and opens it again. The samples stay meanwhile, and
// do not move on; what a device had queued is heard as it closes, of a stopped sample too, so that
// nothing of it is lost.
void AIL_digital_handle_release(AudioDriver* driver);
bool AIL_digital_handle_reacquire(AudioDriver* driver);

// Null when the driver has none left.
AudioSample* AIL_allocate_sample_handle(AudioDriver* driver);
void AIL_release_sample_handle(AudioSample* sample);

// The operations of AudioSample, made safe against the devices' threads. Once a sample is done,
// the bytes that it was given may be freed. A sample that is ended, stopped or replaced on a device
// of its own falls silent at once; on a device that it shares with another sound that plays, or
// that still has queued what another was stopped or ended with, it is heard for as long as that
// device has queued, and the other plays on whole. A paused device plays no sound but its own.
void AIL_init_sample(AudioSample* sample);
bool AIL_set_sample_file(AudioSample* sample, ByteView image);
void AIL_set_sample_type(AudioSample* sample, int bits, int channels);
void AIL_set_sample_playback_rate(AudioSample* sample, int rate);
void AIL_set_sample_volume(AudioSample* sample, int volume);
void AIL_set_sample_pan(AudioSample* sample, int pan);
void AIL_set_sample_loop_count(AudioSample* sample, int count);
int AIL_sample_playback_rate(const AudioSample* sample);
SampleStatus AIL_sample_status(const AudioSample* sample);
void AIL_start_sample(AudioSample* sample);
void AIL_stop_sample(AudioSample* sample);
void AIL_resume_sample(AudioSample* sample);
void AIL_end_sample(AudioSample* sample);
std::optional<int> AIL_sample_buffer_ready(const AudioSample* sample);
void AIL_load_sample_buffer(AudioSample* sample, int buffer, ByteView bytes);

// The size of the smallest stream buffer that plays without gaps, in whole frames.
std::size_t AIL_minimum_sample_buffer_size(const PcmFormat& format);

// Memory for images and stream buffers. Null when there is none.
std::uint8_t* MEM_alloc_lock(std::size_t size);
void MEM_free_lock(std::uint8_t* memory);
