// Game pads on SDL's virtual joysticks: joining and leaving slots, a team
// played on a pad (and on its fallback while the pad is away), and menus
// driven by a pad.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "input/GamePads.h"
#include "input/PadController.h"
#include "input/PadMenuKeys.h"
#include "VirtualPad.h"

namespace grallow {
// GoogleTest finds this printer by argument-dependent lookup, so it must stand in PadChange's own
// namespace. A failed comparison of change lists then shows entries such as {slot 1, joined, First
// Pad} instead of raw bytes.
void PrintTo(const PadChange& c, std::ostream* os) {
    *os << "{slot " << c.slot << (c.joined ? ", joined, " : ", left, ") << c.name << "}";
}
} // namespace grallow

namespace {

using namespace grallow;
using namespace irr;
using test::VirtualPad;

// Equal means the same four run directions and, for s, a and d, the same down and fresh flags. It
// answers just yes or no, so the table tests set a SCOPED_TRACE to tell which row failed.
bool sameCommand(const TeamCommand& x, const TeamCommand& y) {
    const auto press = [](const Press& p, const Press& q) { return p.down == q.down && p.fresh == q.fresh; };
    return x.run.up == y.run.up && x.run.down == y.run.down && x.run.left == y.run.left &&
           x.run.right == y.run.right && press(x.s, y.s) && press(x.a, y.a) && press(x.d, y.d);
}

// A fallback that gives whatever command it is set to, and counts how often
// it was told to forget.
class ScriptedController : public TeamController {
public:
    // Handed back unchanged on every call: a fresh press set here stays fresh, where a pad's press
    // is fresh for one command.
    TeamCommand next;
    // Counts calls of forgetPresses, which leaves next as it was. A test can so check both that
    // the fallback was told and that its command still comes through.
    int forgotten = 0;
    TeamCommand command() override { return next; }
    void forgetPresses() override { ++forgotten; }
};

// Each test owns the pads for the process, as the game does, and lets go of
// them at its end.
class PadsFixture : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with pads that
    // did not start.
    void SetUp() override { ASSERT_TRUE(pads.start()) << pads.failure(); }

    // Plugs in a pad and polls until it joins.
    std::unique_ptr<VirtualPad> plug(const char* name = "Grallow Test Pad") {
        // The caller owns the pad and must keep the pointer while the pad is to stay plugged in.
        auto pad = std::make_unique<VirtualPad>(name);
        // EXPECT rather than ASSERT, since the fatal form returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(pad->isGameController()) << SDL_GetError();
        // This poll takes the join report and drops it, so tests that check the report itself
        // build a VirtualPad directly and poll themselves.
        pads.poll();
        return pad;
    }

    // Belongs to the fixture, so it outlives the virtual pads local to a test body.
    GamePads pads;
};

using GamePadSlots = PadsFixture;
using PadControllerPlay = PadsFixture;
using GamePadMenuKeys = PadsFixture;

TEST_F(GamePadSlots, APadJoinsSlotOneWithItsNameAndLeavesIt) {
    // Slots count from 1, which leaves 0 to mean that no pad is connected.
    EXPECT_EQ(pads.firstConnected(), 0);
    VirtualPad pad("Grallow Test Pad");
    ASSERT_TRUE(pad.isGameController()) << SDL_GetError();
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, true, "Grallow Test Pad"}}));
    EXPECT_TRUE(pads.connected(1));
    EXPECT_EQ(pads.firstConnected(), 1);
    EXPECT_EQ(pads.name(1), "Grallow Test Pad");
    EXPECT_TRUE(pads.poll().empty());  // reported once

    pad.unplug();
    // The report of leaving still carries the name, though name(1) is empty once the poll is done.
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, false, "Grallow Test Pad"}}));
    EXPECT_FALSE(pads.connected(1));
    EXPECT_EQ(pads.firstConnected(), 0);
    EXPECT_EQ(pads.name(1), "");
}

TEST_F(GamePadSlots, PadsTakeSlotsInOrderAndAReturningPadTheLowestFree) {
    VirtualPad first("First Pad"), second("Second Pad");
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, true, "First Pad"}, {2, true, "Second Pad"}}));
    first.unplug();
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, false, "First Pad"}}));
    // The second pad keeps slot 2 when slot 1 falls free. Moving it up would hand its player to
    // the other team in mid-match.
    EXPECT_EQ(pads.firstConnected(), 2);
    VirtualPad again("First Pad Again");
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, true, "First Pad Again"}}));
    EXPECT_TRUE(pads.connected(1) && pads.connected(2));
    EXPECT_EQ(pads.name(2), "Second Pad");
}

