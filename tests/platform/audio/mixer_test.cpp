#include "platform/audio/mixer.h"

#include <functional>
#include <list>
#include <random>
#include <utility>

#include <gmock/gmock.h>

#include "tests/support/wav.h"

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kRate = 8000;
constexpr PcmFormat kMono8{8, kRate, 1};
constexpr PcmFormat kMono16{16, kRate, 1};
constexpr PcmFormat kStereo8{8, kRate, 2};
constexpr PcmFormat kStereo16{16, kRate, 2};

// A mixer of 32 samples on four lanes that keeps their images, and gives its output as numbers.
class Desk {
public:
    explicit Desk(const PcmFormat& output = kMono16) : mixer(output, 32) { mixer.Widen(4); }

    AudioSample& Play(const PcmFormat& format, ByteView samples) {
        AudioSample& sample = *mixer.Allocate();
        EXPECT_TRUE(sample.SetFile(m_images.emplace_back(WavFile(format, samples))));
        sample.Start();
        return sample;
    }

    std::vector<int> Mix(std::size_t frames, Mixer::Lane lane = 0) {
        Bytes block(frames * mixer.Output().FrameBytes());
        mixer.Mix(lane, block);
        std::vector<int> levels;
        for (ByteReader reader{block}; reader.Remaining() > 0;)
            levels.push_back(mixer.Output().bits == 8 ? reader.U8() : reader.I16());
        return levels;
    }

    Mixer mixer;

private:
    std::list<Bytes> m_images;
};

}  // namespace

TEST(Mixer, ConvertsBetweenWidthsAndChannels) {
    const struct {
        PcmFormat source;
        Bytes samples;
        PcmFormat output;
        std::vector<int> expected;
    } cases[] = {
        {kMono8, {0, 255}, kMono8, {0, 255, 128}},
        {kMono8, {0, 129}, kStereo16, {-32768, -32768, 256, 256, 0, 0}},
        {kMono16, Bytes{}.I16(32767, -200), kMono8, {255, 127, 128}},
        {kStereo16, Bytes{}.I16(100, 300, -32768, -32768), kMono16, {200, -32768, 0}},
        {kStereo8, {1, 2, 3, 4}, kStereo8, {1, 2, 3, 4, 128, 128}},
    };
    for (const auto& [source, samples, output, expected] : cases) {
        Desk desk{output};
        desk.Play(source, samples);
        EXPECT_EQ(desk.Mix(3), expected);
    }
}

TEST(Mixer, ConvertsAnyRateAlongStraightLinesWhateverTheBlocks) {
    std::mt19937 random{1};
    std::vector<int> source(500);
    Bytes samples;
    for (int& level : source)
        samples.I16(level = static_cast<std::int16_t>(random()));

    for (const int rate : {1000, 7999, 8000, 11'025, 44'100, kMaxSampleRate}) {
        Desk desk;
        desk.Play({16, rate, 1}, samples);
        for (std::size_t frame = 0; frame < 4100;) {
            for (const int level : desk.Mix(1 + random() % 50)) {
                const double position = static_cast<double>(frame++) * rate / kRate;
                const auto index = static_cast<std::size_t>(position);
                const double expected =
                    index >= source.size()
                        ? 0
                        : std::lerp(source[index], source[std::min(index + 1, source.size() - 1)],
                                    position - index);
                ASSERT_NEAR(level, expected, 1.001) << "frame " << frame << " at " << rate;
            }
        }
    }
}

TEST(Mixer, AppliesVolumeAndPan) {
    const struct {
        int volume, pan, left, right;
    } cases[] = {
        {127, kPanCenter, 12'700, 12'700},
        {80, kPanCenter, 8000, 8000},
        {0, kPanCenter, 0, 0},
        {127, kPanLeft, 12'700, 0},
        {127, kPanRight, 0, 12'700},
        {100, 32, 10'000, 5000},
        {1000, -5, 12'700, 0},
    };
    for (const auto& [volume, pan, left, right] : cases) {
        Desk desk{kStereo16};
        AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(12'700));
        sample.SetVolume(volume);
        sample.SetPan(pan);
        EXPECT_THAT(desk.Mix(1), ElementsAre(left, right)) << volume << ' ' << pan;
    }
}

TEST(Mixer, SumsAllItsSamplesAndClips) {
    for (const PcmFormat& output : {kMono16, kMono8}) {
        Desk desk{output};
        const AudioSample* last = nullptr;
        for (int i = 0; i < 32; ++i)
            last = &desk.Play(kMono16, Bytes{}.I16(8, 32767, -32768));
        EXPECT_EQ(desk.Mix(3),
                  (output.bits == 8 ? std::vector{129, 255, 0} : std::vector{256, 32767, -32768}));

        EXPECT_EQ(desk.mixer.Allocate(), nullptr);
        desk.mixer.Release(last);
        EXPECT_NE(desk.mixer.Allocate(), nullptr);
    }
}

TEST(Mixer, LoopsWithoutASeam) {
    Desk desk;
    AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2));
    sample.SetLoopCount(3);
    EXPECT_THAT(desk.Mix(7), ElementsAre(1, 2, 1, 2, 1, 2, 0));

    sample.SetLoopCount(kLoopForever);
    sample.Start();
    desk.Mix(1000);
    EXPECT_THAT(desk.Mix(3), ElementsAre(1, 2, 1));
}

TEST(Mixer, ResumesWhereItStoppedButNotAfterItsEnd) {
    Desk desk;
    AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2, 3, 4, 5));
    desk.Mix(2);
    sample.Stop();
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Stopped);
    EXPECT_FALSE(desk.mixer.AnyPlaying(0));
    EXPECT_THAT(desk.Mix(2), Each(0));

    sample.Resume();
    EXPECT_THAT(desk.Mix(1), ElementsAre(3));
    sample.End();
    sample.Resume();
    EXPECT_THAT(desk.Mix(2), Each(0));
}

