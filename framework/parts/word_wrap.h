// Breaks a paragraph into lines that fit a width.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

using TextWidth = std::function<int(std::string_view text)>;

// Breaks between words, and inside one only when it is wider than a line. The blanks at a break
// belong to no line, while those at the paragraph's start stay. A paragraph of nothing but blanks
// is one empty line; an empty one has no lines. A character that is too wide has a line to itself.
std::vector<std::string_view> WrapWords(std::string_view paragraph, int width,
                                        const TextWidth& measure);
