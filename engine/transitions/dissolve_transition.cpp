#include "engine/transitions/dissolve_transition.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "platform/win32/scopes.h"
#include "toolkit/gdi/rects.h"
#include "toolkit/gdi/wait.h"

namespace {

// From this width on a mask's rows have no padding, so the register's value is a bit's address.
constexpr int kNarrowestMask = 16;

// The exponent of the smallest power of two that is as large.
int BitsFor(int length) {
    return std::bit_width(static_cast<unsigned>(std::max(length, 1) - 1));
}

void CopyWith(DWORD rasterOperation, CMoxCanvas& canvas, const RECT& source,
              const RECT& destination) {
    const DWORD usual = canvas.GetTransferMode();
    canvas.SetTransferMode(rasterOperation);
    canvas.CopyToCurrentPort(source, destination);
    canvas.SetTransferMode(usual);
}

void CopyCanvas(CMoxCanvas& source, CMoxCanvas& target, const RECT& rect) {
    const DrawingScope drawing{target};
    CopyWith(SRCCOPY, source, rect, rect);
}

}  // namespace

Status CMoxDissolveTransition::SetupDissolve(const TransitionSetup& setup, int steps,
                                             CMoxCanvas* workCanvas, int horizontalDivisor,
                                             int verticalDivisor) {
    m_work = nullptr;
    m_ownWork.reset();
    if (const Status status = Setup(setup); Failed(status))
        return status;
    m_steps = std::max(steps, 1);

    const RECT rect = GetRect();
    RECT cells{};
    SetRectSorted(cells, 0, 0, RectWidth(rect) / std::max(horizontalDivisor, 1),
                  RectHeight(rect) / std::max(verticalDivisor, 1));
    if (const Status status = Prepare(cells); Failed(status))
        return status;

    if (!workCanvas) {
        if (!setup.stage)
            return StatusUnsupported;
        if (const Status status = setup.stage->CreateDefaultCanvas(rect, m_ownWork); Failed(status))
            return status;
    }
    m_work = workCanvas ? workCanvas : m_ownWork.get();
    return StatusOk;
}

bool CMoxDissolveTransition::Run(CMoxCanvas& target) {
    if (!m_work || !Source())
        return true;
    const RECT rect = GetRect();
    CopyCanvas(target, *m_work, rect);

    const std::int64_t pixelsPerStep = m_remaining / m_steps + 1;
    for (DissolveStep(pixelsPerStep); m_remaining > 0; DissolveStep(pixelsPerStep)) {
        MixIntoWork();
        CopyCanvas(*m_work, target, rect);
        WaitMilliseconds(Interval());
    }
    CopyCanvas(*Source(), target, rect);
    return true;
}

Status CMoxDissolveTransition::Prepare(const RECT& cells) {
    m_remaining = 0;
    m_cells = RectAt({}, RectSize(cells));
    const int widthBits = BitsFor(std::max(RectWidth(cells), kNarrowestMask));
    const int heightBits = BitsFor(RectHeight(cells));
    const int bits = widthBits + heightBits;
    if (bits > ShiftRegister::kMaxBits)
        return StatusUnsupported;
    if (const Status status = CreateMask({1 << widthBits, 1 << heightBits}); Failed(status))
        return status;

    // The register never takes the value 0.
    m_register = ShiftRegister{bits};
    m_remaining = (std::int64_t{1} << bits) - 1;
    return StatusOk;
}

void CMoxDissolveTransition::DissolveStep(std::int64_t count) {
    count = std::min(std::max<std::int64_t>(count, 1), m_remaining);
    m_remaining -= count;
    if (m_remaining == 0)
        return;
    for (; count > 0; --count) {
        const std::uint32_t bit = m_register.Value();
        m_maskBits[bit / CHAR_BIT] &= ~(1 << bit % CHAR_BIT);
        m_register.Shift();
    }
    SetBitmapBits(m_mask->GetBitmap(), m_maskBytes, m_maskBits.get());
}

Status CMoxDissolveTransition::CreateMask(SIZE size) {
    auto mask = std::make_unique<CMoxMaskCanvas>();
    if (const Status status = mask->Create(RectAt({}, size)); Failed(status))
        return status;
    mask->FillPortRect(nullptr, WHITENESS);

    const LONG bytes = size.cx / CHAR_BIT * size.cy;
    LockedBlock bits = GlobalAllocLocked(bytes);
    if (!bits || GetBitmapBits(mask->GetBitmap(), bytes, bits.get()) != bytes)
        return StatusNoMemory;
    m_mask = std::move(mask);
    m_maskBits = std::move(bits);
    m_maskBytes = bytes;
    return StatusOk;
}

// ((old ^ new) & mask) ^ new is the old picture where the mask is white and the new where it is
// black.
void CMoxDissolveTransition::MixIntoWork() {
    const RECT rect = GetRect();
    const DrawingScope drawing{*m_work};
    const TextColorScope zeroBits{drawing.DC(), kBlack};
    const BkColorScope oneBits{drawing.DC(), kWhite};
    CopyWith(SRCINVERT, *Source(), rect, rect);
    CopyWith(SRCAND, *m_mask, m_cells, rect);
    CopyWith(SRCINVERT, *Source(), rect, rect);
}
