#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/video/mci_video_ctrl.h"
#include "framework/video/window_rect.h"
#include "platform/win32/handles.h"
#include "platform/win32/scopes.h"
#include "tests/support/avi.h"
#include "tests/support/files.h"
#include "tests/support/waiting.h"
#include "tests/support/wav.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Asks MCI itself. Nothing for a device that it does not know.
std::optional<DWORD_PTR> StatusOf(MCIDEVICEID id, DWORD item) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    if (mciSendCommandA(id, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)))
        return std::nullopt;
    return status.dwReturn;
}

class MciDevice : public testing::Test {
protected:
    std::optional<DWORD_PTR> Position() const {
        return StatusOf(device.GetDeviceId(), MCI_STATUS_POSITION);
    }

    TempFolder folder;
    const std::string tone = folder.Write("TONE.WAV", ToneWav(440, 400));
    CmfxMCIDevice device;
};

TEST_F(MciDevice, SeeksAndPlaysWhereItIsTold) {
    ASSERT_TRUE(device.Open(tone, MCI_WAIT));
    const struct {
        int position;
        DWORD_PTR reached;
    } seeks[] = {{200, 200}, {CmfxMCIDevice::kSeekEnd, 400}, {CmfxMCIDevice::kSeekStart, 0}};
    for (const auto& [position, reached] : seeks) {
        EXPECT_TRUE(device.Seek(position, MCI_WAIT));
        EXPECT_EQ(Position(), reached) << position;
    }

    // A range that began at the current position would end before it began, and be refused.
    const struct {
        int from, to;
        DWORD_PTR reached;
    } plays[] = {
        {CmfxMCIDevice::kFromCurrent, CmfxMCIDevice::kToEnd, 400},
        {200, 300, 300},
        {CmfxMCIDevice::kFromStart, 100, 100},
    };
    for (const auto& [from, to, reached] : plays) {
        EXPECT_TRUE(device.PlayRange(from, to, MCI_WAIT));
        EXPECT_EQ(Position(), reached) << from << " to " << to;
    }
}

TEST_F(MciDevice, SendsNothingAfterAnErrorButStillCloses) {
    ASSERT_TRUE(device.Open(tone));
    ASSERT_TRUE(device.Seek(200));
    EXPECT_FALSE(device.PlayRange(300, 100));
    const MCIERROR error = device.GetError();
    EXPECT_EQ(error, MCIERR_OUTOFRANGE);
    EXPECT_FALSE(device.IsReady());

    EXPECT_FALSE(device.SeekToStart());
    EXPECT_EQ(Position(), 200U);

    const MCIDEVICEID id = device.GetDeviceId();
    EXPECT_FALSE(device.Close());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(StatusOf(id, MCI_STATUS_MODE), std::nullopt);
    EXPECT_EQ(device.GetError(), error);

    EXPECT_TRUE(device.Open(tone));
    EXPECT_TRUE(device.IsReady());
}

TEST_F(MciDevice, StaysClosedWhenItsFileIsNoGood) {
    for (const std::string& file : {folder.Path("MISSING.AVI"), folder.Write("EMPTY.AVI", ""),
                                    folder.Write("TEXT.AVI", "Not a video."), std::string{}}) {
        EXPECT_FALSE(device.Open(file, MCI_WAIT)) << file;
        EXPECT_FALSE(device.IsOpen());
        const MCIERROR error = device.GetError();
        EXPECT_FALSE(device.Play());
        EXPECT_EQ(device.GetError(), error);
    }
}

TEST_F(MciDevice, LetsGoOfItsFileWhenOpenedAgainOrDeleted) {
    auto other = std::make_unique<CmfxMCIDevice>();
    ASSERT_TRUE(other->Open(tone));
    const std::string second = folder.Copy(tone, "SECOND.WAV");
    ASSERT_TRUE(other->Open(second));
    EXPECT_TRUE(DeleteFileA(tone.c_str()));
    EXPECT_FALSE(DeleteFileA(second.c_str()));
    other.reset();
    EXPECT_TRUE(DeleteFileA(second.c_str()));
}

