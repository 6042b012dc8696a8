#include "platform/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/output_statistics.h"
#include "platform/audio/queue_depth.h"
#include "platform/audio/wave_output.h"
#include "platform/audio/wave_service.h"
#include "platform/win32/clock.h"

struct AudioDriver {
    AudioDriver(const WaveOutput::Settings& settings, const PcmFormat& format, std::size_t samples)
        : settings(settings), mixer(format, samples) {}

    WaveOutput::Settings settings;
    Mixer mixer;
    QueueDepth depth{MachineClock()};  // Kept while the device is released.

    // One for each lane of the mixer. The first opens with the driver; each other when a sound
    // starts while all the others play. None while the device is released. Only the library's
    // callers, on the one thread that the library serves, change the list; the outputs' threads
    // never touch it.
    std::vector<std::unique_ptr<WaveOutput>> outputs;
    bool laneRefused = false;  // The system would not open one more device.
};

namespace {

constexpr int kMinStreamBufferMs = 125;

// Wine's wave-out service ends its thread within moments of the last device's close. Elsewhere a
// service may keep its threads, and a program that ends only waits so long for them.
constexpr DWORD kServiceEndMs = 1000;

struct Preferences {
    std::size_t samplesPerDriver = 16;
    std::size_t maxBlockBytes = 4096;
    bool urgentMixing = false;
};

constinit bool libraryRunning = false;
constinit bool devicesOpened = false;  // Since the library started.
constinit Preferences preferences;

// Guards every mixer and sample.
std::mutex mixingMutex;
constinit std::vector<std::unique_ptr<AudioDriver>> drivers;

template <typename... Arguments>
auto Locked(Arguments&&... functionAndArguments) {
    const std::scoped_lock lock{mixingMutex};
    return std::invoke(std::forward<Arguments>(functionAndArguments)...);
}

// For the samples' lanes, with the mixing mutex held.
std::vector<std::size_t> Backlogs(const AudioDriver& driver) {
    std::vector<std::size_t> backlogs;
    for (const auto& output : driver.outputs)
        backlogs.push_back(output->Backlog());
    return backlogs;
}

AudioDriver* DriverOf(const AudioSample* sample) {
    const std::scoped_lock lock{mixingMutex};
    const auto holder = std::ranges::find_if(
        drivers, [sample](const auto& driver) { return driver->mixer.Holds(sample); });
    return holder == drivers.end() ? nullptr : holder->get();
}

bool OpenLane(AudioDriver& driver) {
    auto output = std::make_unique<WaveOutput>(driver.settings, driver.mixer, driver.outputs.size(),
                                               driver.depth, mixingMutex);
    if (!driver.outputs.empty())
        output->FallBackOn(*driver.outputs.front());
    if (!output->Start())
        return false;
    driver.outputs.push_back(std::move(output));
    return true;
}

// The lanes that a sound which starts now may take, with the mixing mutex held. Under Wine, a
// device that set off within a few milliseconds of another's start from rest was at times heard
// only seconds later on a busy machine. So while a lane is starting, a sound joins the playing lane
// with the fewest blocks queued, and is heard after those: a lane that has just started holds its
// whole first queue. Where every lane plays, the next lane to open comes last, with nothing queued.
// A lane whose device would not open again takes no sound for a while, nor does a further lane
// open meanwhile; once the system has refused one more device, none opens.
std::vector<std::size_t> LanesToPlace(const AudioDriver& driver, const AudioSample* sample) {
    std::vector<std::size_t> backlogs = Backlogs(driver);
    bool refused = driver.laneRefused;
    for (Mixer::Lane lane = 0; lane < backlogs.size(); ++lane) {
        if (driver.outputs[lane]->Refused()) {
            backlogs[lane] = std::numeric_limits<std::size_t>::max();
            refused = true;
        }
    }
    const auto idle = [&](Mixer::Lane lane) {
        return backlogs[lane] == 0 && !driver.mixer.PlaysOther(lane, sample);
    };
    bool starting = false;
    bool anyIdle = false;
    for (Mixer::Lane lane = 0; lane < backlogs.size(); ++lane) {
        starting =
            starting || driver.outputs[lane]->JustStarted() || (backlogs[lane] == 0 && !idle(lane));
        anyIdle = anyIdle || idle(lane);
    }
    for (Mixer::Lane lane = 0; starting && lane < backlogs.size(); ++lane) {
        if (idle(lane))
            backlogs[lane] = std::numeric_limits<std::size_t>::max();
    }
    if (!starting && !anyIdle && !refused && !backlogs.empty() &&
        backlogs.size() < Mixer::kLaneCount)
        backlogs.push_back(0);
    return backlogs;
}

// Calls what may start the sample, and puts a sample that it starts on a lane at once, before any
// device could mix it on the lane where it played before. A sound that starts while every lane
// plays gets a lane of its own where the system opens one more device; where it would not, the
// driver makes do with those it has, and the sound is heard after the fewest queued blocks.
template <typename Start>
void StartOnALane(AudioSample* sample, Start start) {
    AudioDriver* const driver = DriverOf(sample);
    bool onANewLane = false;
    Locked([&] {
        if (!start() || !driver)
            return;
        const std::vector<std::size_t> lanes = LanesToPlace(*driver, sample);
        onANewLane = driver->mixer.Place(sample, lanes) >= driver->outputs.size() &&
                     lanes.size() > driver->outputs.size();
    });
    if (onANewLane) {
        driver->laneRefused = !OpenLane(*driver);
        if (driver->laneRefused)
            Locked([&] { driver->mixer.Place(sample, LanesToPlace(*driver, sample)); });
    }
    AIL_serve();
}

// Asks every device of the driver to finish, so that they drain side by side.
void BeginClosing(const AudioDriver& driver) {
    for (const auto& output : driver.outputs)
        output->BeginClosing();
}

std::unique_ptr<AudioDriver> OpenDriver(UINT device, const PcmFormat& format) {
    auto driver = std::make_unique<AudioDriver>(
        WaveOutput::Settings{device, preferences.maxBlockBytes, preferences.urgentMixing}, format,
        preferences.samplesPerDriver);
    if (!AIL_digital_handle_reacquire(driver.get()))
        return nullptr;
    return driver;
}

}  // namespace

