#include "platform/win32/clock.h"

#include <chrono>
#include <utility>

#include "platform/win32/win32.h"

namespace {

class SystemClock final : public Clock {
public:
    std::uint64_t Uptime() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void Sleep(std::uint32_t milliseconds) override { ::Sleep(milliseconds); }
};

constinit SystemClock systemClock;
constinit Clock* currentClock = &systemClock;

}  // namespace

Clock& MachineClock() {
    return systemClock;
}

Clock& CurrentClock() {
    return *currentClock;
}

Clock& SetCurrentClock(Clock& clock) {
    return *std::exchange(currentClock, &clock);
}
