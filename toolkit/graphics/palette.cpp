#include "toolkit/graphics/palette.h"

#include <algorithm>

#include "platform/win32/scopes.h"
#include "toolkit/core/memory.h"
#include "toolkit/core/port.h"
#include "toolkit/core/resource.h"
#include "toolkit/formats/palette_format.h"
#include "toolkit/gdi/input_file.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/gdi/system_palette.h"
#include "toolkit/gdi/wait.h"
#include "toolkit/graphics/canvas.h"

namespace {

constexpr int kSwatchColumns = 16;

BYTE Dimmed(BYTE component, int level) {
    return level >= CMoxPalette::kFullBrightness ? component : component * std::max(level, 0) / 256;
}

// Neighbours share their outline, and the first cell's lies outside.
RECT SwatchCell(const RECT& area, int index) {
    const auto start = [](int extent, int cell) {
        return cell == 0 ? -1 : extent * cell / kSwatchColumns;
    };
    const int row = index / kSwatchColumns;
    const int column = index % kSwatchColumns;
    return {start(area.right, column), start(area.bottom, row), start(area.right, column + 1) + 1,
            start(area.bottom, row + 1) + 1};
}

}  // namespace

CMoxPalette::CMoxPalette() : m_paletteDevice(IsPaletteDevice(WindowDC{}.get())) {}

Status CMoxPalette::LoadResource(int id) {
    DeletePalettes();
    const std::optional<ByteView> resource = ResourceBytes(kResPalette, id);
    return resource ? LoadRiff(*resource) : StatusNoResource;
}

Status CMoxPalette::LoadFile(const std::string& path) {
    DeletePalettes();
    InputFile file{path};
    if (!file)
        return StatusNoMemory;
    const std::size_t size = file.Length();
    if (size == 0)
        return StatusUnsupported;
    const LockedBlock content = GlobalAllocLocked(size);
    if (!content || !file.Read({content.get(), size}))
        return StatusNoMemory;
    return LoadRiff({content.get(), size});
}

Status CMoxPalette::LoadRawResource(int id) {
    DeletePalettes();
    const std::optional<ByteView> resource = ResourceBytes(kResRawPalette, id);
    if (!resource)
        return StatusNoResource;
    std::vector<ColorEntry> entries;
    const Status status = ReadRawPalette(*resource, entries);
    return Failed(status) ? status : Adopt(MakePalette(entries));
}

Status CMoxPalette::CopyFrom(HPALETTE palette) {
    // The copy comes first, for the palette may be this object's own.
    UniquePalette copy = CopyPaletteWithFlags(palette, 0);
    DeletePalettes();
    return Adopt(std::move(copy));
}

Status CMoxPalette::Unload() {
    DeletePalettes();
    return StatusOk;
}

void CMoxPalette::DeletePalettes() {
    m_working.reset();
    m_reference.reset();
}

Status CMoxPalette::MakeIdentityPalette(bool keepPositions) {
    const std::vector<PALETTEENTRY> own = ReadPaletteEntries(m_working.get());
    if (own.empty())
        return StatusUnsupported;

    const WindowDC screen;
    const int staticCount = CountStaticColours(screen.get());
    const int half = staticCount / 2;
    const int kept = std::min(EntryCount(), kMaxColors) - staticCount;
    std::vector<PALETTEENTRY> entries = ReadSystemPaletteEntries(screen.get());
    for (int i = 0; i < kept; ++i)
        entries[half + i] = own[keepPositions ? half + i : i];
    for (int i = 0; i < kMaxColors; ++i)
        entries[i].peFlags = i < half || i >= kMaxColors - half ? 0 : PC_NOCOLLAPSE;

    DeletePalettes();
    return Adopt(MakePalette(entries));
}

void CMoxPalette::SetSystemPaletteUse(bool useStaticColours, bool setColours, bool broadcast) {
    ApplySystemPaletteUse(WindowDC{}.get(), !useStaticColours, setColours, broadcast);
}

