// The two ways in which the benchmark plays the catalog's click: by the audio library's mixer and
// by Windows' own PlaySound. Each can start another sound first, beneath which the click starts.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "bench/support/measure.h"
#include "platform/audio/audio.h"
#include "platform/audio/output_statistics.h"
#include "platform/formats/byte_reader.h"
#include "platform/win32/handles.h"
#include "platform/win32/pinned.h"

class Player {
public:
    virtual ~Player() = default;

    // Each returns the moment of the call that starts its sound.
    virtual Moment Play() = 0;
    virtual Moment PlayBeneath(ByteView image) = 0;
    // Another sound, which loops until it is ended.
    virtual void LoopBeneath(ByteView image) = 0;

    // Nothing that it started plays any more.
    virtual bool Done() const { return true; }

    // Ends what it started, so that the sounds that it borrowed may go.
    virtual void EndAll() = 0;
};

// Ends what the players started as it goes, also on the way out of an error. Made after the sounds
// that they borrow, it goes before them.
class EndingAll : Pinned {
public:
    explicit EndingAll(std::span<Player* const> players)
        : m_players(players.begin(), players.end()) {}
    ~EndingAll() {
        for (Player* player : m_players)
            player->EndAll();
    }

private:
    std::vector<Player*> m_players;
};

// With the catalog's preferences, and at the full volume that PlaySound plays at. The click and the
// sound beneath it are samples of the same driver.
class MixerPlayer final : public Player, Pinned {
public:
    explicit MixerPlayer(ByteView click);
    ~MixerPlayer() override;

    Moment Play() override { return Start(m_click, m_clickImage, 1); }
    Moment PlayBeneath(ByteView image) override { return Start(m_beneath, image, 1); }

    // Another sound as the click, and one beneath that plays on until it is ended.
    Moment PlayClick(ByteView image) { return Start(m_click, image, 1); }
    void LoopBeneath(ByteView image) override { Start(m_beneath, image, kLoopForever); }
    void EndBeneath() { AIL_end_sample(m_beneath); }

    // What the click's sample plays is ended, replaced on the sample as a channel replaces it, or
    // paused. Each returns the moment of the call.
    Moment EndClick();
    Moment ReplaceClick(ByteView image);
    Moment PauseClick();
    bool ClickPlays() const { return AIL_sample_status(m_click) == SampleStatus::Playing; }

    bool Done() const override;
    void EndAll() override;

    OutputStatistics Statistics() const { return GetOutputStatistics(m_driver.get()); }

private:
    Moment Start(AudioSample* sample, ByteView image, int loops);

    ByteView m_clickImage;
    Unique<AudioDriver*, AIL_waveOutClose> m_driver;
    AudioSample* m_click = nullptr;
    AudioSample* m_beneath = nullptr;
};

// Whose new sound stops the one before.
class SystemPlayer final : public Player {
public:
    explicit SystemPlayer(ByteView click) : m_clickImage(click) {}
    ~SystemPlayer() override;

    Moment Play() override { return Start(m_clickImage); }
    Moment PlayBeneath(ByteView image) override { return Start(image); }
    void LoopBeneath(ByteView image) override { Start(image, SND_LOOP); }
    void EndAll() override;

    // Another sound, which stops the one before.
    Moment PlayImage(ByteView image) { return Start(image); }
    Moment End();

private:
    static Moment Start(ByteView image, DWORD flags = 0);

    ByteView m_clickImage;
};
