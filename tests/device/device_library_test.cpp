#include "device/device_library.h"

#include <gmock/gmock.h>

#include "tests/support/device/keyboard_library.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum DeviceGroupState;
using enum KeyboardLibrary::Variant;

// Too wide for 32 bits.
const HWND kWindow = reinterpret_cast<HWND>(5'000'000'000);

class DeviceLibrary : public testing::Test {
protected:
    DeviceLibrary() { SetDllDirectoryA(folder_.Path().c_str()); }
    ~DeviceLibrary() override { SetDllDirectoryA(nullptr); }

    void OpenCompleteVantrel() {
        library_.Install(Complete);
        ASSERT_EQ(device_.OpenVantrel(kWindow, 7), Opened);
        ASSERT_THAT(library_.NewCalls(), ElementsAre("load", "VantrelOpen 5000000000 7"));
    }

    VantrelState State() const {
        VantrelState state;
        device_.GetState(&state);
        return state;
    }

    TempFolder folder_;
    KeyboardLibrary library_{folder_};
    CDeviceLibrary device_;
};

TEST_F(DeviceLibrary, WithoutTheLibraryOnlyRecordsAndTriesAgainLater) {
    EXPECT_EQ(device_.OpenPelmo(kWindow, 7), NotBound);
    EXPECT_EQ(device_.OpenVantrel(kWindow, 7), NotBound);
    EXPECT_EQ(device_.GetMousePad(1, 2), 0);
    device_.SetLed(2, 3);
    device_.Close();
    EXPECT_EQ(State().GetLed(3), 2);

    library_.Install(Complete);
    EXPECT_EQ(device_.RegainControl(), 0);
    EXPECT_THAT(library_.NewCalls(), IsEmpty());
    EXPECT_EQ(device_.OpenPelmo(kWindow, 7), Opened);
}

TEST_F(DeviceLibrary, TheTouchPadGroupBindsItsOwnEntryPointsAndClosesOnce) {
    library_.Install(Complete);
    {
        CDeviceLibrary device;
        EXPECT_EQ(device.OpenPelmo(kWindow, 7), Opened);
        EXPECT_EQ(device.OpenPelmo(nullptr, 8), Opened);
        EXPECT_EQ(device.SetMousePad(1, 2), 11);
        EXPECT_EQ(device.GetMousePad(3, 4), 12);
        EXPECT_EQ(device.RegainControl(), 13);
        EXPECT_EQ(device.DisableDangerousKeys(), 14);
        EXPECT_EQ(device.KickMe(), 15);
        device.FlushEvents();
        device.SetLed(1, 1);
    }
    EXPECT_THAT(
        library_.NewCalls(),
        ElementsAre("load", "PelmoOpen 5000000000 7 0", "PelmoOpen 0 8 0", "SetMousePad 1 2",
                    "GetMousePad 3 4", "RegainControl", "DisableDangerousKeys", "VZ2_KickMe",
                    "FlushEvents", "VantrelClose", "unload"));
}

TEST_F(DeviceLibrary, ARefusedGroupIsNotOpenedAgainUntilClosed) {
    library_.Install(Refusing);
    for (int round = 0; round < 2; ++round) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(device_.OpenPelmo(nullptr, 1), Refused);
            EXPECT_EQ(device_.OpenVantrel(nullptr, 2), Refused);
        }
        device_.Close();
        device_.Close();
        EXPECT_THAT(library_.NewCalls(), ElementsAre("load", "PelmoOpen 0 1 0", "VantrelOpen 0 2",
                                                     "VantrelClose", "unload"));
    }
}

TEST_F(DeviceLibrary, AGroupThatLacksAnEntryPointIsNotOpenedButTheRestCanBeCalled) {
    library_.Install(Lacking);
    EXPECT_EQ(device_.OpenPelmo(kWindow, 7), NotBound);
    EXPECT_EQ(device_.OpenVantrel(kWindow, 7), NotBound);
    EXPECT_EQ(device_.KickMe(), 0);
    EXPECT_EQ(device_.RegainControl(), 13);
    device_.SetClientBounds(nullptr);
    device_.JoyToMouseOff();
    EXPECT_THAT(library_.NewCalls(), ElementsAre("load", "RegainControl", "JoyToMouseOff"));
}

