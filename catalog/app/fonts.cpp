#include "catalog/app/fonts.h"

#include <algorithm>
#include <string_view>

namespace {

bool CreateArial(UniqueFont& font, int pixels, int weight) {
    LOGFONTA description{};
    // A negative height is that of the characters, without the space between lines.
    description.lfHeight = -pixels;
    description.lfWeight = weight;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfPitchAndFamily = FF_SWISS;
    std::ranges::copy(std::string_view{"Arial"}, description.lfFaceName);
    font.reset(CreateFontIndirectA(&description));
    return font != nullptr;
}

}  // namespace

bool AppFonts::CreateFonts() {
    return CreateArial(font14, 14, FW_NORMAL) && CreateArial(font14Bold, 14, FW_BOLD) &&
           CreateArial(font12, 12, FW_NORMAL) && CreateArial(font12Bold, 12, FW_BOLD) &&
           CreateArial(font16, 16, FW_NORMAL) && CreateArial(font16Bold, 16, FW_BOLD);
}
