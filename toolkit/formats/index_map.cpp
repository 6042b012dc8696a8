#include "toolkit/formats/index_map.h"

#include "toolkit/formats/rle8.h"

void MapBits8(std::span<std::uint8_t> bits, const IndexMap& table) {
    for (std::uint8_t& pixel : bits)
        pixel = table[pixel];
}

void MapBits4(std::span<std::uint8_t> bits, const IndexMap& table) {
    for (std::uint8_t& pair : bits)
        pair = static_cast<std::uint8_t>(table[pair / 16] * 16 + table[pair % 16]);
}

void MapRle8(std::span<std::uint8_t> data, const IndexMap& table) {
    Rle8Reader reader{data};
    while (const std::optional<Rle8Code> code = reader.Next()) {
        if (!code->pixels.empty())
            MapBits8(data.subspan(code->pixels.data() - data.data(), code->pixels.size()), table);
    }
}
