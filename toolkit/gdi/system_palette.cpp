#include "toolkit/gdi/system_palette.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/win32/gdi_types.h"
#include "platform/win32/scopes.h"
#include "toolkit/gdi/palette_handles.h"

namespace {

// The colours of the display elements from COLOR_SCROLLBAR on.
using ElementColours = std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1>;

constexpr ElementColours kNoStaticColours = [] {
    ElementColours colours{};
    colours.fill(kWhite);
    for (const int element :
         {COLOR_WINDOWFRAME, COLOR_MENUTEXT, COLOR_WINDOWTEXT, COLOR_CAPTIONTEXT,
          COLOR_INACTIVEBORDER, COLOR_HIGHLIGHT, COLOR_BTNSHADOW, COLOR_GRAYTEXT, COLOR_BTNTEXT,
          COLOR_INACTIVECAPTIONTEXT})
        colours[element] = kBlack;
    return colours;
}();

ElementColours ReadElementColours() {
    ElementColours colours{};
    for (int element = 0; element < std::ssize(colours); ++element)
        colours[element] = GetSysColor(element);
    return colours;
}

void WriteElementColours(const ElementColours& colours) {
    std::array<int, std::tuple_size_v<ElementColours>> elements{};
    std::iota(elements.begin(), elements.end(), COLOR_SCROLLBAR);
    SetSysColors(elements.size(), elements.data(), colours.data());
}

}  // namespace

void ApplySystemPaletteUse(HDC dc, bool noStatic, bool setColours, bool broadcast) {
    static const ElementColours usersColours = ReadElementColours();

    // The display elements must never be left with colours that the system palette lacks.
    if (!noStatic)
        SetSystemPaletteUse(dc, SYSPAL_STATIC);
    if (setColours)
        WriteElementColours(noStatic ? kNoStaticColours : usersColours);
    if (broadcast)
        SendMessageA(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    if (noStatic)
        SetSystemPaletteUse(dc, SYSPAL_NOSTATIC);
}

void ClearSystemPalette() {
    const UniquePalette black =
        MakePalette(std::vector(kMaxColors, PALETTEENTRY{0, 0, 0, PC_NOCOLLAPSE}));
    const WindowDC screen;
    PaletteSelection{screen.get(), black.get()}.Realize();
}

int CountStaticColours(HDC dc) {
    constexpr int kBlackAndWhite = 2;
    if (!IsPaletteDevice(dc) || GetSystemPaletteUse(dc) != SYSPAL_STATIC)
        return kBlackAndWhite;

    // Some drivers answer -1 for the first.
    const int count = GetDeviceCaps(dc, NUMCOLORS);
    return std::clamp(count > 0 ? count : GetDeviceCaps(dc, NUMRESERVED), 0, kMaxColors);
}
