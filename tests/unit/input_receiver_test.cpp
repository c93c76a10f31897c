/*
 * Feeds hand-built engine events to a key and joystick recorder, reads the recorded state back,
 * and checks the text that lists the joysticks found. No device or window is created: the two
 * builders zero a whole event and then fill in the fields the tests need. The recorder tests each
 * make their own recorder, so no held key carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "input/MyEventReceiver.h"
#include "shell/JoystickReport.h"

using namespace irr;
using grallow::MyEventReceiver;

namespace {

SEvent keyEvent(unsigned key, bool down) {
    SEvent e{};
    e.EventType = EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = EKEY_CODE(key);
    e.KeyInput.PressedDown = down;
    return e;
}

SEvent joystickEvent(u8 joystick, s16 x, u32 buttons) {
    SEvent e{};
    e.EventType = EET_JOYSTICK_INPUT_EVENT;
    e.JoystickEvent.Joystick = joystick;
    e.JoystickEvent.Axis[SEvent::SJoystickEvent::AXIS_X] = x;
    e.JoystickEvent.ButtonStates = buttons;
    return e;
}

} // namespace

TEST(MyEventReceiver, KeysStayDownUntilReleasedAndEventsPassOn) {
    MyEventReceiver r;
    EXPECT_FALSE(r.IsKeyDown(KEY_KEY_S));
    // False tells the engine that the event was not used up here, so its other receivers still get
    // it.
    EXPECT_FALSE(r.OnEvent(keyEvent(KEY_KEY_S, true)));
    EXPECT_TRUE(r.IsKeyDown(KEY_KEY_S));
    EXPECT_TRUE(r.IsKeyDown(KEY_KEY_S));  // held over many frames
    r.OnEvent(keyEvent(KEY_KEY_S, false));
    EXPECT_FALSE(r.IsKeyDown(KEY_KEY_S));

    r.OnEvent(keyEvent(KEY_ESCAPE, true));
    r.releaseKey(KEY_ESCAPE);
    EXPECT_FALSE(r.IsKeyDown(KEY_ESCAPE));
}

// 255 (KEY_KEY_CODES_COUNT) is the one key code the engine's type can hold
// that lies outside the 255-entry table.
TEST(MyEventReceiver, KeyCodesOutsideTheTableAreIgnored) {
    MyEventReceiver r;
    EXPECT_FALSE(r.OnEvent(keyEvent(KEY_KEY_CODES_COUNT, true)));
    EXPECT_FALSE(r.IsKeyDown(KEY_KEY_CODES_COUNT));
    // A write past the table's end could have landed on another key, so all 255 entries must still
    // read as up.
    for (unsigned key = 0; key < 255; ++key)
        EXPECT_FALSE(r.IsKeyDown(EKEY_CODE(key))) << key;
}

TEST(MyEventReceiver, OnlyJoystickZeroIsRecorded) {
    MyEventReceiver r;
    EXPECT_EQ(r.GetJoystickState().ButtonStates, 0u);
    EXPECT_FALSE(r.OnEvent(joystickEvent(0, 1234, 0b100)));
    EXPECT_EQ(r.GetJoystickState().Axis[0], 1234);
    EXPECT_TRUE(r.GetJoystickState().IsButtonPressed(2));
    // Axis and button both differ from the first event, so either would show an overwrite by
    // joystick 1.
    r.OnEvent(joystickEvent(1, -500, 0b10));
    EXPECT_EQ(r.GetJoystickState().Axis[0], 1234);
    EXPECT_FALSE(r.GetJoystickState().IsButtonPressed(1));
}

TEST(JoystickReport, Texts) {
    core::array<SJoystickInfo> none;
    EXPECT_EQ(grallow::joystickReport(false, none), "Joystick support is not enabled.\n");
    EXPECT_EQ(grallow::joystickReport(true, none), "Joystick support is enabled and 0 joystick(s) are present.\n");

    core::array<SJoystickInfo> pads;
    SJoystickInfo pad;
    pad.Joystick = 0;
    pad.Name = "Pad";
    pad.Axes = 6;
    pad.Buttons = 12;
    pad.PovHat = SJoystickInfo::POV_HAT_UNKNOWN;
    // push_back copies the pad, so the second entry differs in its hat only. Both carry Joystick
    // 0, yet the expected text numbers them 0 and 1: the heading counts places in the array.
    pads.push_back(pad);
    pad.PovHat = SJoystickInfo::POV_HAT_PRESENT;
    pads.push_back(pad);
    EXPECT_EQ(grallow::joystickReport(true, pads),
              "Joystick support is enabled and 2 joystick(s) are present.\n"
              "Joystick 0:\n\tName: 'Pad'\n\tAxes: 6\n\tButtons: 12\n\tHat is: unknown\n"
              "Joystick 1:\n\tName: 'Pad'\n\tAxes: 6\n\tButtons: 12\n\tHat is: present\n");
}
