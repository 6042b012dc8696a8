#include "bench/sound/wav_file.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/formats/wav.h"

namespace {

constexpr int kBits = 16;
constexpr std::uint32_t kFormatBytes = 16;
constexpr std::uint16_t kPcm = 1;

class LittleEndian {
public:
    void Text(std::string_view text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    void U16(std::uint16_t value) { Put(value, 2); }
    void U32(std::uint32_t value) { Put(value, 4); }

    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace

std::vector<std::uint8_t> WavFileOf(const std::vector<int>& levels, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(levels.size() * kBits / 8);
    LittleEndian file;
    file.Text("RIFF");
    file.U32(4 + 8 + kFormatBytes + 8 + dataBytes);
    file.Text("WAVE");
    file.Text("fmt ");
    file.U32(kFormatBytes);
    file.U16(kPcm);
    file.U16(1);
    file.U32(static_cast<std::uint32_t>(rate));
    file.U32(static_cast<std::uint32_t>(rate * kBits / 8));
    file.U16(kBits / 8);
    file.U16(kBits);
    file.Text("data");
    file.U32(dataBytes);
    for (const int level : levels)
        file.U16(static_cast<std::uint16_t>(std::clamp(level, -32768, 32767)));
    return file.Take();
}

std::vector<int> LevelsOf(ByteView file, int rate) {
    const auto wav = ReadWav(file);
    if (!wav || wav->format.channels != 1 || wav->format.rate != rate)
        throw std::runtime_error{"the sound is not mono at the recording's rate"};
    std::vector<int> levels;
    for (ByteReader reader{wav->samples}; reader.Remaining() > 0;)
        levels.push_back(wav->format.bits == 8 ? (reader.U8() - 128) * 256 : reader.I16());
    return levels;
}