TEST_F(GamePadSlots, ASecondOwnerIsRefusedWithAReason) {
    // The fixture's pads have started in SetUp, so this is the second owner in the process.
    GamePads other;
    EXPECT_FALSE(other.start());
    EXPECT_FALSE(other.failure().empty());
    // The first owner still has every pad.
    auto pad = plug();
    EXPECT_TRUE(pads.connected(1));
    // An owner that was refused can still be asked about a slot, and answers that nothing is
    // connected.
    EXPECT_FALSE(other.connected(1));
}

TEST(GamePadChangeText, JoinedWithTheNameAndLeft) {
    // Names come in as UTF-8 and go out as wide text: the two bytes c3 a9 become the one character
    // U+00E9. A byte that is not valid UTF-8, such as ff, becomes U+FFFD and the rest of the name
    // is kept. The line for leaving omits the name, even though the change holds one.
    const struct {
        PadChange change;
        std::wstring text;
    } cases[] = {
        {{1, true, "Xbox 360 Controller"}, L"Pad 1 joined: Xbox 360 Controller"},
        {{2, false, "Xbox 360 Controller"}, L"Pad 2 left"},
        {{3, true, "Manette \xc3\xa9t\xc3\xa9 \xe2\x9a\xbd"}, L"Pad 3 joined: Manette \u00e9t\u00e9 \u26bd"},
        {{1, true, "Bad \xff byte"}, L"Pad 1 joined: Bad \ufffd byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(padChangeText(c.change), c.text) << c.change.name;
}

TEST_F(PadControllerPlay, ButtonsStickAndDpadMakeTheCommand) {
    auto pad = plug();
    ScriptedController fallback;
    PadController team(pads, 1, fallback);
    ASSERT_TRUE(team.padPlaying());

    // In the order down, fresh: held now, and newly pressed since the last command.
    const Press fresh{true, true};
    const struct {
        const char* what;
        SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: the stick alone
        s16 x, y;
        // Braces follow the order run, s, a, d, with run as up, down, left, right. The A row fills
        // the second place, so A gives s; X gives a and B gives d.
        TeamCommand expected;
    } cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, 0, 0, {{}, fresh, {}, {}}},
        {"X", SDL_CONTROLLER_BUTTON_X, 0, 0, {{}, {}, fresh, {}}},
        {"B", SDL_CONTROLLER_BUTTON_B, 0, 0, {{}, {}, {}, fresh}},
        {"Y presses nothing", SDL_CONTROLLER_BUTTON_Y, 0, 0, {}},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, {{true, false, false, false}, {}, {}, {}}},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, {{false, false, false, true}, {}, {}, {}}},
        {"stick pushed away", SDL_CONTROLLER_BUTTON_INVALID, 0, -32768, {{true, false, false, false}, {}, {}, {}}},
        {"stick down left", SDL_CONTROLLER_BUTTON_INVALID, -20000, 20000, {{false, true, true, false}, {}, {}, {}}},
        {"stick in the dead zone", SDL_CONTROLLER_BUTTON_INVALID, 1500, -1500, {}},
        {"stick left, d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -32768, 0, {{false, true, true, false}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(c.button, true);
        // A negative y is the stick pushed away, which runs up. Stick and d-pad add together: x at
        // -32768 with d-pad down gives down and left in one command.
        pad->stick(c.x, c.y);
        pads.poll();
        EXPECT_TRUE(sameCommand(team.command(), c.expected));
        // Held on: the same, but no new press.
        TeamCommand held = c.expected;
        // Taking a command uses up the fresh flags, even with no poll in between, while down and
        // the run directions last as long as the input is held.
        held.s.fresh = held.a.fresh = held.d.fresh = false;
        EXPECT_TRUE(sameCommand(team.command(), held));
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(c.button, false);
        // Button and stick go back to rest before the next row, because all rows share one pad and
        // one controller and a held input would leak into the next.
        pad->stick(0, 0);
        pads.poll();
        EXPECT_TRUE(sameCommand(team.command(), {}));
    }
}

