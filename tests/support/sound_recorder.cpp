#include "tests/support/sound_recorder.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/host.h"
#include "tests/support/waiting.h"

namespace {

// Longer than sound takes from a program to the recording.
constexpr int kSettledMs = 300;

}  // namespace

std::string ListSoundDevices() {
    return RunOnHost("pactl list short sink-inputs");
}

int OpenSoundDevices() {
    return static_cast<int>(std::ranges::count(ListSoundDevices(), '\n'));
}

// Should the test crash, the recorder ends with the rig's sound server.
SoundRecorder::SoundRecorder()
    : m_process(RunOnHost("parec --raw --format=s16le --channels=1 --latency-msec=20 --rate=" +
                          std::to_string(Recording::kRate) + " >'" + HostPath(m_file) +
                          "' 2>/dev/null </dev/null & printf $!")) {
    EXPECT_TRUE(WaitUntil([this] { return SoFar().LengthMs() > 0; })) << "Nothing is recorded";
}

SoundRecorder::~SoundRecorder() {
    RunOnHost("kill " + m_process);
}

Recording SoundRecorder::SoFar() const {
    const Bytes all = ReadBytes(m_file);
    return Recording{ByteView{all}.subspan(std::min(m_taken, all.size()))};
}

bool SoundRecorder::Hears(int hertz, int milliseconds) const {
    return WaitUntil([&] { return SoFar().ToneMs(hertz) >= milliseconds; });
}

Recording SoundRecorder::Take() {
    Recording recording = SoFar();
    const int earliestEnd = recording.LengthMs() + kSettledMs;
    EXPECT_TRUE(WaitUntil([&] {
        recording = SoFar();
        return recording.LengthMs() >= earliestEnd && recording.FinalSilenceMs() >= kSettledMs;
    })) << "The sound does not end";
    m_taken += recording.Size();
    return recording;
}
