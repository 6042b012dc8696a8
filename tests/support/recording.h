// Recorded sound, and what can be told from it: which tones sounded, when, and for how long.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "platform/formats/byte_reader.h"

// Matches a recorded length. The edges of each gap, and what the sound server loses in one, make
// that a little longer or shorter.
inline testing::Matcher<int> AboutMs(int milliseconds) {
    constexpr int kToleranceMs = 60;
    return testing::AllOf(testing::Gt(0), testing::Ge(milliseconds - kToleranceMs),
                          testing::Le(milliseconds + kToleranceMs));
}

// Tones are told apart when they lie 200 Hz apart or more. Lengths leave out the gaps that a busy
// machine puts into a sound.
class Recording {
public:
    static constexpr int kRate = 22'050;

    // Mono samples of 16 bits, at that rate.
    explicit Recording(ByteView samples);

    std::size_t Size() const { return m_samples.size() * sizeof(std::int16_t); }
    int LengthMs() const;

    // How long anything at all sounded, and how long nothing has at the end.
    int SoundMs() const;
    int FinalSilenceMs() const;

    // How long a tone sounded, alone or with others; 0 when it did not. The clicks at the edges of
    // other sounds are no tone.
    int ToneMs(int hertz) const;
    std::optional<int> ToneStartMs(int hertz) const;

    // The tone's amplitude on the 16-bit scale; 0 when it did not sound.
    int ToneLevel(int hertz) const;

    // The strongest tone from 100 to 4000 Hz, to the nearest 10; 0 for silence.
    int Pitch() const;

private:
    std::vector<double> LevelsOf(int hertz) const;

    std::vector<std::int16_t> m_samples;
};
