#include "platform/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio/lane_choice.h"
#include "platform/audio/mixer.h"
#include "platform/audio/output_statistics.h"
#include "platform/audio/queue_depth.h"
#include "platform/audio/wave_format.h"
#include "platform/audio/wave_output.h"
#include "platform/audio/wave_service.h"
#include "platform/win32/clock.h"

struct AudioDriver {
    AudioDriver(const WaveOutput::Settings& settings, const PcmFormat& format, std::size_t samples)
        : settings(settings), mixer(format, samples) {}

    WaveOutput::Settings settings;
    Mixer mixer;
    QueueDepth depth{MachineClock()};  // Kept while the device is released.

    // One for each lane of the mixer, each with a thread of its own: kPlayingLanes from the start,
    // and one more for a sound that finds every lane paused or refused. The first lane's device
    // opens with the driver; each other's when a sound comes to it. None while the device is
    // released.
    // Only the library's callers, on the one thread that the library serves, change the list; the
    // outputs' threads never touch it.
    std::vector<std::unique_ptr<WaveOutput>> outputs;

    // With the mixing mutex held.
    std::uint64_t sharedStops = 0;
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

constinit std::atomic<bool> libraryRunning = false;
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

// With the mixing mutex held.
AudioDriver* DriverOf(const AudioSample* sample) {
    const auto holder = std::ranges::find_if(
        drivers, [sample](const auto& driver) { return driver->mixer.Holds(sample); });
    return holder == drivers.end() ? nullptr : holder->get();
}

// A lane more. The first opens its device before this returns; the others open theirs on their
// threads.
bool AddLane(AudioDriver& driver) {
    const Mixer::Lane lane = driver.outputs.size();
    driver.mixer.Widen(lane + 1);
    auto output = std::make_unique<WaveOutput>(driver.settings, driver.mixer, lane, driver.depth,
                                               mixingMutex);
    if (lane > 0)
        output->FallBackOn(*driver.outputs.front());
    if (!output->Start())
        return false;
    driver.outputs.push_back(std::move(output));
    return true;
}

bool OpenLanes(AudioDriver& driver) {
    if (!AddLane(driver))
        return false;
    while (driver.outputs.size() < kPlayingLanes && AddLane(driver)) {
    }
    return true;
}

// Puts a sample that has just started on the lane that the rules choose, with the mixing mutex
// held, before any device could mix it on the lane where it played before. It gets a lane of its
// own where every lane is paused or refused, up to a lane for each sample; beyond that, which only
// refusals can bring about, the first lane takes it, and plays on. While the device is released,
// it waits on the first lane.
void Place(AudioDriver& driver, const AudioSample* sample) {
    std::vector<LaneView> views;
    for (Mixer::Lane lane = 0; lane < driver.outputs.size(); ++lane) {
        views.push_back(driver.outputs[lane]->View());
        views.back().holdsOther = !driver.mixer.Alone(lane, sample);
        views.back().playsOther = driver.mixer.PlaysOther(lane, sample);
    }
    Mixer::Lane lane = ChooseLane(views, GetTickCount64());
    const bool released = driver.outputs.empty();
    if (lane == driver.outputs.size() &&
        (released || driver.outputs.size() >= driver.mixer.Capacity() || !AddLane(driver)))
        lane = 0;
    if (lane < driver.outputs.size())
        driver.outputs[lane]->Resume();
    driver.mixer.Place(sample, lane);
}

// A sound that ends, or stops, on a lane of its own falls silent at once: its device drops what it
// holds, or pauses. So does one whose lane's queue holds nothing of another that is to go on, or
// nothing of another at all where it pauses. On a lane that it shares, the others play on whole,
// and it is heard for as long as the lane has queued.
enum class Stopping { Ends, Pauses };

// With the mixing mutex held, just before the sample ends or stops.
void Silence(AudioDriver& driver, const AudioSample* sample, Stopping stopping) {
    const Mixer::Lane lane = driver.mixer.LaneOf(sample);
    if (sample->GetStatus() == SampleStatus::Done || lane >= driver.outputs.size())
        return;
    const bool atOnce = stopping == Stopping::Ends ? driver.mixer.MayDrop(lane, sample)
                                                   : driver.mixer.MayHold(lane, sample);
    if (!atOnce)
        driver.sharedStops += sample->GetStatus() == SampleStatus::Playing;
    else if (stopping == Stopping::Ends)
        driver.outputs[lane]->Silence();
    else
        driver.outputs[lane]->Pause();
}

// Calls what ends the sample where it plays or is stopped, and silences it on its lane.
template <typename Operation>
auto Ending(AudioSample* sample, Operation operation) {
    const std::scoped_lock lock{mixingMutex};
    if (AudioDriver* const driver = DriverOf(sample))
        Silence(*driver, sample, Stopping::Ends);
    return operation();
}

// Calls what may start the sample, and puts a sample that it starts on a lane. What the sample
// played before falls silent first, so that it is never heard beside what it plays now.
template <typename Start>
void StartOnALane(AudioSample* sample, Start start) {
    Locked([&] {
        AudioDriver* const driver = DriverOf(sample);
        const bool sounding = sample->GetStatus() != SampleStatus::Done;
        if (!start() || !driver)
            return;
        if (sounding)
            Silence(*driver, sample, Stopping::Ends);
        Place(*driver, sample);
    });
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
    // as Wine does, those are silence in 16 bits but a loud thump in 8. The mixer converts every
    // sample to the device's rate, which is the format's own where the device takes no other.
    std::vector<PcmFormat> tried;
    std::unique_ptr<AudioDriver> driver;
    for (const int rate : {DeviceRate(format.rate), format.rate}) {
        for (const int bits : {16, format.bits}) {
            const PcmFormat candidate{bits, rate, format.channels};
            if (driver || std::ranges::find(tried, candidate) != tried.end())
                continue;
            tried.push_back(candidate);
            driver = OpenDriver(device, candidate);
        }
    }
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
    return !driver->outputs.empty() || OpenLanes(*driver);
}

AudioSample* AIL_allocate_sample_handle(AudioDriver* driver) {
    return Locked(&Mixer::Allocate, driver->mixer);
}

void AIL_release_sample_handle(AudioSample* sample) {
    Ending(sample, [sample] {
        for (const auto& driver : drivers)
            driver->mixer.Release(sample);
    });
}

void AIL_init_sample(AudioSample* sample) {
    Ending(sample, [sample] { sample->Init(); });
}

bool AIL_set_sample_file(AudioSample* sample, ByteView image) {
    return Ending(sample, [=] { return sample->SetFile(image); });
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
    StartOnALane(sample, [sample] { return sample->Start(); });
}

void AIL_stop_sample(AudioSample* sample) {
    Locked([sample] {
        AudioDriver* const driver = DriverOf(sample);
        if (driver && sample->GetStatus() == SampleStatus::Playing)
            Silence(*driver, sample, Stopping::Pauses);
        sample->Stop();
    });
}

// A sample whose device was paused for it goes on there. One that stopped on a lane whose device
// was later paused for another goes to a lane that the rules choose, since that device holds what
// is still to be heard of the other.
void AIL_resume_sample(AudioSample* sample) {
    Locked([sample] {
        AudioDriver* const driver = DriverOf(sample);
        const bool stopped = sample->GetStatus() == SampleStatus::Stopped;
        sample->Resume();
        if (!driver || !stopped)
            return;
        const Mixer::Lane lane = driver->mixer.LaneOf(sample);
        if (lane >= driver->outputs.size())
            return;
        WaveOutput& output = *driver->outputs[lane];
        if (output.View().paused && !driver->mixer.MayHold(lane, sample))
            Place(*driver, sample);
        else
            output.Resume();
    });
    AIL_serve();
}

void AIL_end_sample(AudioSample* sample) {
    Ending(sample, [sample] { sample->End(); });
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
    const std::scoped_lock lock{mixingMutex};
    return {.format = driver->mixer.Output(),
            .underruns = driver->depth.Underruns(),
            .blocks = driver->depth.Running(),
            .sharedStops = driver->sharedStops};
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