void AIL_startup() {
    libraryRunning = true;
    preferences = {};
}

// A program that ends while the service's thread is still ending crashes under Wine.
void AIL_shutdown() {
    libraryRunning = false;
    if (drivers.empty() && std::exchange(devicesOpened, false))
        AwaitWaveServiceThreads(kServiceEndMs);
}

void AIL_set_preference(AudioPreference preference, int value) {
    switch (preference) {
    case AudioPreference::SamplesPerDriver:
        preferences.samplesPerDriver = std::max(value, 0);
        break;
    case AudioPreference::MaxBlockBytes:
        preferences.maxBlockBytes = std::max(value, 0);
        break;
    case AudioPreference::UrgentMixing:
        preferences.urgentMixing = value != 0;
        break;
    }
}

std::uint32_t AIL_ms_count() {
    return NowMs();
}

void AIL_serve() {
    for (const auto& driver : drivers) {
        for (Mixer::Lane lane = 0; lane < driver->outputs.size(); ++lane) {
            if (Locked(&Mixer::AnyPlaying, driver->mixer, lane))
                driver->outputs[lane]->Wake();
        }
    }
}

AudioDriver* AIL_waveOutOpen(UINT device, const PcmFormat& format) {
    if (!libraryRunning || !format.IsValid())
        return nullptr;

    // Turning 8-bit sound down loses nothing in 16 bits. And where a system fills a gap with zeros,
    // as Wine does, those are silence in 16 bits but a loud thump in 8.
    auto driver = OpenDriver(device, {16, format.rate, format.channels});
    if (!driver && format.bits != 16)
        driver = OpenDriver(device, format);
    if (!driver)
        return nullptr;
    devicesOpened = true;
    return drivers.emplace_back(std::move(driver)).get();
}