TEST(Mixer, ASamplePlaysUntilItsLastBlockIsHeard) {
    Desk desk;
    const AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2, 3, 4));
    for (int block = 0; block < 3; ++block)
        desk.Mix(2);
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Playing);
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Done);
}

TEST(Mixer, ARefusedImageLeavesNothingToPlay) {
    Desk desk;
    AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2));
    EXPECT_FALSE(sample.SetFile(Bytes(60)));
    sample.Start();
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Done);
}

TEST(Mixer, StreamsThroughTwoBuffersAndWaitsForALateOne) {
    const Bytes parts[] = {Bytes{}.I16(1, 2, 3), Bytes{}.I16(4, 5, 6), Bytes{}.I16(7, 8)};
    Desk desk;
    AudioSample& sample = *desk.mixer.Allocate();
    sample.SetType(16, 1);
    sample.SetRate(kRate);
    for (const int buffer : {0, 1}) {
        ASSERT_EQ(sample.ReadyBuffer(), buffer);
        sample.LoadBuffer(buffer, parts[buffer]);
    }
    EXPECT_THAT(desk.Mix(1), ElementsAre(1));
    EXPECT_FALSE(sample.ReadyBuffer());

    EXPECT_THAT(desk.Mix(6), ElementsAre(2, 3, 4, 5, 0, 0));
    desk.mixer.OnBlockHeard(0);
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Playing);

    ASSERT_EQ(sample.ReadyBuffer(), 0);
    sample.LoadBuffer(0, parts[2]);
    sample.LoadBuffer(1, {});
    EXPECT_FALSE(sample.ReadyBuffer());
    EXPECT_THAT(desk.Mix(4), ElementsAre(6, 7, 8, 0));
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(sample.GetStatus(), SampleStatus::Done);
}

// A sound that ends or stops may silence its lane's device only where nothing else on the lane is
// still to be heard.
TEST(Mixer, ASampleIsAloneOnItsLaneUnlessAnotherPlaysOrWaitsThere) {
    const struct {
        SampleStatus other;
        Mixer::Lane otherLane;
        bool alone;
    } cases[] = {
        {SampleStatus::Playing, 1, false},
        {SampleStatus::Stopped, 1, false},
        {SampleStatus::Done, 1, true},
        {SampleStatus::Playing, 0, true},
    };
    for (const auto& [status, otherLane, alone] : cases) {
        Desk desk;
        const Bytes levels = Bytes{}.I16(1, 2, 3);
        AudioSample& sample = desk.Play(kMono16, levels);
        desk.mixer.Place(&sample, 1);
        AudioSample& other = desk.Play(kMono16, levels);
        desk.mixer.Place(&other, otherLane);
        if (status == SampleStatus::Stopped)
            other.Stop();
        else if (status == SampleStatus::Done)
            other.End();
        EXPECT_EQ(desk.mixer.LaneOf(&sample), 1U);
        EXPECT_EQ(desk.mixer.Alone(1, &sample), alone) << static_cast<int>(status) << otherLane;
    }
}

TEST(Mixer, ASampleStaysWhereItIsWhenPlacedBeyondTheLastLane) {
    Desk desk;
    const AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2));
    desk.mixer.Place(&sample, 2);
    desk.mixer.Place(&sample, desk.mixer.LaneCount());
    EXPECT_EQ(desk.mixer.LaneOf(&sample), 2U);
    desk.mixer.Widen(6);
    desk.mixer.Place(&sample, 5);
    EXPECT_EQ(desk.mixer.LaneOf(&sample), 5U);
}

