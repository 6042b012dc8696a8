#include "framework/parts/word_wrap.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

bool IsBlank(char character) {
    return kBlanks.find(character) != std::string_view::npos;
}

// The whole text is known not to fit.
std::size_t LongestFit(std::string_view text, int width, const TextWidth& measure) {
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    while (fits + 1 < tooLong) {
        const std::size_t middle = (fits + tooLong) / 2;
        (measure(text.substr(0, middle)) > width ? tooLong : fits) = middle;
    }
    return fits;
}

// The first line of a text.
std::string_view FitText(std::string_view text, int width, const TextWidth& measure) {
    if (measure(text) <= width) {
        while (!text.empty() && IsBlank(text.back()))
            text.remove_suffix(1);
        return text;
    }

    const std::size_t fits = LongestFit(text, width, measure);
    for (std::size_t end = fits; end > 0; --end) {
        if (IsBlank(text[end]) && !IsBlank(text[end - 1]))
            return text.substr(0, end);
    }
    return text.substr(0, std::max<std::size_t>(fits, 1));
}

}  // namespace

std::vector<std::string_view> WrapWords(std::string_view paragraph, int width,
                                        const TextWidth& measure) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < paragraph.size();) {
        lines.push_back(FitText(paragraph.substr(start), width, measure));
        start = paragraph.find_first_not_of(kBlanks, start + lines.back().size());
    }
    return lines;
}