TEST_F(PadControllerPlay, ATapBetweenTwoPollsCountsOnce) {
    auto pad = plug();
    ScriptedController fallback;
    PadController team(pads, 1, fallback);
    // Press and release both happen before the poll, so the button already reads as up. The
    // command must still report it down and fresh, or a quick tap would be lost.
    pad->tap(SDL_CONTROLLER_BUTTON_B);
    pads.poll();
    EXPECT_FALSE(pads.buttonDown(1, SDL_CONTROLLER_BUTTON_B));
    const TeamCommand tapped = team.command();
    EXPECT_TRUE(tapped.d.down && tapped.d.fresh);
    EXPECT_FALSE(team.command().d.down);
    // Two taps in one frame are still one press for the tick.
    pad->tap(SDL_CONTROLLER_BUTTON_B);
    // The second tap is merged, not queued: the command after the first shows d up again. Menus
    // differ, where two taps give two keys.
    pad->tap(SDL_CONTROLLER_BUTTON_B);
    pads.poll();
    EXPECT_TRUE(team.command().d.fresh);
    EXPECT_FALSE(team.command().d.down);
}

TEST_F(PadControllerPlay, RemappedButtons) {
    auto pad = plug();
    ScriptedController fallback;
    // The buttons are given in the order s, a, d, so here Y gives s, the left shoulder a, and A
    // gives d instead of its usual s.
    PadController team(pads, 1, fallback,
                       {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_A});
    pad->tap(SDL_CONTROLLER_BUTTON_Y);
    pad->tap(SDL_CONTROLLER_BUTTON_A);
    pads.poll();
    const TeamCommand c = team.command();
    EXPECT_TRUE(c.s.fresh);
    EXPECT_FALSE(c.a.down);
    EXPECT_TRUE(c.d.fresh);
}

TEST_F(PadControllerPlay, ALostPadHandsTheTeamToItsFallbackUntilItComesBack) {
    auto pad = plug();
    ScriptedController fallback;
    fallback.next.run.left = true;
    fallback.next.a = {true, true};
    PadController team(pads, 1, fallback);
    // The fallback is asking for left and a, yet nothing of it shows while the pad is connected.
    EXPECT_TRUE(sameCommand(team.command(), {}));

    pad->button(SDL_CONTROLLER_BUTTON_A, true);  // held as the pad is pulled out
    // Polled before the pad is pulled, so the press is known to the pads and could linger if
    // leaving did not clear it.
    pads.poll();
    pad->unplug();
    EXPECT_EQ(pads.poll(), (std::vector<PadChange>{{1, false, "Grallow Test Pad"}}));
    EXPECT_FALSE(team.padPlaying());
    EXPECT_TRUE(sameCommand(team.command(), fallback.next));
    EXPECT_EQ(fallback.forgotten, 1);  // what was pressed on it meanwhile was not for this team
    team.command();
    // The fallback is told to forget at the change-over, not on every command; otherwise its own
    // new presses would be wiped each tick.
    EXPECT_EQ(fallback.forgotten, 1);

    // The old pad has left slot 1, so the new one takes that slot and the same controller picks it
    // up without being rebuilt.
    pad = plug();
    EXPECT_TRUE(team.padPlaying());
    EXPECT_TRUE(sameCommand(team.command(), {}));  // the A held before is gone with the pad
    pad->button(SDL_CONTROLLER_BUTTON_X, true);
    pads.poll();
    const TeamCommand back = team.command();
    EXPECT_TRUE(back.a.down && back.a.fresh && !back.run.left);
}

TEST_F(PadControllerPlay, AnEmptySlotPlaysTheFallback) {
    auto pad = plug();
    ScriptedController fallback;
    fallback.next.d = {true, true};
    // Bound to slot 2 while just slot 1 is filled, so the controller starts out on its fallback.
    PadController team(pads, 2, fallback);
    pad->tap(SDL_CONTROLLER_BUTTON_B);  // pad 1's press is not team 2's
    pads.poll();
    EXPECT_FALSE(team.padPlaying());
    EXPECT_TRUE(sameCommand(team.command(), fallback.next));

    VirtualPad second("Second Pad");
    pads.poll();
    EXPECT_TRUE(team.padPlaying());
    second.tap(SDL_CONTROLLER_BUTTON_A);
    pads.poll();
    EXPECT_TRUE(team.command().s.fresh);
}