// A device may drop its queue as a sound ends where that holds nothing of another that is to go
// on, and pause as it stops where that holds nothing of another at all: what it held would be heard
// whenever it went on.
TEST(Mixer, ASampleStopsItsLaneAtOnceWhereItsQueueHoldsNothingOfAnotherThatGoesOn) {
    enum class Other { Plays, Stops, StopsFirst, Ends, EndsAndIsHeard, IsReleased, PlaysElsewhere };
    const struct {
        const char* what;
        Other other;
        bool mayDrop, mayHold;
    } cases[] = {
        {"another plays", Other::Plays, false, false},
        {"another stopped with frames queued", Other::Stops, false, false},
        {"another stopped before it was mixed", Other::StopsFirst, true, true},
        {"another ended with frames queued", Other::Ends, true, false},
        {"another ended and heard", Other::EndsAndIsHeard, true, true},
        {"another released with frames queued", Other::IsReleased, true, true},
        {"another plays on another lane", Other::PlaysElsewhere, true, true},
    };
    for (const auto& [what, other, mayDrop, mayHold] : cases) {
        Desk desk;
        const Bytes levels = Bytes{}.I16(1, 2, 3, 4, 5, 6);
        AudioSample& sample = desk.Play(kMono16, levels);
        desk.mixer.Place(&sample, 1);
        AudioSample& another = desk.Play(kMono16, levels);
        desk.mixer.Place(&another, other == Other::PlaysElsewhere ? 2 : 1);
        if (other == Other::StopsFirst)
            another.Stop();
        desk.Mix(2, 1);
        switch (other) {
        case Other::Stops:
            another.Stop();
            break;
        case Other::Ends:
        case Other::EndsAndIsHeard:
            another.End();
            break;
        case Other::IsReleased:
            desk.mixer.Release(&another);
            break;
        default:
            break;
        }
        if (other == Other::EndsAndIsHeard)
            desk.mixer.OnBlockHeard(1);
        EXPECT_EQ(desk.mixer.MayDrop(1, &sample), mayDrop) << what;
        EXPECT_EQ(desk.mixer.MayHold(1, &sample), mayHold) << what;
    }
}

TEST(Mixer, EachLaneMixesItsOwnSamplesAndEndsThemAsItsOwnBlocksAreHeard) {
    Desk desk;
    const AudioSample& first = desk.Play(kMono16, Bytes{}.I16(1, 2, 3, 4));
    const AudioSample& second = desk.Play(kMono16, Bytes{}.I16(10, 20));
    desk.mixer.Place(&second, 1);

    EXPECT_THAT(desk.Mix(2, 0), ElementsAre(1, 2));
    EXPECT_THAT(desk.Mix(3, 1), ElementsAre(10, 20, 0));
    EXPECT_THAT(desk.Mix(3, 0), ElementsAre(3, 4, 0));
    EXPECT_TRUE(desk.mixer.AnyPlaying(0) && desk.mixer.AnyPlaying(1));

    desk.mixer.OnBlockHeard(1);
    EXPECT_EQ(second.GetStatus(), SampleStatus::Done);
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(first.GetStatus(), SampleStatus::Playing);
    desk.mixer.OnBlockHeard(0);
    EXPECT_EQ(first.GetStatus(), SampleStatus::Done);
}

// As when a driver's devices are released, or when a lane's device will not open again: a sample
// that waits on another lane goes on on the first, from where it stopped. A sample on a lane that
// is not moved stays there.
TEST(Mixer, MovedSamplesGoOnOnTheFirstLane) {
    const std::vector<std::pair<const char*, std::function<void(Mixer&)>>> moves{
        {"gathered", [](Mixer& mixer) { mixer.Gather(); }},
        {"moved from its lane", [](Mixer& mixer) { mixer.Move(1, 0); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        Desk desk;
        AudioSample& sample = desk.Play(kMono16, Bytes{}.I16(1, 2, 3, 4));
        desk.mixer.Place(&sample, 1);
        EXPECT_THAT(desk.Mix(2, 1), ElementsAre(1, 2));
        desk.mixer.OnBlockHeard(1);
        sample.Stop();

        move(desk.mixer);
        sample.Resume();
        EXPECT_FALSE(desk.mixer.AnyPlaying(1));
        EXPECT_THAT(desk.Mix(3, 0), ElementsAre(3, 4, 0));
        desk.mixer.OnBlockHeard(0);
        EXPECT_EQ(sample.GetStatus(), SampleStatus::Done);
    }

    Desk desk;
    const AudioSample& other = desk.Play(kMono16, Bytes{}.I16(5, 6));
    desk.mixer.Place(&other, 2);
    desk.mixer.Move(1, 0);
    EXPECT_TRUE(desk.mixer.AnyPlaying(2));
    EXPECT_THAT(desk.Mix(2, 2), ElementsAre(5, 6));
}
