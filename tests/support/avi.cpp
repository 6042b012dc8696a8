#include "tests/support/avi.h"

#include <algorithm>
#include <string_view>

#include "platform/win32/gdi_types.h"
#include "tests/support/wav.h"

namespace {

constexpr int kFrameSide = 4;
// Wine's player takes frames of 24 bits for ones of 32.
constexpr int kFrameBits = 32;
constexpr int kFrameBytes = kFrameSide * kFrameSide * kFrameBits / 8;

// The chunks of a video and their index.
class Movie {
public:
    void Add(std::string_view id, ByteView content) {
        constexpr int kKeyFrame = 0x10;
        m_index.Text(id).I32(kKeyFrame, m_chunks.size(), content.size());
        m_chunks.Chunk(id, content);
    }

    Bytes Finish() const { return Bytes{}.Chunk("LIST", m_chunks).Chunk("idx1", m_index); }

private:
    Bytes m_chunks = Bytes{}.Text("movi");
    Bytes m_index;
};

Bytes FramePixels(COLORREF color) {
    Bytes pixels;
    while (pixels.size() < kFrameBytes)
        pixels.U8(GetBValue(color), GetGValue(color), GetRValue(color), 0);
    return pixels;
}

Bytes MainHeader(int frameMs, std::size_t frames, int streams) {
    constexpr int kHasIndex = 0x10;
    return Bytes{}
        .I32(frameMs * 1000, 0, 0, kHasIndex, frames, 0, streams, 0, kFrameSide, kFrameSide)
        .Zeros(16);
}

// A stream has `length` units, and plays `rate` / `scale` of them a second.
struct Stream {
    std::string_view typeAndHandler;
    int scale;
    int rate;
    std::size_t length;
    int unitBytes;
};

Bytes StreamList(const Stream& stream, ByteView format) {
    Bytes header = Bytes{}.Text(stream.typeAndHandler).Zeros(12);
    header.I32(stream.scale, stream.rate, 0, stream.length, 0, -1, stream.unitBytes);
    header.I16(0, 0, kFrameSide, kFrameSide);
    return Bytes{}.Chunk("LIST", Bytes{}.Text("strl").Chunk("strh", header).Chunk("strf", format));
}

Bytes Headers(std::size_t frames, int frameMs, ByteView sound) {
    Bytes format = Bytes{}.I32(sizeof(BITMAPINFOHEADER), kFrameSide, kFrameSide).I16(1, kFrameBits);
    format.I32(BI_RGB, kFrameBytes).Zeros(16);

    Bytes list = Bytes{}.Text("hdrl");
    list.Chunk("avih", MainHeader(frameMs, frames, sound.empty() ? 1 : 2));
    list.Append(StreamList({"vidsDIB ", frameMs, 1000, frames, 0}, format));
    if (!sound.empty()) {
        const Stream track{{"auds\0\0\0\0", 8}, 1, kEffectFormat.rate, sound.size(), 1};
        list.Append(StreamList(track, WavFormat(kEffectFormat).I16(0)));
    }
    return Bytes{}.Chunk("LIST", list);
}

}  // namespace

Bytes ColorAvi(const std::vector<COLORREF>& frames, int frameMs, ByteView sound) {
    Movie movie;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::size_t from = sound.size() * i / frames.size();
        const std::size_t to = sound.size() * (i + 1) / frames.size();
        if (from < to)
            movie.Add("01wb", sound.subspan(from, to - from));
        movie.Add("00db", FramePixels(frames[i]));
    }
    return Bytes{}.Chunk(
        "RIFF",
        Bytes{}.Text("AVI ").Append(Headers(frames.size(), frameMs, sound)).Append(movie.Finish()));
}

Bytes EndlessAvi(COLORREF color) {
    constexpr int kFiveMinutesOfFrames = 3000;
    constexpr int kFrameMs = 100;
    return ColorAvi(std::vector(kFiveMinutesOfFrames, color), kFrameMs);
}

Bytes SoundOnlyAvi(int milliseconds) {
    Bytes avi = ColorAvi({kBlack, kBlack}, milliseconds / 2, ToneSamples(440, milliseconds));
    const auto type = std::ranges::search(avi, std::string_view{"vids"});
    std::ranges::copy(std::string_view{"viXs"}, type.begin());
    return avi;
}
