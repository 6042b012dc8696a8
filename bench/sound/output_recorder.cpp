#include "bench/sound/output_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "bench/sound/click_finder.h"
#include "bench/sound/host_shell.h"
#include "platform/win32/handles.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSampleBytes = sizeof(std::int16_t);

constexpr std::chrono::seconds kQuietPatience{10};

// Long enough that the watcher sees some pieces arrive at once even on a busy machine.
constexpr Seconds kStretch{5};

std::uintmax_t FileBytes(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

// The server ends the recorder when the rig ends, should this program end first.
OutputRecorder::OutputRecorder()
    : m_file(
          (fs::temp_directory_path() / ("output" + std::to_string(GetCurrentProcessId()) + ".raw"))
              .string()) {
    m_process = RunOnHost("parec --raw --format=s16le --channels=1 --latency-msec=10 --rate=" +
                          std::to_string(kRecordingRate) + " >" + ShellQuoted(HostPath(m_file)) +
                          " 2>/dev/null </dev/null & printf $!");
    const Moment deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (Length() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"nothing is recorded"};
        Sleep(1);
    }
    m_arrivals.push_back({std::chrono::steady_clock::now(), Length()});
    m_watcher = std::thread{&OutputRecorder::Watch, this};
}

OutputRecorder::~OutputRecorder() {
    m_stopping = true;
    m_watcher.join();
    try {
        RunOnHost("kill " + m_process);
    } catch (const std::exception&) {
        // The recorder ends with the sound server, when the rig ends.
    }
    std::error_code ignored;
    fs::remove(m_file, ignored);
}

std::vector<std::int16_t> OutputRecorder::Samples(std::size_t from) const {
    std::ifstream file{m_file, std::ios::binary};
    const std::size_t length = Length();
    std::vector<std::int16_t> samples(length > from ? length - from : 0);
    file.seekg(static_cast<std::streamoff>(from * kSampleBytes));
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * kSampleBytes));
    samples.resize(static_cast<std::size_t>(file.gcount()) / kSampleBytes);
    return samples;
}

std::size_t OutputRecorder::Length() const {
    return FileBytes(m_file) / kSampleBytes;
}

Moment OutputRecorder::ArrivalOf(std::size_t position) const {
    const std::scoped_lock lock{m_mutex};
    const auto arrival = std::ranges::upper_bound(m_arrivals, position, {}, &Arrival::length);
    return arrival == m_arrivals.end() ? m_arrivals.back().moment : arrival->moment;
}

bool OutputRecorder::AwaitQuiet(std::size_t from, const Quiet& quiet) const {
    const auto lasting = static_cast<std::ptrdiff_t>(quiet.lasting.count() * kRecordingRate);
    const Moment deadline = std::chrono::steady_clock::now() + kQuietPatience;
    bool loud = !quiet.afterLoud;
    while (std::chrono::steady_clock::now() < deadline) {
        Sleep(10);
        const std::vector<std::int16_t> heard = Samples(from);
        loud = loud || std::ranges::any_of(heard, IsLoud);
        if (loud && std::ssize(heard) >= lasting &&
            std::all_of(heard.end() - lasting, heard.end(),
                        [&](int level) { return std::abs(level) <= quiet.level; }) &&
            (!quiet.done || quiet.done()))
            return true;
    }
    return false;
}

// The least lag of each stretch of the run: by how much the recording lies behind the clock, at the
// arrivals that came soonest. The sound server's pace may differ a little from the clock's, and
// its lag drift slowly; samples lost on the way raise the lag of every later stretch at once.
Seconds OutputRecorder::LostOnTheWay() const {
    const std::scoped_lock lock{m_mutex};
    const Arrival& first = m_arrivals.front();
    std::vector<double> leastLags;
    for (const Arrival& arrival : m_arrivals) {
        const Seconds since = arrival.moment - first.moment;
        const auto stretch = static_cast<std::size_t>(since / kStretch);
        const double lag =
            since.count() - static_cast<double>(arrival.length - first.length) / kRecordingRate;
        leastLags.resize(std::max(leastLags.size(), stretch + 1),
                         std::numeric_limits<double>::infinity());
        leastLags[stretch] = std::min(leastLags[stretch], lag);
    }
    std::erase(leastLags, std::numeric_limits<double>::infinity());

    // The most by which all that follows a stretch lies behind all that went before it.
    double rise = 0;
    double leastBefore = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < leastLags.size(); ++i) {
        const double leastAfter =
            *std::min_element(leastLags.begin() + static_cast<std::ptrdiff_t>(i), leastLags.end());
        rise = std::max(rise, leastAfter - leastBefore);
        leastBefore = std::min(leastBefore, leastLags[i]);
    }
    return Seconds{rise};
}

void OutputRecorder::Watch() {
    while (!m_stopping) {
        Sleep(1);
        const std::size_t length = Length();
        const Moment now = std::chrono::steady_clock::now();
        const std::scoped_lock lock{m_mutex};
        if (length > m_arrivals.back().length)
            m_arrivals.push_back({now, length});
    }
}
