// Plays all of a program's sound: effects from WAV resources, WAV files streamed from disk, one
// background loop and one piece of MIDI music. Without a sound device every play answers false.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formats/wav.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"
#include "toolkit/core/status.h"

struct AudioDriver;
class CMoxSound;
class ResourceContext;

// Channels are numbered from 0. These two stand in for a number, when playing and when stopping.
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

constexpr int kSoundChannelCount = 16;

class CMoxSoundManager : Pinned {
public:
    // The format of the output, which is not opened before the first play.
    CMoxSoundManager(int bitsPerSample, int sampleRate, int channelsPerFrame);
    virtual ~CMoxSoundManager();

    // What SetEnabled replaced. Before the device is known that depends on whether there is one,
    // which is asked for only when the flag is read: a caller that only sets it does not wait. It
    // borrows the manager, and is read while the manager lives.
    class PreviousFlag {
    public:
        PreviousFlag(bool flag) : m_flag(flag) {}  // NOLINT(google-explicit-constructor)
        operator bool() const;                     // NOLINT(google-explicit-constructor)

    private:
        friend CMoxSoundManager;
        PreviousFlag(bool flag, CMoxSoundManager& manager) : m_flag(flag), m_manager(&manager) {}

        bool m_flag;
        CMoxSoundManager* m_manager = nullptr;
    };

    // The two numbers have no effect. Without a context, sounds come from the current module.
    // Init does not wait for the device: it is probed when something first needs the answer, or
    // on a thread of its own from ProbeInBackground on.
    virtual Status Init(int first, int second, ResourceContext* context);
    virtual void SetResourceContext(ResourceContext* context) { m_context = context; }

    // Whether there is a device for digital sound.
    virtual bool DigitalPresent();

    // Asks the question that ProbeQuestion makes, on this thread and at once, and marks that it has
    // been asked. Init's probe comes here unless ProbeInBackground has asked the question on a
    // thread of its own. So a subclass that answers for the device in both ways makes the question.
    virtual bool Probe();

    // Asks the system whether there is a device for digital sound.
    using DeviceQuestion = std::function<bool()>;

    // What the probe asks. The manager takes it on its own thread before the probe begins, and may
    // then ask it on another one, which may still be asking as the manager ends, after the members
    // of a subclass are gone. So the question keeps what it needs, and borrows nothing of the
    // manager.
    virtual DeviceQuestion ProbeQuestion() const;

    // The first question to the system's sound service loads its drivers, which slows a window
    // that is being made and drawn meanwhile. So a program asks once its first page is on the
    // screen. Does nothing once the question has been asked.
    void ProbeInBackground();

    // Sound is never enabled without a device. Returns what held before.
    virtual PreviousFlag SetEnabled(bool enabled);
    virtual bool IsEnabled();

    // A blocked manager starts nothing. Returns its argument.
    virtual bool SetBlocked(bool blocked) { return m_blocked = blocked; }

    // Playing. Each answers whether a sound started.

    virtual bool Play(int id, int moduleId, int channel = kAnyChannel, bool loud = false);

    // Plays a copy of the WAV image in a global memory block, which stays the caller's.
    virtual bool PlayData(HGLOBAL image);

    // The stream is refilled from the message loop. The last argument has no effect.
    virtual bool StreamFile(const char* path, int channel = kAnyChannel, int = 0);

    // The sound must outlive its time on the channel.
    virtual bool StartOnChannel(CMoxSound& sound, int channel, bool loud);

    // Stopping and waiting.

    // Stopping a channel stops its sound on every other channel too.
    virtual void StopChannel(int channel);
    virtual void StopAndWait(int channel);

    // Stops nothing, and gives up after about 20 seconds.
    virtual void WaitForSilence();

    virtual bool PauseAll(bool alsoMidi);
    virtual void ResumeAll(bool alsoMidi);

    // Channels.

    virtual void InitChannels(int = 0);
    virtual void ClearChannels();

    // Returns the id of a free channel, which is its index too, or -1.
    virtual int ReserveChannel(int& index);

    // Gives back a channel that was reserved and got no sound.
    virtual void ReleaseChannel(int index);

    // Frees the channels whose sounds have ended. True when none plays any more.
    virtual bool Reap(int = 0);

    // A channel that does not exist counts as busy.
    virtual bool ChannelBusy(int index);
    virtual bool AnyPlaying() { return !Reap(); }

    // The sounds that have started and have not been reaped.
    int ActiveCount() const { return m_activeCount; }
    virtual Status ResetActive();

