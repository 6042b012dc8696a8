#include "bench/sound/busy_cores.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/sound/host_shell.h"
#include "platform/win32/win32.h"

namespace {

namespace fs = std::filesystem;

// Should this program end without stopping them, the loops stop by themselves.
constexpr int kLongestLoadSeconds = 900;

// Every 10 ms, each core whose count of stolen time grew by 30 ms or more since is written down.
// The shell's own waits and reads keep it from starting a program each time.
constexpr const char* kWatcher = R"sh(export LC_ALL=C
exec 3<> <(:)
declare -a last
while :; do
    now=$EPOCHREALTIME
    n=0
    while read -r core _ _ _ _ _ _ _ stolen _; do
        [[ $core == cpu[0-9]* ]] || continue
        if [[ -n ${last[n]} ]] && ((stolen - last[n] >= 3)); then
            echo "$now $core $((stolen - last[n]))"
        fi
        last[n]=$stolen
        ((++n))
    done </proc/stat
    read -t 0.01 -u 3
done
)sh";

std::string TempFile(const std::string& name) {
    return (fs::temp_directory_path() / (name + std::to_string(GetCurrentProcessId()))).string();
}

// A watcher writes a line of some 30 bytes for each hold, a few times a minute: far less than this,
// which is all that is read of what it wrote.
constexpr std::size_t kMostHoldBytes = 1 << 20;

}  // namespace

// The host's clock is read before the loops start, while asking for it is quick.
BusyCores::BusyCores()
    : m_count(std::max(std::thread::hardware_concurrency(), 1U)), m_hostClock(ReadHostClock()) {
    m_session = RunOnHost("setsid timeout " + std::to_string(kLongestLoadSeconds) +
                          " sh -c 'for core in $(seq " + std::to_string(m_count) +
                          "); do (while :; do :; done) & done; wait' </dev/null >/dev/null 2>&1 & "
                          "printf $!");
    m_script = TempFile("holds-watcher");
    m_holdsFile = TempFile("holds");
    std::ofstream{m_script, std::ios::binary} << kWatcher;
    m_watcher = RunOnHost("setsid timeout " + std::to_string(kLongestLoadSeconds) + " bash " +
                          ShellQuoted(HostPath(m_script)) + " </dev/null >" +
                          ShellQuoted(HostPath(m_holdsFile)) + " 2>/dev/null & printf $!");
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

std::vector<Cause> BusyCores::Holds() const {
    return ParseHolds(ReadOnHost(HostPath(m_holdsFile), kMostHoldBytes), m_hostClock);
}

BusyCores::~BusyCores() {
    try {
        RunOnHost("kill -- -" + m_session + " -" + m_watcher);
    } catch (const std::exception&) {
        // They stop by themselves in time.
    }
    std::error_code ignored;
    fs::remove(m_script, ignored);
    fs::remove(m_holdsFile, ignored);
}