class VideoWindow : public testing::Test {
protected:
    static constexpr RECT kPlace{10, 20, 110, 100};

    VideoWindow() {
        CREATESTRUCTA cs{};
        cs.style = static_cast<LONG>(WS_POPUP | WS_BORDER | WS_VISIBLE | WS_CLIPCHILDREN);
        cs.x = 30;
        cs.y = 40;
        cs.cx = 202;
        cs.cy = 152;
        EXPECT_TRUE(parent.CreateEx(cs));
        EXPECT_TRUE(control->Create(WS_VISIBLE, kPlace, parent));
        control->SetNotifyCallback(
            [this](UINT command, UINT flags) { notified.emplace_back(command, flags); });
        PumpMessages();
    }

    bool IsFilledWith(COLORREF color) const {
        const WindowDC dc{control->Handle()};
        return GetPixel(dc.get(), 0, 0) == color &&
               GetPixel(dc.get(), RectWidth(kPlace) - 1, RectHeight(kPlace) - 1) == color;
    }

    void Repaint() const {
        PatBlt(WindowDC{control->Handle()}.get(), 0, 0, kPlace.right, kPlace.bottom, WHITENESS);
        RedrawWindow(control->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    bool WaitForNotifications(std::size_t count) const {
        return WaitUntil([&] { return notified.size() >= count; });
    }

    TempFolder folder;
    const std::string clip = folder.Write("CLIP.AVI", ColorAvi({kRed, kGreen, kBlue, kBlue}));
    std::vector<std::pair<UINT, UINT>> notified;
    CWnd parent;
    std::unique_ptr<CmfxMCIVideoCtrl> control = std::make_unique<CmfxMCIVideoCtrl>();
    CmfxMCIVideo& device = control->GetDevice();
};

TEST_F(VideoWindow, ShowsItsVideoStretchedAndIsBlackWithoutOne) {
    Repaint();
    EXPECT_TRUE(IsFilledWith(kBlack));

    ASSERT_TRUE(control->Open(clip, MCI_WAIT));
    Repaint();
    EXPECT_TRUE(IsFilledWith(kRed));

    ASSERT_TRUE(device.Play(MCI_NOTIFY));
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_THAT(notified, ElementsAre(Pair(MCI_PLAY, MCI_NOTIFY_SUCCESSFUL)));
    EXPECT_TRUE(IsFilledWith(kBlue));

    device.Close(MCI_WAIT);
    Repaint();
    EXPECT_TRUE(IsFilledWith(kBlack));
}

TEST_F(VideoWindow, PlaysAVideoWithSoundAndACompressedOne) {
    const Bytes sounding = ColorAvi({kRed, kGreen, kGreen}, 100, ToneSamples(440, 300));
    ASSERT_TRUE(control->Open(folder.Write("SOUND.AVI", sounding)));
    EXPECT_TRUE(device.Play(MCI_WAIT));
    EXPECT_TRUE(IsFilledWith(kGreen));
    EXPECT_TRUE(device.Close(MCI_WAIT));

    ASSERT_TRUE(control->Open(SourcePath("sample/VIDEO/NIMBAL.AVI")));
    EXPECT_TRUE(device.PlayRange(CmfxMCIDevice::kFromStart, 3, MCI_WAIT));
    EXPECT_FALSE(IsFilledWith(kGreen));
}

// MCI is not given such a file, but the window fails on it as it does on one that MCI refuses.
TEST_F(VideoWindow, FailsOnAVideoWithoutPicturesAndClosesTheOneBefore) {
    ASSERT_TRUE(control->Open(clip, MCI_WAIT));
    const MCIDEVICEID id = device.GetDeviceId();

    EXPECT_FALSE(control->Open(folder.Write("SOUND.AVI", SoundOnlyAvi(200)), MCI_WAIT));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(StatusOf(id, MCI_STATUS_MODE), std::nullopt);
    EXPECT_NE(device.GetError(), 0U);
    EXPECT_FALSE(device.Play());
    Repaint();
    EXPECT_TRUE(IsFilledWith(kBlack));

    EXPECT_TRUE(control->Open(clip));
    EXPECT_TRUE(device.IsReady());
}

// MCI draws the frames from a thread of its own. A context that it shared with the thread that
// paints would be changed by each under the other's hands.
struct DcRequest {
    HWND window;
    HDC dc = nullptr;
};

DWORD WINAPI TakeDc(void* request) {
    auto& [window, dc] = *static_cast<DcRequest*>(request);
    dc = GetDC(window);
    ReleaseDC(window, dc);
    return 0;
}

TEST_F(VideoWindow, GivesEachThreadThatDrawsInItADeviceContextOfItsOwn) {
    const WindowDC here{control->Handle()};
    DcRequest there{control->Handle()};
    const UniqueHandle thread{CreateThread(nullptr, 0, TakeDc, &there, 0, nullptr)};
    ASSERT_TRUE(thread);
    ASSERT_EQ(WaitForSingleObject(thread.get(), INFINITE), WAIT_OBJECT_0);
    ASSERT_NE(there.dc, nullptr);
    EXPECT_NE(there.dc, here.get());
}

// One that is refused would keep the video from playing.
TEST_F(VideoWindow, HasItsPaletteCommandsAccepted) {
    ASSERT_TRUE(control->Open(clip));
    device.GetPalette();
    EXPECT_EQ(device.GetError(), 0U);
    EXPECT_TRUE(device.SetPalette(nullptr));
    EXPECT_TRUE(device.RealizeBackground());
}

TEST_F(VideoWindow, PairsEachNotificationWithTheLatestAcceptedCommand) {
    ASSERT_TRUE(control->Open(clip));
    ASSERT_TRUE(device.Seek(1, MCI_NOTIFY));
    ASSERT_TRUE(device.SeekToStart(MCI_WAIT));
    ASSERT_TRUE(device.Play(MCI_NOTIFY));
    ASSERT_FALSE(device.Seek(1000, MCI_NOTIFY));
    ASSERT_TRUE(WaitForNotifications(2));

    // With nothing left to pair it with, this one is ignored.
    SendMessageA(control->Handle(), MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, device.GetDeviceId());
    EXPECT_THAT(notified, ElementsAre(Key(MCI_PLAY), Key(MCI_SEEK)));
}

TEST_F(VideoWindow, ClosesItsDeviceWithItsWindow) {
    ASSERT_TRUE(control->Open(folder.Write("LONG.AVI", EndlessAvi(kRed))));
    ASSERT_TRUE(device.Play(MCI_NOTIFY));
    const MCIDEVICEID id = device.GetDeviceId();
    parent.DestroyWindow();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(StatusOf(id, MCI_STATUS_MODE), std::nullopt);
}

TEST_F(VideoWindow, MayBeDeletedByItsCallback) {
    control->SetNotifyCallback([this](UINT, UINT) { control.reset(); });
    ASSERT_TRUE(control->Open(clip));
    ASSERT_TRUE(device.Play(MCI_NOTIFY));
    EXPECT_TRUE(WaitUntil([&] { return !control; }));
}

TEST_F(VideoWindow, TellsItsRectangleInEachKindOfCoordinates) {
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_BORDER, {10, 20, 52, 42}, parent));
    const struct {
        const CWnd& window;
        RectKind kind;
        RECT expected;
    } cases[] = {
        {child, RectKind::Client, {0, 0, 40, 20}},
        {child, RectKind::ClientOnScreen, {42, 62, 82, 82}},
        {child, RectKind::WindowOnScreen, {41, 61, 83, 83}},
        {child, RectKind::WindowInClient, {-1, -1, 41, 21}},
        {child, RectKind::WindowInParent, {10, 20, 52, 42}},
        {parent, RectKind::WindowInParent, {30, 40, 232, 192}},
    };
    for (const auto& [window, kind, expected] : cases)
        EXPECT_EQ(GetWindowRectKind(window, kind), expected) << static_cast<int>(kind);
}

}  // namespace