    // The background loop.

    // With an interval of 0 the sound loops by itself. With another, ServiceLoop starts it again
    // when it has ended and more than that many ticks have passed since its start.
    virtual bool StartLoop(int id, int moduleId, int interval);
    virtual void ServiceLoop();

    // An id of 0 stops whatever loop there is.
    virtual void StopLoop(int id, int moduleId);

    virtual void Idle();

    // The cache of loaded sounds.

    // Shared data stays loaded when its sound is stopped.
    virtual Status Load(int id, int moduleId, bool loadNow, bool sharedData);
    virtual void Unload(int id, int moduleId);
    virtual CMoxSound* FindCached(int id, int moduleId);
    virtual int CacheCount() const { return static_cast<int>(m_cache.size()); }
    virtual void PurgeCache();
    virtual void StopAllClearCache();

    // The output.

    // Stops everything; the next play opens the output in the new format.
    virtual Status SetFormat(int bitsPerSample, int sampleRate, int channelsPerFrame);

    // Closes the digital output and the music.
    virtual void CloseAll();

    // Every play enters this state, and stopping all channels or closing leaves it. Each answers
    // whether the state changed.
    virtual bool EnterDeferredClose();
    virtual bool LeaveDeferredClose();

    virtual void StartAudioLibrary();
    virtual void AllocSamplePool(AudioDriver* driver);
    virtual void ReleaseSamplePool();

    // Null when the device does not open.
    AudioDriver* OpenDigitalOutput();

    // False when it was not open.
    bool CloseDigitalOutput();

    // Stops all sound and hands the device back to the system, until the next play. False when the
    // output is not open.
    bool ReleaseDigitalHandle();

    // False when the device was not released, or does not open.
    bool ReacquireDigitalHandle();

    // Music.

    virtual bool OpenMidi(const char* path);

    // Plays from the start; without a path, the file that is open. The number has no effect.
    virtual bool PlayMidi(const char* path, int, bool repeat);
    bool MidiPresent();
    bool RestartMidi();
    virtual void ToggleMidiPause();
    virtual void CloseMidi();

    // The hidden window that learns of the music's end. There is none without a resource context,
    // and then music does not repeat.
    virtual UniqueWindow CreateNotifyWindow();

private:
    struct SoundChannel {
        int id = -1;
        bool reserved = false;  // Also for as long as it has a sound.
        CMoxSound* sound = nullptr;
        std::unique_ptr<CMoxSound> stream;  // Owns the sound when it is streamed.

        void Free();
    };

    struct Loop {
        int channel;
        int soundId;
        int moduleId;
        int interval;
        std::optional<std::uint32_t> referenceTicks;  // Without one, it is never restarted.
    };

    static LRESULT CALLBACK NotifyWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsChannel(int index) const { return index >= 0 && index < m_channelCount; }
    std::optional<int> FindFreeChannel() const;
    std::optional<int> TakeChannel(int channel);
    void Vacate(int index);
    void ForEachSound(void (CMoxSound::*operation)());

    CMoxSound* LoadForPlay(int id, int moduleId);
    CMoxSound& AddToCache(std::unique_ptr<CMoxSound> sound);
    void MoveToFront(const CMoxSound& sound);
    void Evict(const CMoxSound& sound);

    bool AcquireOutput();
    void AwaitProbe();

    bool ContinueMidi();
    bool OnMidiEnded();

    static inline bool m_libraryStarted = false;

    ResourceContext* m_context = nullptr;
    // From Init until AwaitProbe has the answer. An answer sought in the background waits in the
    // future, and the enabled flag that is set meanwhile waits for it too.
    bool m_probePending = false;
    std::future<bool> m_probing;
    bool m_enableRequest = true;
    bool m_digitalPresent = false;
    bool m_enabled = false;
    bool m_blocked = false;
    bool m_allPaused = false;

    std::array<SoundChannel, kSoundChannelCount> m_channels;
    int m_channelCount = 0;
    int m_activeCount = 0;
    std::optional<Loop> m_loop;

    std::vector<std::unique_ptr<CMoxSound>> m_cache;  // The most recently used first.

    PcmFormat m_format;
    AudioDriver* m_driver = nullptr;
    bool m_handleReleased = false;
    bool m_deferredClose = false;

    bool m_probed = false;
    bool m_midiPaused = false;
    bool m_midiRepeat = false;
    bool m_ignoreNextNotification = false;
    MCIDEVICEID m_midiDevice = 0;
    UniqueWindow m_notifyWindow;
};