Status CMoxPalette::SetAnimatedRange(int first, int last, CMoxCanvas* canvas) {
    const int count = EntryCount();
    m_firstAnimated = std::max(first, 0);
    m_lastAnimated = last >= count || last < m_firstAnimated ? count - 1 : last;

    std::vector<PALETTEENTRY> entries = ReadPaletteEntries(m_working.get());
    for (int i = m_firstAnimated; i <= m_lastAnimated; ++i)
        entries[i].peFlags = PC_RESERVED;
    if (const Status status = Adopt(MakePalette(entries)); Failed(status))
        return status;

    RealizeIntoCanvas(canvas);
    SetBrightness(kFullBrightness, canvas);
    return StatusOk;
}

void CMoxPalette::Fade(FadeDirection direction, int step, CMoxCanvas* canvas, int delayMs) {
    if (!m_paletteDevice)
        return;
    const DrawingScope drawing{canvas};
    const auto show = [&](int progress) {
        SetBrightness(direction == FadeDirection::In ? progress : kFullBrightness - progress,
                      nullptr);
    };
    for (int progress = 0; step > 0 && progress < kFullBrightness; progress += step) {
        const std::uint32_t start = NowMs();
        show(progress);
        WaitMillisecondsSince(start, delayMs);
    }
    show(kFullBrightness);
}

void CMoxPalette::SetBrightness(int level, CMoxCanvas* canvas) {
    if (!m_paletteDevice)
        return;
    const std::vector<PALETTEENTRY> reference = ReadPaletteEntries(m_reference.get());
    std::vector<PALETTEENTRY> dimmed;
    for (int i = m_firstAnimated; i <= m_lastAnimated && i < std::ssize(reference); ++i) {
        dimmed.push_back({Dimmed(reference[i].peRed, level), Dimmed(reference[i].peGreen, level),
                          Dimmed(reference[i].peBlue, level), PC_RESERVED});
    }
    const DrawingScope drawing{canvas};
    AnimatePalette(m_working.get(), m_firstAnimated, dimmed.size(), dimmed.data());
}

int CMoxPalette::RealizeIntoCanvas(CMoxCanvas* canvas) {
    if (!canvas)
        return 0;
    const DrawingScope drawing{canvas};
    return Realize(GetCurrentPortDC(), false);
}

int CMoxPalette::Realize(HDC dc, bool forceBackground) {
    std::optional<WindowDC> screen;
    if (!dc)
        dc = screen.emplace().get();
    const HPALETTE previous = SelectPalette(dc, m_working.get(), forceBackground);
    if (!previous)
        return 0;
    const UINT count = RealizePalette(dc);

    // As background, or the previous palette would take the system palette back.
    SelectPalette(dc, previous, TRUE);
    return static_cast<int>(count);
}

int CMoxPalette::EntryCount() const {
    return PaletteEntryCount(m_working.get());
}

void CMoxPalette::DrawSwatch(HDC dc, const RECT& rect, bool forceBackground) {
    const HPALETTE previous = SelectPalette(dc, m_working.get(), forceBackground);
    if (!previous)
        return;
    RealizePalette(dc);
    const int count = std::min(EntryCount(), kMaxColors);
    for (int i = 0; i < count; ++i) {
        const UniqueBrush brush{CreateSolidBrush(PALETTEINDEX(i))};
        const Selection selected{dc, brush.get()};
        const RECT cell = SwatchCell(rect, i);
        Rectangle(dc, cell.left, cell.top, cell.right, cell.bottom);
    }
    SelectPalette(dc, previous, FALSE);
}

Status CMoxPalette::LoadRiff(ByteView file) {
    std::vector<ColorEntry> entries;
    const Status status = ReadRiffPalette(file, entries);
    return Failed(status) ? status : Adopt(MakePalette(entries));
}

// Changes nothing unless there is a working palette and a reference for it.
Status CMoxPalette::Adopt(UniquePalette working) {
    UniquePalette reference = CopyPaletteWithFlags(working.get(), 0);
    if (!reference)
        return StatusNoMemory;
    m_working = std::move(working);
    m_reference = std::move(reference);
    return StatusOk;
}
