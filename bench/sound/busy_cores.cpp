#include "bench/sound/busy_cores.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "bench/sound/host_shell.h"

namespace {

// Should this program end without stopping them, the loops stop by themselves.
constexpr int kLongestLoadSeconds = 900;

}  // namespace

BusyCores::BusyCores() : m_count(std::max(std::thread::hardware_concurrency(), 1U)) {
    m_session = RunOnHost("setsid timeout " + std::to_string(kLongestLoadSeconds) +
                          " sh -c 'for core in $(seq " + std::to_string(m_count) +
                          "); do (while :; do :; done) & done; wait' </dev/null >/dev/null 2>&1 & "
                          "printf $!");
}

// The session holds timeout, the shell that it runs and the shell's loops.
bool BusyCores::Running() const {
    try {
        return RunOnHost("[ $(pgrep --session " + m_session + " | wc -l) -eq " +
                         std::to_string(m_count + 2) + " ] && echo yes") == "yes\n";
    } catch (const std::exception&) {
        return false;
    }
}

BusyCores::~BusyCores() {
    try {
        RunOnHost("kill -- -" + m_session);
    } catch (const std::exception&) {
        // They stop by themselves in time.
    }
}
