#include "bench/sound/logging_server.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "bench/sound/host_shell.h"

namespace {

constexpr const char* kMark = "sound-bench-mark";

// The lines read of a whole run of the benchmark come to some 700 KB, far less than this, which is
// all that is read of them. Those beyond it are the latest, whose holds would then not be found.
constexpr std::size_t kMostLogBytes = 16 << 20;

}  // namespace

LoggingServer::LoggingServer() {
    if (const char* file = std::getenv("SOUND_SERVER_LOG"))
        m_file = file;
    if (!Kept())
        return;
    const HostClock host = ReadHostClock();
    std::istringstream readings{RunOnHost(std::string{"date +%s.%N; pactl --client-name="} + kMark +
                                          " stat >/dev/null; date +%s.%N")};
    double before = 0;
    double after = 0;
    readings >> before >> after;
    const std::optional<std::chrono::milliseconds> marked = ClientFreedAt(ReadLines(), kMark);
    if (!readings || !marked)
        throw std::runtime_error{"the sound server's log holds no mark"};
    const std::chrono::duration<double> middle{(before + after) / 2};
    m_epoch = host.epoch + std::chrono::duration_cast<Moment::duration>(middle) - *marked;
    m_error = host.error + std::chrono::milliseconds{1} +
              std::chrono::ceil<std::chrono::milliseconds>(
                  std::chrono::duration<double>{(after - before) / 2});
}

ServerLog LoggingServer::Read() const {
    return Kept() ? ParseServerLog(ReadLines(), m_epoch, m_error) : ServerLog{};
}

std::string LoggingServer::ReadLines() const {
    return ReadOnHost(m_file, kMostLogBytes, kServerLogLines);
}
