#include "framework/parts/video_part.h"

#include <algorithm>

#include "tests/framework/parts/parts_fixture.h"
#include "tests/support/avi.h"
#include "tests/support/waiting.h"

namespace {

constexpr unsigned kOpen = CMoxVideoInfo::kOpenOnActivation;
constexpr unsigned kPlay = CMoxVideoInfo::kPlayWhenShown;
constexpr unsigned kRewind = CMoxVideoInfo::kRewindAtEnd;
constexpr unsigned kClose = CMoxVideoInfo::kCloseAtEnd;

class VideoPart : public PartsFixture {
protected:
    static constexpr POINT kOnVideo{120, 70};

    // The files must outlive the part that has them open.
    ~VideoPart() override { page.reset(); }

    CMoxVideoPart& ShowVideo(const std::string& file, unsigned options) {
        page = MakePage("Page");
        CMoxVideoInfo info{"Video", page.get(), {100, 50, 180, 110}, file};
        info.SetOptions(options, true);
        auto& video = Add<CMoxVideoPart>(info);
        ShowPage();
        return video;
    }

    bool WaitUntilDone() {
        return WaitUntil([&] { return std::ranges::count(TakeEvents(), "Video VIDEODONE") > 0; });
    }

    // Of the far corner, which only a stretched video reaches.
    static COLORREF ColorOf(const CMoxVideoPart& video) {
        video.RedrawControl();
        return WindowPixels(video.GetControlHandle(), {79, 59, 80, 60}).front();
    }

    static bool IsPlaying(const CMoxVideoPart& video) {
        MCI_STATUS_PARMS status{};
        status.dwItem = MCI_STATUS_MODE;
        mciSendCommandA(video.GetDevice().GetDeviceId(), MCI_STATUS, MCI_STATUS_ITEM,
                        reinterpret_cast<DWORD_PTR>(&status));
        return status.dwReturn == MCI_MODE_PLAY;
    }

    // MCI starts a play on a thread of its own.
    static bool StartsPlaying(const CMoxVideoPart& video) {
        return WaitUntil([&] { return IsPlaying(video); });
    }

    TempFolder folder;
    const std::string clip = folder.Write("CLIP.AVI", ColorAvi({kRed, kBlue, kBlue}));
    const std::string endless = folder.Write("ENDLESS.AVI", EndlessAvi(kGreen));
};

TEST_F(VideoPart, EndsAsItsOptionsSay) {
    const struct {
        unsigned options;
        bool open;
        COLORREF color;
    } cases[] = {
        {0, true, kBlue},
        {kRewind, true, kRed},
        {kClose, false, kBlack},
        {kRewind | kClose, false, kBlack},
    };
    for (const auto& [options, open, color] : cases) {
        const auto& video = ShowVideo(clip, kOpen | kPlay | options);
        ASSERT_TRUE(WaitUntilDone());
        EXPECT_EQ(video.GetDevice().IsOpen(), open) << options;
        EXPECT_FALSE(video.GetDevice().HasError()) << options;
        EXPECT_EQ(ColorOf(video), color) << options;
    }
}

TEST_F(VideoPart, OpensAndPlaysOnlyWhenToldTo) {
    auto& closed = ShowVideo(endless, kPlay);
    closed.SetVideoFile(clip);
    EXPECT_FALSE(closed.GetDevice().IsOpen());
    EXPECT_TRUE(closed.OpenVideo());
    EXPECT_TRUE(closed.PlayVideo());
    EXPECT_TRUE(WaitUntilDone());

    auto& still = ShowVideo(clip, kOpen);
    EXPECT_EQ(still.GetDevice().TakeNotifyCommand(), std::nullopt);
    EXPECT_EQ(ColorOf(still), kRed);
    still.SetVideoFile(endless);
    EXPECT_EQ(still.GetDevice().TakeNotifyCommand(), std::nullopt);
    EXPECT_EQ(ColorOf(still), kGreen);
}

TEST_F(VideoPart, IsStoppedByAPressOnlyWithThatOption) {
    const auto& deaf = ShowVideo(endless, kOpen | kPlay);
    ASSERT_TRUE(StartsPlaying(deaf));
    Click(kOnVideo);
    EXPECT_TRUE(IsPlaying(deaf));

    const auto& video = ShowVideo(endless, kOpen | kPlay | CMoxVideoInfo::kStopOnPress);
    ASSERT_TRUE(StartsPlaying(video));
    PostMessageA(video.GetControlHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(video.GetDevice().IsReady());
}

TEST_F(VideoPart, StopsWhileHiddenAndEndsWithItsPage) {
    auto& video = ShowVideo(endless, kOpen | kPlay);
    ASSERT_TRUE(StartsPlaying(video));
    video.Show(false);
    EXPECT_FALSE(IsWindowVisible(video.GetControlHandle()));
    EXPECT_TRUE(WaitUntilDone());
    video.Show(true);
    EXPECT_TRUE(StartsPlaying(video));

    const auto next = MakePage("Next");
    bool goneBeforeNextPage = false;
    next->onEvent = [&](const CMoxEventContext& context) {
        if (context.event == CMoxEvent{PN_BROADCAST, PBC_ACTIVATE})
            goneBeforeNextPage = !video.GetControlHandle() && !video.GetDevice().IsOpen();
    };
    window.SetPage(next.get());
    EXPECT_TRUE(goneBeforeNextPage);

    ShowPage();
    EXPECT_TRUE(StartsPlaying(video));
}

TEST_F(VideoPart, CanBeStoppedAfterAnError) {
    auto& video = ShowVideo(endless, kOpen | kPlay);
    ASSERT_TRUE(StartsPlaying(video));
    ASSERT_FALSE(video.GetDevice().Seek(1'000'000));
    EXPECT_TRUE(video.StopVideo());
    EXPECT_FALSE(IsPlaying(video));
}

TEST_F(VideoPart, KeepsTheErrorOfABrokenFileUntilItGetsAnother) {
    auto& video = ShowVideo(folder.Write("BROKEN.AVI", "RIFF"), 0);
    EXPECT_FALSE(video.OpenVideo());
    EXPECT_FALSE(video.PlayVideo());
    EXPECT_FALSE(video.CloseVideo());
    EXPECT_EQ(ColorOf(video), kBlack);

    video.SetVideoFile(clip);
    EXPECT_FALSE(video.GetDevice().HasError());
    EXPECT_TRUE(video.OpenVideo());
}

}  // namespace
