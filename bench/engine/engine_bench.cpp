// One tick of a crowd of scripted 32 x 32 actors, each of which strides and changes its frame: the
// update, the dirty area and the drawing on a 640 x 480 DIB canvas.
#include <algorithm>
#include <cstdlib>

#include "bench/support/report.h"
#include "engine/cast/director.h"
#include "engine/stage/stage.h"
#include "toolkit/cels/packed_dib_cel.h"
#include "toolkit/core/port.h"
#include "toolkit/core/res_file.h"
#include "toolkit/core/ticks.h"
#include "toolkit/gdi/dib_header.h"

namespace {

constexpr RECT kStageRect{0, 0, 640, 480};
constexpr int kWalkerId = 1;
constexpr int kCelSize = 32;

void Check(Status status) {
    if (Failed(status))
        std::abort();
}

// Costs as much to read as the real clock, and can skip the wait for the next tick.
class HurriedClock final : public Clock, Pinned {
public:
    ~HurriedClock() override { SetCurrentClock(m_real); }

    std::uint64_t Uptime() override { return m_real.Uptime() + m_skipped; }
    void Sleep(std::uint32_t milliseconds) override { m_skipped += milliseconds; }

private:
    Clock& m_real = SetCurrentClock(*this);
    std::uint64_t m_skipped = 0;
};

// Every cel is a disc, whose colour is its id, with transparent corners.
class DiscStage : public CMoxStage {
public:
    std::unique_ptr<CMoxGraphic> LoadCelDescriptor(int id, int, const DrawMode*) override {
        constexpr int kRadius = kCelSize / 2;
        DibInfo info;
        DibInitHeader(info.header, kCelSize, kCelSize, 8);
        const auto* head = reinterpret_cast<const std::uint8_t*>(&info);
        std::vector<std::uint8_t> dib(head, head + sizeof info);
        for (int y = -kRadius; y < kRadius; ++y) {
            for (int x = -kRadius; x < kRadius; ++x)
                dib.push_back(x * x + y * y < kRadius * kRadius ? id : GetTransparentIndex());
        }
        auto cel = std::make_unique<CMoxPackedDibCel>();
        Check(cel->CreateFromDib(dib, nullptr, this));
        return cel;
    }
};

class Crowd {
public:
    explicit Crowd(int size) {
        m_stage.SetBounds(kStageRect);
        Check(m_stage.CreateCanvas(kStageRect, CanvasFlags::Dib, m_canvas));
        Check(m_director.AttachToStage(&m_stage, 0, true));
        Check(m_director.CreateCast(CastList(size, {kActorKind, kWalkerId})));
        for (int i = 0; i < 3; ++i)  // until all have taken their first stride
            Tick();
    }

    void Tick() {
        SleepMs(kMsPerTick);
        Check(m_director.Update());
        RECT dirty{};
        m_director.CollectDirty(nullptr, &dirty);
        m_director.Draw(&dirty, m_canvas.get());
    }

    // Whether in the next tick nearly all move, which those that are turning do not, and show.
    bool IsWalking() {
        const std::vector<Point> before = Positions();
        const ByteSpan pixels{m_canvas->GetPort()->GetBits(),
                              std::size_t{kStageRect.right * kStageRect.bottom}};
        std::ranges::fill(pixels, 0);
        Tick();

        const std::vector<Point> after = Positions();
        int moved = 0;
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            moved += before[i] != after[i];
        const auto drawn = std::ssize(pixels) - std::ranges::count(pixels, 0);
        return moved > m_director.MemberCount() * 9 / 10 && drawn > moved * kCelSize * kCelSize / 8;
    }

private:
    std::vector<Point> Positions() const {
        std::vector<Point> positions;
        for (const CMoxCastMember* member : m_director.GetActiveList())
            positions.push_back(member->GetShownPosition());
        return positions;
    }

    DiscStage m_stage;
    std::unique_ptr<CMoxCanvas> m_canvas;
    CMoxDirector m_director;
};

}  // namespace

int main() {
    HurriedClock clock;
    Check(CreateCurrentPort());
    Check(CreateCurrentResFile(GetModuleHandleA(nullptr)));
    Crowd hundred{100};
    Crowd thousand{1000};
    const std::vector<Seconds> times = Measure({[&] { hundred.Tick(); }, [&] { thousand.Tick(); }});

    Report report;
    report.Require(hundred.IsWalking() && thousand.IsWalking(), "the actors walk and are drawn");
    report.Row("engine.tick", times[1] / kFrameTime, 0.25, TimeText(times[1]));
    report.Row("engine.growth", times[1] / times[0], 12, "100 actors take " + TimeText(times[0]));
    return report.ExitCode();
}
