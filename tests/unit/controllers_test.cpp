// The devices as controllers: what the keyboard and joystick 0 put in a
// team's command, and the once-per-press rule every button follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/JoystickController.h"
#include "input/KeyboardController.h"

namespace {

using namespace grallow;
using namespace irr;

void key(MyEventReceiver& r, EKEY_CODE k, bool down) {
    SEvent e{};
    e.EventType = EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = k;
    e.KeyInput.PressedDown = down;
    r.OnEvent(e);
}

void stick(MyEventReceiver& r, s16 x, s16 y, u32 buttons, u8 joystick = 0) {
    SEvent e{};
    e.EventType = EET_JOYSTICK_INPUT_EVENT;
    e.JoystickEvent.Joystick = joystick;
    e.JoystickEvent.Axis[SEvent::SJoystickEvent::AXIS_X] = x;
    e.JoystickEvent.Axis[SEvent::SJoystickEvent::AXIS_Y] = y;
    e.JoystickEvent.ButtonStates = buttons;
    r.OnEvent(e);
}

TEST(KeyboardController, ArrowsRunAndSADPressOncePerPress) {
    MyEventReceiver r;
    KeyboardController keyboard(r);
    key(r, KEY_UP, true);
    key(r, KEY_LEFT, true);
    key(r, KEY_KEY_A, true);
    TeamCommand c = keyboard.command();
    EXPECT_TRUE(c.run.up && c.run.left && !c.run.down && !c.run.right);
    EXPECT_TRUE(c.a.down && c.a.fresh);
    EXPECT_FALSE(c.s.down || c.d.down);
    c = keyboard.command();  // the next tick: still held, no longer new
    EXPECT_TRUE(c.a.down);
    EXPECT_FALSE(c.a.fresh);
    // A tap between two ticks is down for one tick.
    key(r, KEY_KEY_D, true);
    key(r, KEY_KEY_D, false);
    c = keyboard.command();
    EXPECT_TRUE(c.d.down && c.d.fresh);
    EXPECT_FALSE(keyboard.command().d.down);
    // The camera key is read apart from the team's command.
    key(r, KEY_KEY_0, true);
    EXPECT_TRUE(keyboard.camera().fresh);
    EXPECT_FALSE(keyboard.command().s.down);
}

// Two on one keyboard: each team's keys reach its own command only, and the
// two halves share no key, nor any with the camera, the pause or quitting.
TEST(KeyboardController, TwoKeySetsOnOneKeyboardStayApart) {
    const KeySet sets[2] = {sharedTeam1Keys, sharedTeam2Keys};
    std::vector<EKEY_CODE> all = {KEY_KEY_0, KEY_ESCAPE, KEY_F12};
    for (const KeySet& k : sets)
        for (EKEY_CODE code : {k.up, k.down, k.left, k.right, k.s, k.a, k.d}) {
            EXPECT_EQ(std::count(all.begin(), all.end(), code), 0) << "key " << int(code) << " is taken twice";
            all.push_back(code);
        }

    MyEventReceiver r;
    KeyboardController blue(r, sharedTeam1Keys), red(r, sharedTeam2Keys);
    key(r, KEY_KEY_W, true);  // Red runs up
    key(r, KEY_LEFT, true);   // Blue runs left
    key(r, KEY_KEY_F, true);  // Red's S action
    key(r, KEY_KEY_L, true);  // Blue's D action
    const TeamCommand b = blue.command(), d = red.command();
    EXPECT_TRUE(b.run.left && !b.run.up && !b.run.down && !b.run.right);
    EXPECT_TRUE(d.run.up && !d.run.left && !d.run.down && !d.run.right);
    EXPECT_TRUE(b.d.fresh && !b.s.down && !b.a.down);
    EXPECT_TRUE(d.s.fresh && !d.a.down && !d.d.down);
}

TEST(KeyboardController, PressesMadeInAMenuAreForgotten) {
    MyEventReceiver r;
    KeyboardController keyboard(r);
    key(r, KEY_KEY_S, true);
    key(r, KEY_KEY_S, false);
    keyboard.forgetPresses();
    EXPECT_FALSE(keyboard.command().s.down);
}

TEST(JoystickController, StickPastTheDeadZoneAndButtonsTwoThreeOne) {
    struct Case {
        s16 x, y;
        Pad pad;
    } cases[] = {
        {0, 0, {}},
        {32767, 0, {false, false, false, true}},
        {-32768, 0, {false, false, true, false}},
        {0, -32767, {true, false, false, false}},  // pushed away: up
        {0, 32767, {false, true, false, false}},
        {1600, -1600, {}},                          // within the dead zone
        {1700, -1700, {true, false, false, true}},  // just past it
    };
    for (const Case& c : cases) {
        const Pad p = stickPad(c.x, c.y);
        EXPECT_TRUE(p.up == c.pad.up && p.down == c.pad.down && p.left == c.pad.left && p.right == c.pad.right)
            << c.x << ", " << c.y;
    }
    MyEventReceiver r;
    JoystickController pad(r);
    stick(r, 0, 0, 1u << 2 | 1u << 1);
    TeamCommand c = pad.command();
    EXPECT_TRUE(c.s.down && c.s.fresh && c.d.down && c.d.fresh);
    EXPECT_FALSE(c.a.down);
    stick(r, 0, 0, 1u << 3, 1);  // another joystick changes nothing
    EXPECT_FALSE(pad.command().a.down);
}

// One press, one action: held or tapped, accepted now or later.
TEST(OncePerPress, ActsOnTheFirstAcceptedTickOfEachPress) {
    struct Step {
        Press press;
        bool accepted;
        bool acts;
    };
    const Press held{true, false}, fresh{true, true}, up{};
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"held", {{fresh, true, true}, {held, true, false}, {held, true, false}}},
        {"let go and pressed again", {{fresh, true, true}, {up, true, false}, {fresh, true, true}}},
        {"pressed anew between two ticks", {{fresh, true, true}, {fresh, true, true}}},
        {"held through a kick-off", {{fresh, false, false}, {held, false, false}, {held, true, true}, {held, true, false}}},
        {"let go before it was accepted", {{fresh, false, false}, {up, true, false}}},
    };
    for (const auto& c : cases) {
        bool spent = false;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(takePress(c.steps[i].press, spent, c.steps[i].accepted), c.steps[i].acts)
                << c.name << ", tick " << i;
    }
}

} // namespace
