#include <tuple>

#include "platform/formats/avi.h"
#include "tests/fuzz/fuzzer.h"

std::vector<Bytes> Seeds() {
    const Bytes stream =
        Bytes{}.Text("strl").Chunk("strh", Bytes{}.Text("vids")).Chunk("strf", Bytes(40));
    const Bytes headers = Bytes{}.Text("hdrl").Chunk("avih", Bytes(56)).Chunk("LIST", stream);
    return {Bytes{}.Chunk("RIFF", Bytes{}.Text("AVI ").Chunk("LIST", headers))};
}

void Fuzz(ByteView bytes) {
    std::ignore = IsAviWithoutVideo(bytes);
}
