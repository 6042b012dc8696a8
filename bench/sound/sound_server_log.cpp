#include "bench/sound/sound_server_log.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "bench/sound/host_shell.h"
#include "bench/sound/server_log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kMark = "sound-bench-mark";

// The lines read of a whole run of the benchmark come to some 700 KB, far less than this, which is
// all that is read of them. Those beyond it are the latest, whose holds would then not be found.
constexpr std::size_t kMostLogBytes = 16 << 20;

}  // namespace

SoundServerLog::SoundServerLog() {
    if (const char* file = std::getenv("SOUND_SERVER_LOG"))
        m_file = file;
    if (!Kept())
        return;
    const Clock::time_point hostEpoch = HostEpoch();
    std::istringstream readings{RunOnHost(std::string{"date +%s.%N; pactl --client-name="} + kMark +
                                          " stat >/dev/null; date +%s.%N")};
    double before = 0;
    double after = 0;
    readings >> before >> after;
    const std::optional<std::chrono::milliseconds> marked = ClientFreedAt(Read(), kMark);
    if (!readings || !marked)
        throw std::runtime_error{"the sound server's log holds no mark"};
    const std::chrono::duration<double> middle{(before + after) / 2};
    m_epoch = hostEpoch + std::chrono::duration_cast<Clock::duration>(middle) - *marked;
    m_uncertainty =
        std::chrono::milliseconds{1} + std::chrono::ceil<std::chrono::milliseconds>(
                                           std::chrono::duration<double>{(after - before) / 2});
}

std::vector<Hold> SoundServerLog::RunDries() const {
    return Kept() ? ParseRunDries(Read(), m_epoch, m_uncertainty) : std::vector<Hold>{};
}

std::string SoundServerLog::Read() const {
    return RunOnHost(std::string{"grep -a -E '"} + kServerLogLines + "' '" + m_file +
                     "' | head -c " + std::to_string(kMostLogBytes));
}