TEST_F(PadControllerPlay, ForgetPressesForgetsThePadsAndTheFallbacks) {
    auto pad = plug();
    ScriptedController fallback;
    PadController team(pads, 1, fallback);
    pad->tap(SDL_CONTROLLER_BUTTON_A);
    pads.poll();
    // The tap has been polled but not yet taken by a command, which is the state a press is in
    // when play is interrupted. The fallback is told as well, even though the pad is the one
    // playing.
    team.forgetPresses();
    EXPECT_FALSE(team.command().s.down);
    EXPECT_EQ(fallback.forgotten, 1);
}

TEST_F(GamePadMenuKeys, EachPressGivesItsKeyOnce) {
    auto pad = plug();
    PadMenuState menu;
    // The first call with a new PadMenuState yields no keys and settles what counts as already
    // pressed.
    EXPECT_TRUE(padMenuKeys(pads, menu).empty());

    const struct {
        const char* what;
        SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: the stick alone
        s16 x, y;
        // For the stick, 20000 passes half of the 32767 range and gives a key, while 16000 falls
        // short. Menus thus need a firmer push than the dead zone in play.
        std::vector<EKEY_CODE> keys;
    } cases[] = {
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, {KEY_UP}},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, {KEY_DOWN}},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, {KEY_LEFT}},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, {KEY_RIGHT}},
        {"A", SDL_CONTROLLER_BUTTON_A, 0, 0, {KEY_RETURN}},
        {"B", SDL_CONTROLLER_BUTTON_B, 0, 0, {KEY_ESCAPE}},
        {"X", SDL_CONTROLLER_BUTTON_X, 0, 0, {}},
        {"stick pushed away", SDL_CONTROLLER_BUTTON_INVALID, 0, -32768, {KEY_UP}},
        {"stick pulled", SDL_CONTROLLER_BUTTON_INVALID, 0, 20000, {KEY_DOWN}},
        {"stick left", SDL_CONTROLLER_BUTTON_INVALID, -20000, 0, {KEY_LEFT}},
        {"stick right", SDL_CONTROLLER_BUTTON_INVALID, 32767, 0, {KEY_RIGHT}},
        {"stick short of half way", SDL_CONTROLLER_BUTTON_INVALID, 16000, -16000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(c.button, true);
        pad->stick(c.x, c.y);
        pads.poll();
        EXPECT_EQ(padMenuKeys(pads, menu), c.keys);
        // Polling again with the input still held shows that a new poll alone does not make a new
        // press.
        pads.poll();
        EXPECT_TRUE(padMenuKeys(pads, menu).empty());  // held: no repeat
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID)
            pad->button(c.button, false);
        pad->stick(0, 0);
        pads.poll();
        EXPECT_TRUE(padMenuKeys(pads, menu).empty());
    }
}

TEST_F(GamePadMenuKeys, TapsCountAndEarlierPressesDoNot) {
    auto pad = plug();
    pad->tap(SDL_CONTROLLER_BUTTON_A);  // made in the match, before the menu opened
    pads.poll();
    PadMenuState menu;
    EXPECT_TRUE(padMenuKeys(pads, menu).empty());
    pad->tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad->tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad->tap(SDL_CONTROLLER_BUTTON_A);
    pads.poll();
    // Both taps of d-pad down count though they fell between two polls, so quick steps through a
    // menu are not lost.
    EXPECT_EQ(padMenuKeys(pads, menu), (std::vector<EKEY_CODE>{KEY_DOWN, KEY_DOWN, KEY_RETURN}));
}

TEST_F(GamePadMenuKeys, EveryConnectedPadDrivesTheMenus) {
    auto first = plug("First Pad");
    auto second = plug("Second Pad");
    PadMenuState menu;
    // Called for its effect on the state: without it, the taps below would pass for presses made
    // before the menu opened and give no keys.
    padMenuKeys(pads, menu);
    second->tap(SDL_CONTROLLER_BUTTON_B);
    first->tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pads.poll();
    // Keys come in slot order, not in order of time: the second pad was tapped first, yet the
    // first pad's KEY_UP leads.
    EXPECT_EQ(padMenuKeys(pads, menu), (std::vector<EKEY_CODE>{KEY_UP, KEY_ESCAPE}));
}

} // namespace