void AIL_waveOutClose(AudioDriver* driver) {
    const auto open =
        std::ranges::find_if(drivers, [driver](const auto& held) { return held.get() == driver; });
    if (open == drivers.end())
        return;
    BeginClosing(**open);
    drivers.erase(open);
}

// Every device has played what it was given, so the samples may all wait on the first lane.
void AIL_digital_handle_release(AudioDriver* driver) {
    BeginClosing(*driver);
    driver->outputs.clear();
    Locked(&Mixer::Gather, driver->mixer);
}

bool AIL_digital_handle_reacquire(AudioDriver* driver) {
    if (!driver->outputs.empty())
        return true;
    driver->laneRefused = false;
    return OpenLane(*driver);
}

AudioSample* AIL_allocate_sample_handle(AudioDriver* driver) {
    return Locked(&Mixer::Allocate, driver->mixer);
}

void AIL_release_sample_handle(AudioSample* sample) {
    for (const auto& driver : drivers)
        Locked(&Mixer::Release, driver->mixer, sample);
}

void AIL_init_sample(AudioSample* sample) {
    Locked(&AudioSample::Init, sample);
}

bool AIL_set_sample_file(AudioSample* sample, ByteView image) {
    return Locked(&AudioSample::SetFile, sample, image);
}

void AIL_set_sample_type(AudioSample* sample, int bits, int channels) {
    Locked(&AudioSample::SetType, sample, bits, channels);
}

void AIL_set_sample_playback_rate(AudioSample* sample, int rate) {
    Locked(&AudioSample::SetRate, sample, rate);
}

void AIL_set_sample_volume(AudioSample* sample, int volume) {
    Locked(&AudioSample::SetVolume, sample, volume);
}

void AIL_set_sample_pan(AudioSample* sample, int pan) {
    Locked(&AudioSample::SetPan, sample, pan);
}

void AIL_set_sample_loop_count(AudioSample* sample, int count) {
    Locked(&AudioSample::SetLoopCount, sample, count);
}

int AIL_sample_playback_rate(const AudioSample* sample) {
    return Locked(&AudioSample::Rate, sample);
}

SampleStatus AIL_sample_status(const AudioSample* sample) {
    return Locked(&AudioSample::GetStatus, sample);
}

void AIL_start_sample(AudioSample* sample) {
    StartOnALane(sample, [sample] {
        return sample->Start() && sample->GetStatus() == SampleStatus::Playing;
    });
}

void AIL_stop_sample(AudioSample* sample) {
    Locked(&AudioSample::Stop, sample);
}

void AIL_resume_sample(AudioSample* sample) {
    Locked(&AudioSample::Resume, sample);
    AIL_serve();
}

void AIL_end_sample(AudioSample* sample) {
    Locked(&AudioSample::End, sample);
}

std::optional<int> AIL_sample_buffer_ready(const AudioSample* sample) {
    return Locked(&AudioSample::ReadyBuffer, sample);
}

// The first buffer of a stream starts it.
void AIL_load_sample_buffer(AudioSample* sample, int buffer, ByteView bytes) {
    StartOnALane(sample, [=] {
        const bool waiting = sample->GetStatus() == SampleStatus::Done;
        sample->LoadBuffer(buffer, bytes);
        return waiting && sample->GetStatus() == SampleStatus::Playing;
    });
}

OutputStatistics GetOutputStatistics(const AudioDriver* driver) {
    return {.underruns = driver->depth.Underruns(), .blocks = driver->depth.Running()};
}

std::size_t AIL_minimum_sample_buffer_size(const PcmFormat& format) {
    return static_cast<std::size_t>(format.rate) * kMinStreamBufferMs / 1000 * format.FrameBytes();
}

std::uint8_t* MEM_alloc_lock(std::size_t size) {
    return static_cast<std::uint8_t*>(std::malloc(size));
}

void MEM_free_lock(std::uint8_t* memory) {
    std::free(memory);
}
