// The lines of a file that another program is still writing.
#pragma once

#include <string_view>
#include <vector>

// Each line that ends in a newline, without it. What follows the last newline is still being
// written, and is left out.
inline std::vector<std::string_view> WholeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}