TEST_F(DeviceLibrary, ResetForgetsTheLibraryAndLeavesItOpen) {
    OpenCompleteVantrel();
    device_.Reset();
    device_.SetLed(0, 1);
    device_.Close();
    EXPECT_THAT(library_.NewCalls(), IsEmpty());
    EXPECT_TRUE(FreeLibrary(GetModuleHandleA("VZ32.DLL")));
}

TEST_F(DeviceLibrary, SendsEveryLedValueButRecordsOnlyValidOnes) {
    OpenCompleteVantrel();
    for (const auto& [value, index] : {std::pair{2, 0}, {0, 10}, {3, 1}, {-1, 2}, {0, 11}, {0, -1}})
        device_.SetLed(value, index);
    EXPECT_THAT(library_.NewCalls(),
                ElementsAre("VantrelLED 2 0", "VantrelLED 0 10", "VantrelLED 3 1",
                            "VantrelLED -1 2", "VantrelLED 0 11", "VantrelLED 0 -1"));
    EXPECT_THAT(State().led, ElementsAre(1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0));
    EXPECT_EQ(State().GetLed(11), 1);
}

TEST_F(DeviceLibrary, SendsAndRecordsTheJoystickSettings) {
    OpenCompleteVantrel();
    const RECT bounds{1, 2, 3, 4};
    device_.SetClientCoords(5, 6, kWindow);
    device_.SetPixelsPerSecond(90);
    device_.SetClientBounds(&bounds);
    EXPECT_FALSE(device_.IsJoyToMouseOn());
    EXPECT_EQ(device_.GetClientBounds(), bounds);
    device_.SetJoystickMouseTimer(20);
    EXPECT_TRUE(device_.IsJoyToMouseOn());

    const VantrelState state = State();
    EXPECT_EQ(state.hwnd, kWindow);
    EXPECT_THAT((std::array{state.clientX, state.clientY, state.pixelsPerSecond, state.timer}),
                ElementsAre(5, 6, 90, 20));

    device_.JoyToMouse(30, 80, nullptr);
    device_.JoyToMouseOff();
    EXPECT_FALSE(device_.IsJoyToMouseOn());
    EXPECT_EQ(device_.GetClientBounds(), RECT{});
    EXPECT_THAT(library_.NewCalls(),
                ElementsAre("SetClientCoordsAndHWND 5 6 5000000000", "J2M_SetPixelsPerSecond 90",
                            "J2M_SetClientBounds 1,2,3,4", "J2M_SetJoystickMouseTimer 20",
                            "JoyToMouse 30 80 null", "JoyToMouseOff"));
}

TEST_F(DeviceLibrary, SendsASavedStateAgain) {
    OpenCompleteVantrel();
    const RECT bounds{1, 2, 3, 4};
    const struct {
        bool on;
        const RECT* bounds;
        const char* first;
    } cases[] = {
        {false, nullptr, "JoyToMouseOff"},
        {true, &bounds, "JoyToMouse 20 90 1,2,3,4"},
        {true, nullptr, "JoyToMouse 20 90 null"},
    };
    for (const auto& [on, savedBounds, first] : cases) {
        VantrelState saved;
        saved.joyMouseOn = on;
        saved.timer = on ? 20 : 0;
        saved.pixelsPerSecond = on ? 90 : 0;
        saved.SetBounds(savedBounds);
        saved.SetLed(2, 4);
        device_.ApplyState(&saved);

        std::vector<std::string> expected{first};
        for (int index = 1; index <= 10; ++index)
            expected.push_back((index == 4 ? "VantrelLED 2 " : "VantrelLED 1 ") +
                               std::to_string(index));
        EXPECT_THAT(library_.NewCalls(), ElementsAreArray(expected));
        EXPECT_TRUE(State() == saved) << first;
    }

    device_.ApplyState(nullptr);
    device_.GetState(nullptr);
    EXPECT_THAT(library_.NewCalls(), IsEmpty());
}

}  // namespace
