// One sound of the sound manager: either an effect, which is held in memory and plays on up to
// eight voices at once, or a WAV file that is streamed from disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"
#include "toolkit/core/status.h"

class ResourceContext;

class CMoxSound : Pinned {
public:
    CMoxSound() = default;
    virtual ~CMoxSound();

    // Names the WAV resource. Shared data stays loaded when the sound is stopped.
    virtual Status Init(int id, int moduleId, ResourceContext* context, bool loadNow,
                        bool sharedData);
    virtual void GetId(int& id, int& moduleId) const;

    // Takes a global memory block with a WAV image in place of a resource. It is only borrowed.
    virtual Status SetData(HGLOBAL handle);
    virtual HGLOBAL GetData() const { return m_dataHandle; }

    // True when the image is in memory.
    virtual bool LoadWav();

    // The size of the image that was loaded last.
    std::size_t DataSize() const { return m_dataSize; }

    // Plays on the driver's sample handle for this channel. False when nothing sounds.
    virtual bool PlayOnVoice(int channelId, AudioDriver* driver, bool loud);

    // Whether the next plays go on forever.
    virtual void SetLoop(bool loop) { m_loop = loop; }

    // Ends every voice and frees the image, or ends the stream.
    virtual void Stop();

    // Both leave a stream alone.
    virtual void Pause();
    virtual void Resume();

    // Frees the voices that have ended. A voice is held for as long as it plays, and at least until
    // its expected end; so a paused voice ends at that time.
    virtual bool IsDone();
    virtual bool IsBusy() { return !IsDone(); }

    bool WasPlayed() const { return m_played; }
    virtual std::uint32_t GetStartTicks() const { return m_startTicks; }

    // False when all voices are taken.
    virtual bool AddVoice(AudioSample* sample, bool start);
    virtual bool RemoveVoice(AudioSample* sample, bool end);
    virtual bool HasVoices() const;

    // Streams on the driver's sample handle for this channel, refilled by a timer of the calling
    // thread. The last argument has no effect.
    virtual bool StartStream(const char* path, int channelId, AudioDriver* driver, int = 0);

    // It stays true after the stream's end.
    virtual bool IsStreaming() const { return m_streaming; }

    // Leaves the file open at its first sample.
    virtual bool OpenWavFile(const char* path);
    virtual void Refill();

    // Stops a stream that has played to its end, and refills one that has not.
    virtual void StreamTick();

private:
    static void CloseFile(HMMIO file) { mmioClose(file, 0); }

    using AudioMemory = Unique<std::uint8_t*, MEM_free_lock>;

    struct Voice {
        AudioSample* sample = nullptr;
        std::uint32_t endTime = 0;
    };

    struct Stream {
        Unique<HMMIO, CloseFile> file;
        PcmFormat format;
        std::size_t bytesLeft = 0;
        AudioSample* sample = nullptr;
        std::array<AudioMemory, 2> buffers;
        std::size_t bufferSize = 0;
        UINT_PTR timer = 0;
    };

    static constexpr int kVoiceCount = 8;

    bool LoadFromResource();
    bool CopyImage(ByteView image);
    void NoteStart();
    bool AllocateStreamBuffers();
    ByteView ReadStream(std::uint8_t* buffer);
    void StopStream();

    std::int16_t m_id = 0;
    int m_moduleId = 0;
    ResourceContext* m_context = nullptr;
    HGLOBAL m_dataHandle = nullptr;
    bool m_sharedData = false;

    AudioMemory m_data;
    std::size_t m_dataSize = 0;

    std::array<Voice, kVoiceCount> m_voices;
    bool m_loop = false;
    bool m_paused = false;
    bool m_played = false;
    std::uint32_t m_startTicks = 0;

    Stream m_stream;
    bool m_streaming = false;
};

// Null when there is no memory.
std::unique_ptr<CMoxSound> MakeSound();
