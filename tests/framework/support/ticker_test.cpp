#include "framework/support/ticker.h"

#include <functional>

#include <gmock/gmock.h>

#include "tests/support/manual_clock.h"
#include "tests/support/waiting.h"

using testing::ElementsAre;

namespace {

class CallingTimer : public CmfxTimer {
public:
    CallingTimer(int periodMs, int count, std::function<bool()> work)
        : CmfxTimer(periodMs, count, true), m_work(std::move(work)) {}

private:
    // The work may delete this client, and must outlive that.
    bool Fire() override { return std::function{m_work}(); }

    std::function<bool()> m_work;
};

class Ticker : public testing::Test {
protected:
    void Run(int ticks) {
        while (ticks-- > 0) {
            clock.Advance(CmfxTicker::kPeriodMs);
            ticker.Tick(NowMs());
        }
    }

    // A client that fires on every tick and writes its name into the log.
    std::unique_ptr<CmfxTimer> Logging(
        char name, const std::function<void()>& then = [] {}) {
        auto timer = std::make_unique<CallingTimer>(0, CmfxTimer::kUnlimited, [=, this] {
            log += name;
            then();
            return true;
        });
        ticker.AddTimer(timer.get());
        return timer;
    }

    ManualClock clock{ManualClock::kWrap - 300};
    CmfxTicker ticker;
    std::string log;
};

}  // namespace

TEST_F(Ticker, AClientFiresOnceMoreThanItsPeriodHasPassed) {
    const std::uint32_t start = NowMs();
    std::vector<std::uint32_t> times;
    CallingTimer timer{200, CmfxTimer::kUnlimited, [&] {
                           times.push_back(ElapsedMs(start));
                           return true;
                       }};
    ticker.AddTimer(&timer);
    Run(12);
    timer.SetEnabled(false);
    Run(8);
    timer.SetEnabled(true);
    Run(5);
    EXPECT_THAT(times, ElementsAre(250, 500, 1250));
}

TEST_F(Ticker, AFinishedClientIsDeleted) {
    const struct {
        int count;
        bool goOn;
        int firings;
    } cases[] = {{3, true, 3}, {CmfxTimer::kUnlimited, false, 1}};
    for (const auto& [count, goOn, firings] : cases) {
        const auto fired = std::make_shared<int>();
        ticker.AddTimer(std::make_unique<CallingTimer>(0, count, [fired, goOn = goOn] {
            ++*fired;
            return goOn;
        }));
        Run(5);
        EXPECT_EQ(*fired, firings);
        EXPECT_EQ(fired.use_count(), 1);
    }
}

TEST_F(Ticker, AClientMayRemoveOrDeleteAnyClientWhileItFires) {
    std::unique_ptr<CmfxTimer> a, b, c, d;
    a = Logging('a', [&] {
        ticker.RemoveTimer(b.get());
        c.reset();
        a.reset();
    });
    b = Logging('b');
    c = Logging('c');
    d = Logging('d');
    ticker.AddTimer(d.get());
    Run(2);
    EXPECT_EQ(log, "add");
}

TEST_F(Ticker, AClientEnabledDuringATickStillWaits) {
    std::unique_ptr<CmfxTimer> late;
    const auto slow = Logging('s', [&] {
        clock.Advance(5);
        late->SetEnabled(true);
    });
    late = Logging('l');
    late->SetEnabled(false);
    Run(2);
    EXPECT_EQ(log, "ssl");
}

TEST_F(Ticker, TicksComeThroughTheMessagePumpToEnabledTickersOnly) {
    const auto timer = Logging('a');
    ticker.Enable(true);
    ticker.Enable(true);
    clock.Advance(1);
    ASSERT_TRUE(WaitUntil([&] { return log == "a"; }));

    ticker.Enable(false);
    int otherTicks = 0;
    CmfxTicker other;
    other.AddTimer(std::make_unique<CallingTimer>(0, 3, [&] { return ++otherTicks; }));
    other.Enable(true);
    ASSERT_TRUE(WaitUntil([&] {
        clock.Advance(1);
        return otherTicks == 3;
    }));
    EXPECT_EQ(log, "a");
}
