// Which events ask for a menu to be drawn again, whether a mouse button is
// held, and whether the focus is on a blinking cursor.
#include "ui/MenuActivity.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

namespace {

using namespace irr;
using grallow::MenuActivity;

// Only the type is filled in, so the key, GUI, user and log cases below are told apart by type
// alone.
SEvent eventOfType(EEVENT_TYPE type) {
    SEvent e{};
    e.EventType = type;
    return e;
}

// `buttons` is the mask of buttons still down once the event has happened: a left press carries
// EMBSM_LEFT, its release 0.
SEvent pointerEvent(EMOUSE_INPUT_EVENT what, u32 buttons) {
    SEvent e = eventOfType(EET_MOUSE_INPUT_EVENT);
    e.MouseInput.Event = what;
    e.MouseInput.ButtonStates = buttons;
    return e;
}

TEST(MenuActivity, InputAndTheScreensOwnEventsAskForAFrameLogLinesAndJoystickLooksDoNot) {
    struct Case {
        const char* what;
        SEvent event;
        bool fresh;
    };
    // Bit 0 set means the first button is down; even so, a joystick event must not ask for a
    // frame.
    SEvent joystick = eventOfType(EET_JOYSTICK_INPUT_EVENT);
    joystick.JoystickEvent.ButtonStates = 1;
    const Case cases[] = {
        {"key", eventOfType(EET_KEY_INPUT_EVENT), true},
        {"pointer moved", pointerEvent(EMIE_MOUSE_MOVED, 0), true},
        {"wheel", pointerEvent(EMIE_MOUSE_WHEEL, 0), true},
        {"hover or click", eventOfType(EET_GUI_EVENT), true},
        {"posted by the game", eventOfType(EET_USER_EVENT), true},
        {"log line", eventOfType(EET_LOG_TEXT_EVENT), false},
        {"joystick 0 looked at", joystick, false},
    };
    for (const Case& c : cases) {
        // A new object for each case, so a request left by one cannot pass for the next.
        MenuActivity activity;
        activity.saw(c.event);
        EXPECT_EQ(activity.takeFresh(), c.fresh) << c.what;
        // Asking clears the request: a key event gives true, then false until another event is
        // seen.
        EXPECT_FALSE(activity.takeFresh()) << c.what << ": taken once";
    }
}

TEST(MenuActivity, AButtonIsHeldFromItsPressToItsRelease) {
    MenuActivity activity;
    EXPECT_FALSE(activity.buttonHeld());
    activity.saw(pointerEvent(EMIE_LMOUSE_PRESSED_DOWN, EMBSM_LEFT));
    EXPECT_TRUE(activity.buttonHeld());
    // SEvent keeps its details in a union, so the button mask means something only in mouse
    // events.
    activity.saw(eventOfType(EET_KEY_INPUT_EVENT));  // keys say nothing of the pointer
    EXPECT_TRUE(activity.buttonHeld());
    activity.saw(pointerEvent(EMIE_MOUSE_MOVED, EMBSM_LEFT));
    EXPECT_TRUE(activity.buttonHeld());
    activity.saw(pointerEvent(EMIE_LMOUSE_LEFT_UP, 0));
    EXPECT_FALSE(activity.buttonHeld());
}

TEST(MenuActivity, OnlyAnEditBoxWithTheFocusBlinks) {
    // The null driver draws nothing, yet its GUI environment still tracks the focus.
    IrrlichtDevice* device = createDevice(video::EDT_NULL);
    ASSERT_NE(device, nullptr);
    gui::IGUIEnvironment* gui = device->getGUIEnvironment();
    gui::IGUIEditBox* box = gui->addEditBox(L"29460", core::rect<s32>(10, 10, 200, 40));
    gui::IGUIButton* button = gui->addButton(core::rect<s32>(10, 50, 200, 80), nullptr, -1, L"Host");
    EXPECT_FALSE(grallow::cursorBlinks(gui));  // nothing focused
    gui->setFocus(button);
    EXPECT_FALSE(grallow::cursorBlinks(gui));
    gui->setFocus(box);
    EXPECT_TRUE(grallow::cursorBlinks(gui));
    EXPECT_FALSE(grallow::cursorBlinks(nullptr));
    // Balances createDevice; the environment, box and button belong to the device and are not
    // dropped separately.
    device->drop();
}

} // namespace
