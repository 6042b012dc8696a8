#include "engine/sprites/cel_list.h"

#include <algorithm>

#include "engine/formats/resource_types.h"
#include "engine/stage/load_record.h"
#include "engine/stage/stage.h"
#include "platform/win32/scopes.h"
#include "toolkit/core/res_file_selector.h"
#include "toolkit/core/ticks.h"
#include "toolkit/graphics/palette.h"

namespace {

// For fewer cels it does not pay to share device contexts among them.
constexpr int kFewestCelsToShareDCs = 3;

}  // namespace

void CMoxCelList::Init(CMoxStage& stage, const DrawMode* mode) {
    m_stage = &stage;
    if (mode)
        m_drawMode = *mode;
}

void CMoxCelList::Setup(CelKind celKind, const DrawMode& mode, CMoxStage& stage) {
    Init(stage, &mode);
    m_celKind = celKind;
    m_loaded = true;
}

Status CMoxCelList::LoadFromRecord(const CelListRecord& record, const DrawMode& mode,
                                   CMoxStage& stage) {
    Setup(record.celKind, mode, stage);
    m_drawMode.mode = record.mode;
    for (const int celId : record.celIds) {
        if (const Status status = AddCel(celId); Failed(status))
            return status;
    }
    return StatusOk;
}

Status CMoxCelList::LoadFromResource(int id, const DrawMode& mode, CMoxStage& stage) {
    CelListRecord record;
    if (const Status status = LoadRecord(kResCelList, id, ReadCelListRecord, record);
        Failed(status))
        return status;
    return LoadFromRecord(record, mode, stage);
}

Status CMoxCelList::AddCel(int celId) {
    if (!m_stage)
        return StatusUnsupported;
    std::unique_ptr<CMoxGraphic> cel =
        m_stage->LoadCelDescriptor(celId, kCurrentModule, &m_drawMode);
    if (!cel)
        return StatusNoMemory;
    if (m_drawMode.flip != FlipAxes::None) {
        if (const Status status = cel->Flip(m_drawMode.flip); Failed(status))
            return status;
    }
    AddLast(std::move(cel));
    return StatusOk;
}

void CMoxCelList::AddLast(std::unique_ptr<CMoxGraphic> cel) {
    if (cel)
        m_cels.push_back(std::move(cel));
}

CMoxGraphic* CMoxCelList::GetAt(int position) const {
    return position >= 1 ? CMoxCelList::GetCel(position - 1) : nullptr;
}

CMoxGraphic* CMoxCelList::GetCel(int index) const {
    return index >= 0 && index < std::ssize(m_cels) ? m_cels[index].get() : nullptr;
}

RECT CMoxCelList::GetBounds() const {
    RECT extent{};
    for (const auto& cel : m_cels) {
        const RECT bounds = cel->GetBounds();
        extent.right = std::max(extent.right, bounds.right);
        extent.bottom = std::max(extent.bottom, bounds.bottom);
    }
    return extent;
}

Status CMoxCelList::FlipAll(FlipAxes axes) {
    if (GetCount() < kFewestCelsToShareDCs)
        return FlipEach(axes, nullptr, nullptr);

    const UniqueDC first{CreateCompatibleDC(nullptr)};
    const UniqueDC second{CreateCompatibleDC(nullptr)};
    if (!first || !second)
        return StatusNoMemory;
    const HPALETTE palette = m_stage ? HandleOf(m_stage->GetPalette()) : nullptr;
    const PaletteSelection firstPalette{first.get(), palette};
    const PaletteSelection secondPalette{second.get(), palette};
    return FlipEach(axes, first.get(), second.get());
}

Status CMoxCelList::PrepareSlice(FlipAxes axes, int ticks, bool& done) {
    done = false;
    const std::uint32_t start = Ticks();
    do {
        if (const Status status = PrepareNext(axes); Failed(status))
            return status;
    } while (m_preparedCount < GetCount() && TimeDifference(Ticks(), start) < ticks);
    done = m_preparedCount >= GetCount();
    return StatusOk;
}

void CMoxCelList::SetScaleRange(int first, int last, double scale) {
    if (m_cels.empty())
        return;
    const int lastCel = static_cast<int>(m_cels.size()) - 1;
    const int end = last < 0 ? lastCel : std::min(last, lastCel);
    for (int index = std::clamp(first, 0, lastCel); index <= end; ++index)
        m_cels[index]->SetScale(scale);
}

Status CMoxCelList::FlipEach(FlipAxes axes, HDC first, HDC second) {
    for (const auto& cel : m_cels) {
        if (const Status status = cel->Flip(axes, first, second); Failed(status))
            return status;
    }
    return StatusOk;
}

Status CMoxCelList::PrepareNext(FlipAxes axes) {
    CMoxGraphic* cel = GetCel(m_preparedCount);
    if (!cel)
        return StatusOk;
    if (const Status status = cel->Flip(axes); Failed(status))
        return status;
    ++m_preparedCount;
    return StatusOk;
}
