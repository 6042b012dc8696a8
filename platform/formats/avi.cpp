#include "platform/formats/avi.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kCodeSize = 4;
constexpr std::size_t kHeadingSize = 8;

bool BeginsWith(ByteView bytes, std::string_view code) {
    return bytes.size() >= code.size() && std::ranges::equal(bytes.first(code.size()), code);
}

// What follows the type, in each of the chunks that have this id and whose content begins with it.
std::vector<ByteView> ChunksIn(ByteView bytes, std::string_view id, std::string_view type = {}) {
    std::vector<ByteView> found;
    while (bytes.size() >= kHeadingSize) {
        const ByteView rest = bytes.subspan(kHeadingSize);
        const std::size_t size =
            std::min<std::size_t>(ByteReader{bytes.subspan(kCodeSize)}.U32(), rest.size());
        if (BeginsWith(bytes, id) && BeginsWith(rest.first(size), type))
            found.push_back(rest.first(size).subspan(type.size()));
        bytes = rest.subspan(std::min(size + size % 2, rest.size()));
    }
    return found;
}

bool IsVideoStream(ByteView stream) {
    return !ChunksIn(stream, "strh", "vids").empty() && !ChunksIn(stream, "strf").empty();
}

}  // namespace

bool IsAviWithoutVideo(ByteView head) {
    const std::vector<ByteView> forms = ChunksIn(head, "RIFF", "AVI ");
    if (forms.empty())
        return false;
    const std::vector<ByteView> headers = ChunksIn(forms.front(), "LIST", "hdrl");
    return headers.empty() ||
           std::ranges::none_of(ChunksIn(headers.front(), "LIST", "strl"), IsVideoStream);
}
