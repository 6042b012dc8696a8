// Records what any program of the rig plays, from its construction to its end.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win32/pinned.h"
#include "tests/support/files.h"
#include "tests/support/recording.h"

// The sound server's line for each wave-out device that a program of the rig holds open.
std::string ListSoundDevices();
int OpenSoundDevices();

class SoundRecorder : Pinned {
public:
    // Returns when sound is being recorded.
    SoundRecorder();
    ~SoundRecorder();

    // What has been recorded since the last Take, to wait on. It lags a little behind the sound.
    Recording SoFar() const;

    // Waits, with the message queue served, until the tone has sounded for that long in all.
    [[nodiscard]] bool Hears(int hertz, int milliseconds = 1) const;

    // Waits, with the message queue served, until all has been silent for a moment. Returns what
    // has been recorded since the last Take.
    Recording Take();

private:
    TempFolder m_folder;
    std::string m_file = m_folder.Write("sound", "");
    std::string m_process;
    std::size_t m_taken = 0;
};
