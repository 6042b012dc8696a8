#include "device/device_library.h"

#include <cstdint>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/device/keyboard_library.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum DeviceGroupState;
using enum KeyboardLibrary::Variant;

// A handle that uses the top bit of a 32-bit one, or bits beyond it where handles are wider.
constexpr bool kWide = sizeof(HWND) > 4;
const HWND kWindow =
    reinterpret_cast<HWND>(static_cast<std::uintptr_t>(kWide ? 5'000'000'000 : 3'000'000'000));
const std::string kWindowText = kWide ? "5000000000" : "3000000000";

class DeviceLibrary : public testing::Test {
protected:
    DeviceLibrary() { SetDllDirectoryA(m_folder.Path().c_str()); }
    ~DeviceLibrary() override { SetDllDirectoryA(nullptr); }

    void OpenCompleteVantrel() {
        m_library.Install(Complete);
        ASSERT_EQ(m_device.OpenVantrel(kWindow, 7), Opened);
        ASSERT_THAT(m_library.NewCalls(), ElementsAre("load", "VantrelOpen " + kWindowText + " 7"));
    }

    VantrelState State() const {
        VantrelState state;
        m_device.GetState(&state);
        return state;
    }

    TempFolder m_folder;
    KeyboardLibrary m_library{m_folder};
    CDeviceLibrary m_device;
};

TEST_F(DeviceLibrary, WithoutTheLibraryOnlyRecordsAndTriesAgainLater) {
    EXPECT_EQ(m_device.OpenPelmo(kWindow, 7), NotBound);
    EXPECT_EQ(m_device.OpenVantrel(kWindow, 7), NotBound);
    EXPECT_EQ(m_device.GetMousePad(1, 2), 0);
    m_device.SetLed(2, 3);
    m_device.Close();
    EXPECT_EQ(State().GetLed(3), 2);

    m_library.Install(Complete);
    EXPECT_EQ(m_device.RegainControl(), 0);
    EXPECT_THAT(m_library.NewCalls(), IsEmpty());
    EXPECT_EQ(m_device.OpenPelmo(kWindow, 7), Opened);
}

TEST_F(DeviceLibrary, TheTouchPadGroupBindsItsOwnEntryPointsAndClosesOnce) {
    m_library.Install(Complete);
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
        m_library.NewCalls(),
        ElementsAre("load", "PelmoOpen " + kWindowText + " 7 0", "PelmoOpen 0 8 0",
                    "SetMousePad 1 2", "GetMousePad 3 4", "RegainControl", "DisableDangerousKeys",
                    "VZ2_KickMe", "FlushEvents", "VantrelClose", "unload"));
}

TEST_F(DeviceLibrary, ARefusedGroupIsNotOpenedAgainUntilClosed) {
    m_library.Install(Refusing);
    for (int round = 0; round < 2; ++round) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(m_device.OpenPelmo(nullptr, 1), Refused);
            EXPECT_EQ(m_device.OpenVantrel(nullptr, 2), Refused);
        }
        m_device.Close();
        m_device.Close();
        EXPECT_THAT(m_library.NewCalls(), ElementsAre("load", "PelmoOpen 0 1 0", "VantrelOpen 0 2",
                                                      "VantrelClose", "unload"));
    }
}

TEST_F(DeviceLibrary, AGroupThatLacksAnEntryPointIsNotOpenedButTheRestCanBeCalled) {
    m_library.Install(Lacking);
    EXPECT_EQ(m_device.OpenPelmo(kWindow, 7), NotBound);
    EXPECT_EQ(m_device.OpenVantrel(kWindow, 7), NotBound);
    EXPECT_EQ(m_device.KickMe(), 0);
    EXPECT_EQ(m_device.RegainControl(), 13);
    m_device.SetClientBounds(nullptr);
    m_device.JoyToMouseOff();
    EXPECT_THAT(m_library.NewCalls(), ElementsAre("load", "RegainControl", "JoyToMouseOff"));
}

TEST_F(DeviceLibrary, ResetForgetsTheLibraryAndLeavesItOpen) {
    OpenCompleteVantrel();
    m_device.Reset();
    m_device.SetLed(0, 1);
    m_device.Close();
    EXPECT_THAT(m_library.NewCalls(), IsEmpty());
    EXPECT_TRUE(FreeLibrary(GetModuleHandleA("VZ32.DLL")));
}

TEST_F(DeviceLibrary, SendsEveryLedValueButRecordsOnlyValidOnes) {
    OpenCompleteVantrel();
    for (const auto& [value, index] : {std::pair{2, 0}, {0, 10}, {3, 1}, {-1, 2}, {0, 11}, {0, -1}})
        m_device.SetLed(value, index);
    EXPECT_THAT(m_library.NewCalls(),
                ElementsAre("VantrelLED 2 0", "VantrelLED 0 10", "VantrelLED 3 1",
                            "VantrelLED -1 2", "VantrelLED 0 11", "VantrelLED 0 -1"));
    EXPECT_THAT(State().led, ElementsAre(1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0));
    EXPECT_EQ(State().GetLed(11), 1);
}

TEST_F(DeviceLibrary, SendsAndRecordsTheJoystickSettings) {
    OpenCompleteVantrel();
    const RECT bounds{1, 2, 3, 4};
    m_device.SetClientCoords(5, 6, kWindow);
    m_device.SetPixelsPerSecond(90);
    m_device.SetClientBounds(&bounds);
    EXPECT_FALSE(m_device.IsJoyToMouseOn());
    EXPECT_EQ(m_device.GetClientBounds(), bounds);
    m_device.SetJoystickMouseTimer(20);
    EXPECT_TRUE(m_device.IsJoyToMouseOn());

    const VantrelState state = State();
    EXPECT_EQ(state.hwnd, kWindow);
    EXPECT_THAT((std::array{state.clientX, state.clientY, state.pixelsPerSecond, state.timer}),
                ElementsAre(5, 6, 90, 20));

    m_device.JoyToMouse(30, 80, nullptr);
    m_device.JoyToMouseOff();
    EXPECT_FALSE(m_device.IsJoyToMouseOn());
    EXPECT_EQ(m_device.GetClientBounds(), RECT{});
    EXPECT_THAT(
        m_library.NewCalls(),
        ElementsAre("SetClientCoordsAndHWND 5 6 " + kWindowText, "J2M_SetPixelsPerSecond 90",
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
        m_device.ApplyState(&saved);

        std::vector<std::string> expected{first};
        for (int index = 1; index <= 10; ++index)
            expected.push_back((index == 4 ? "VantrelLED 2 " : "VantrelLED 1 ") +
                               std::to_string(index));
        EXPECT_THAT(m_library.NewCalls(), ElementsAreArray(expected));
        EXPECT_TRUE(State() == saved) << first;
    }

    m_device.ApplyState(nullptr);
    m_device.GetState(nullptr);
    EXPECT_THAT(m_library.NewCalls(), IsEmpty());
}

}  // namespace
