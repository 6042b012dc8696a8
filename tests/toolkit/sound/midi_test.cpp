// Music, against a stand-in for the sequencer and with the real notify window.
#include <utility>

#include "tests/toolkit/sound/sound_fixture.h"
#include "toolkit/sound/sequencer.h"

namespace {

// Writes down the commands that it gets.
class FakeSequencer final : public Sequencer, Pinned {
public:
    FakeSequencer() : m_previous(SetCurrentSequencer(*this)) {}
    ~FakeSequencer() override { SetCurrentSequencer(m_previous); }

    bool HasOutputDevice() override { return present; }

    bool Send(MCIDEVICEID device, UINT command, DWORD flags, void* parameters) override {
        m_log += (m_log.empty() ? "" : ", ") + Describe(command, flags, parameters);
        if (command == failing)
            return false;
        if (command == MCI_OPEN)
            static_cast<MCI_OPEN_PARMSA*>(parameters)->wDeviceID = ++m_device;
        else
            EXPECT_EQ(device, m_device);
        if (command == MCI_PLAY)
            window = reinterpret_cast<HWND>(static_cast<MCI_PLAY_PARMS*>(parameters)->dwCallback);
        return true;
    }

    std::string TakeLog() { return std::exchange(m_log, {}); }

    // Returns the commands that the notification led to.
    std::string Notify(WPARAM outcome = MCI_NOTIFY_SUCCESSFUL) {
        TakeLog();
        EXPECT_TRUE(PostMessageA(window, MM_MCINOTIFY, outcome, m_device));
        PumpMessages();
        return TakeLog();
    }

    bool present = true;
    UINT failing = 0;
    HWND window = nullptr;

private:
    static std::string Describe(UINT command, DWORD flags, const void* parameters) {
        if (command == MCI_OPEN && flags == (MCI_OPEN_TYPE | MCI_OPEN_ELEMENT)) {
            const auto& open = *static_cast<const MCI_OPEN_PARMSA*>(parameters);
            return std::string{open.lpstrDeviceType} + '!' + open.lpstrElementName;
        }
        if (command == MCI_SEEK && flags == MCI_SEEK_TO_START)
            return "rewind";
        if (command == MCI_PLAY && flags == MCI_NOTIFY)
            return "play";
        if (command == MCI_PAUSE && flags == 0)
            return "pause";
        return command == MCI_CLOSE && flags == 0 ? "close" : "unknown";
    }

    Sequencer& m_previous;
    MCIDEVICEID m_device = 0;
    std::string m_log;
};

class Midi : public SoundFixture {
protected:
    Midi() { EXPECT_EQ(music.Init(0, 0, this), StatusOk); }

    FakeSequencer sequencer;
    CMoxSoundManager music{8, 22'050, 1};
};

}  // namespace

TEST_F(Midi, APieceRepeatsWhenItEndsUntilItIsClosed) {
    ASSERT_TRUE(music.PlayMidi("a.mid", 0, true));
    EXPECT_EQ(sequencer.TakeLog(), "sequencer!a.mid, rewind, play");
    EXPECT_EQ(sequencer.Notify(), "rewind, play");
    EXPECT_EQ(sequencer.Notify(MCI_NOTIFY_ABORTED), "");

    ASSERT_TRUE(music.PlayMidi("b.mid", 0, false));
    EXPECT_EQ(sequencer.TakeLog(), "close, sequencer!b.mid, rewind, play");
    EXPECT_EQ(sequencer.Notify(), "");

    ASSERT_TRUE(music.PlayMidi(nullptr, 0, true));
    music.CloseAll();
    EXPECT_EQ(sequencer.TakeLog(), "rewind, play, close");
    EXPECT_EQ(sequencer.Notify(), "");
    EXPECT_FALSE(music.PlayMidi(nullptr, 0, true));
}

TEST_F(Midi, APauseDropsTheNotificationThatItCauses) {
    ASSERT_TRUE(music.PlayMidi("a.mid", 0, true));
    sequencer.TakeLog();
    music.PauseAll(false);
    EXPECT_EQ(sequencer.TakeLog(), "");
    music.PauseAll(true);
    music.PauseAll(true);
    EXPECT_EQ(sequencer.TakeLog(), "pause");
    EXPECT_EQ(sequencer.Notify(), "");

    music.StopChannel(0);
    EXPECT_EQ(sequencer.TakeLog(), "play");
    EXPECT_EQ(sequencer.Notify(), "rewind, play");
}

TEST_F(Midi, APieceStartedDuringAPauseCanBePaused) {
    ASSERT_TRUE(music.PlayMidi("a.mid", 0, false));
    music.ToggleMidiPause();
    ASSERT_TRUE(music.PlayMidi("b.mid", 0, false));
    sequencer.TakeLog();
    music.PauseAll(true);
    EXPECT_EQ(sequencer.TakeLog(), "pause");
}

TEST_F(Midi, AFailedCommandLeavesNoDeviceOpen) {
    const struct {
        UINT failing;
        const char* log;
    } cases[] = {
        {MCI_OPEN, "sequencer!a.mid"},
        {MCI_SEEK, "sequencer!a.mid, rewind, close"},
        {MCI_PLAY, "sequencer!a.mid, rewind, play, close"},
    };
    for (const auto& [failing, log] : cases) {
        sequencer.failing = failing;
        EXPECT_FALSE(music.PlayMidi("a.mid", 0, true));
        music.CloseMidi();
        EXPECT_EQ(sequencer.TakeLog(), log);
    }
}

TEST_F(Midi, WithoutADeviceNoCommandIsSent) {
    sequencer.present = false;
    CMoxSoundManager deaf{8, 22'050, 1};
    ASSERT_EQ(deaf.Init(0, 0, this), StatusOk);
    EXPECT_FALSE(deaf.OpenMidi("a.mid"));
    EXPECT_FALSE(deaf.PlayMidi("a.mid", 0, true));
    deaf.ToggleMidiPause();
    EXPECT_EQ(sequencer.TakeLog(), "");
}

TEST_F(Midi, EveryManagerWithAContextHasAHiddenWindowOfItsOwn) {
    EXPECT_EQ(manager.CreateNotifyWindow(), nullptr);
    {
        CMoxSoundManager second{8, 22'050, 1};
        ASSERT_EQ(second.Init(0, 0, this), StatusOk);
        ASSERT_TRUE(second.PlayMidi("a.mid", 0, true));
        EXPECT_EQ(FindWindowA("qzv", "nfy"), sequencer.window);
        EXPECT_FALSE(IsWindowVisible(sequencer.window));
        EXPECT_EQ(sequencer.Notify(), "rewind, play");
    }
    EXPECT_FALSE(IsWindow(sequencer.window));
}
