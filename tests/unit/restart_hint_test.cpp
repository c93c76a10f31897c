// The restart hint: its words for each restart and team, its clock in match
// time, and the box as the simulator's frames leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimFixture.h"
#include "shell/RestartHint.h"
#include "shell/RestartHintBox.h"
#include "TestSupport.h"

using grallow::MatchEvent;
using grallow::PendingRestart;
using grallow::RestartKind;

namespace {

using test::narrow;

// Integer division would drop a remainder, so the assertion below insists that the delay is a
// whole number of ticks. Without it, "one tick short of the delay" in the box tests would no
// longer be the last moment before the hint.
constexpr irr::u32 delayTicks = grallow::hintDelayMs / grallow::tickMs;
static_assert(delayTicks * grallow::tickMs == grallow::hintDelayMs, "the cases below count whole ticks");

} // namespace

TEST(RestartHintText, NamesTheRestartAndWhatTheTeamPressesForIt) {
    const struct {
        PendingRestart restart;
        const char* text;
    } cases[] = {
        {{1, RestartKind::kickOff}, "Kick-off: S"},
        {{1, RestartKind::throwIn}, "Throw-in: A"},
        {{1, RestartKind::goalKick}, "Goal kick: A or D"},
        {{1, RestartKind::corner}, "Corner: A or D"},
        {{2, RestartKind::kickOff}, "Kick-off: button 2"},
        {{2, RestartKind::throwIn}, "Throw-in: button 3"},
        {{2, RestartKind::goalKick}, "Goal kick: button 3 or 1"},
        {{2, RestartKind::corner}, "Corner: button 3 or 1"},
        {{1, RestartKind::keeperBall}, "Keeper's ball: S, A or D"},
        {{2, RestartKind::keeperBall}, "Keeper's ball: button 2, 3 or 1"},
    };
    // Indexed by team - 1: team 1's rows are worded from the lone keyboard's keys, team 2's from
    // the joystick's buttons. A kick-off row for team 2 therefore reads "button 2" where team 1's
    // reads "S".
    const grallow::RestartKeys keys[2] = {grallow::keyboardKeys(grallow::soloKeys), grallow::joystickKeys()};
    for (const auto& c : cases)
        EXPECT_EQ(narrow(grallow::restartHintText(c.restart, keys[c.restart.team - 1])), c.text);
}

// Each way of playing a team names its own keys, as bound: the halves of a
// shared keyboard their own letters, a pad its buttons.
TEST(RestartHintText, NamesTheKeysOfTheControlsThatPlayTheTeam) {
    // One binding is changed on each device, and the rebound rows check that just that key's word
    // moves. With S on Q the kick-off reads "Q" while the corner keeps "A or D".
    grallow::Bindings bound;
    bound.solo.s = irr::KEY_KEY_Q;
    // The field is the game's key A, while the words "pad a" and "pad x" name the pad's own
    // buttons. Field a shows as "pad x" by default, so binding it to Y turns "pad x or b" into
    // "pad y or b" and leaves the kick-off at "pad a".
    bound.pad.a = SDL_CONTROLLER_BUTTON_Y;
    const struct {
        const char* controls;
        grallow::RestartKeys keys;
        const char* kickOff;
        const char* corner;
    } cases[] = {
        {"keyboard alone", grallow::keyboardKeys(grallow::soloKeys), "Kick-off: S", "Corner: A or D"},
        {"keyboard alone, S rebound", grallow::keyboardKeys(bound.solo), "Kick-off: Q", "Corner: A or D"},
        {"left half of a shared keyboard", grallow::keyboardKeys(grallow::sharedTeam2Keys), "Kick-off: F",
         "Corner: G or H"},
        {"right half of a shared keyboard", grallow::keyboardKeys(grallow::sharedTeam1Keys), "Kick-off: J",
         "Corner: K or L"},
        {"pad", grallow::padKeys(grallow::PadButtons{}), "Kick-off: pad a", "Corner: pad x or b"},
        {"pad, A rebound", grallow::padKeys(bound.pad), "Kick-off: pad a", "Corner: pad y or b"},
    };
    for (const auto& c : cases) {
        // The restart is given to team 1 in every row, even for the keys of the keyboard half
        // named after team 2, so a difference in the text can come from the keys alone.
        EXPECT_EQ(narrow(grallow::restartHintText({1, RestartKind::kickOff}, c.keys)), c.kickOff) << c.controls;
        EXPECT_EQ(narrow(grallow::restartHintText({1, RestartKind::corner}, c.keys)), c.corner) << c.controls;
    }
}

// One event of a counting kind is enough, whatever else happened in the frame: a shot alone leaves
// the clock running, a shot with a corner restarts it. A save counts, a parry does not.
TEST(RestartHintEvents, OnlyRestartsGivenOrTakenStartTheClockAgain) {
    using K = MatchEvent::Kind;
    const struct {
        std::vector<K> kinds;
        bool changed;
    } cases[] = {
        {{}, false},
        {{K::shot}, false},
        {{K::tackleWon, K::parry, K::tackleMissed}, false},
        {{K::save}, true},
        {{K::throwIn}, true},
        {{K::goalKick}, true},
        {{K::corner}, true},
        {{K::goal}, true},
        {{K::kickOff}, true},
        {{K::shot, K::corner}, true},
    };
    for (const auto& c : cases) {
        std::vector<MatchEvent> events;
        // The other two values are the same for every event, so the kind alone decides the answer.
        for (K k : c.kinds)
            events.push_back({k, 1, 10});
        EXPECT_EQ(grallow::restartsChanged(events), c.changed) << c.kinds.size();
    }
}

// Each step is one drawn frame: what is pending after it, the ticks played
// by then, whether a restart was given or taken in it, and whether the hint
// is due after it.
TEST(RestartHintClock, CountsMatchTimeFromTheFrameTheRestartFirstShowsIn) {
    struct Step {
        std::optional<PendingRestart> pending;
        irr::u32 ticks;
        bool fresh;
        bool due;
    };
    const PendingRestart throwIn{1, RestartKind::throwIn}, corner{2, RestartKind::corner};
    const irr::u32 d = delayTicks;
    // The count runs from the tick total of the frame before the restart showed. If nothing is
    // pending at 10 and a throw-in shows at 12, the hint is due at 10 + d, not 12 + d. After a
    // frame at d + 5, a corner that shows at d + 6 is due at 2d + 5. When the same throw-in is
    // given again, the pending value does not change, so only the fresh flag can tell the clock to
    // start over.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"pending from the start", {{throwIn, 1, false, false}, {throwIn, d - 1, false, false}, {throwIn, d, false, true}}},
        {"counted from the last frame before it showed",
         {{std::nullopt, 10, false, false}, {throwIn, 12, true, false}, {throwIn, 10 + d - 1, false, false},
          {throwIn, 10 + d, false, true}}},
        {"long frames", {{throwIn, 25, false, false}, {throwIn, 50, false, false}, {throwIn, 250, false, true}}},
        {"taken: gone at once", {{throwIn, d + 5, false, true}, {std::nullopt, d + 6, true, false}}},
        {"another restart starts over",
         {{throwIn, d + 5, false, true}, {corner, d + 6, true, false}, {corner, 2 * d + 4, false, false},
          {corner, 2 * d + 5, false, true}}},
        {"the same restart given again in one frame starts over",
         {{throwIn, d + 5, false, true}, {throwIn, d + 10, true, false}, {throwIn, 2 * d + 4, false, false},
          {throwIn, 2 * d + 5, false, true}}},
        {"nothing pending", {{std::nullopt, 1, false, false}, {std::nullopt, 3 * d, false, false}}},
    };
    for (const auto& c : cases) {
        // Each case needs its own clock, as the first row counts from zero and would be upset by
        // ticks left over from another case.
        grallow::RestartHintClock clock;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            // The frame is fed in before the question is put, so due() answers for the state after
            // this step.
            clock.follow(s.pending, s.ticks, s.fresh);
            EXPECT_EQ(clock.due().has_value(), s.due) << c.name << ", step " << i;
            if (s.due) {
                EXPECT_EQ(clock.due(), s.pending) << c.name << ", step " << i;
            }
        }
    }
}

namespace {

// A copy of what the box showed at one moment, which stays valid while the simulator runs on.
struct Shown {
    bool visible;
    std::string text;
    irr::video::SColor colour;
};

// Reads the hint box out of the match's scene. With no box it reports invisible and puts the
// reason in the text, so that a failed text comparison prints it.
Shown shown(sim::Simulator& sim) {
    const grallow::RestartHintBox* box = grallow::restartHint(sim.match().scene);
    if (!box)
        return {false, "no hint box", {}};
    std::string text = narrow(box->getText());
    irr::video::SColor colour;
    // The box's children are cast without a check, so each must be a static text. All must carry
    // the box's own text, and the colour returned is that of the last one.
    for (irr::gui::IGUIElement* child : box->getChildren()) {
        auto* line = static_cast<irr::gui::IGUIStaticText*>(child);
        EXPECT_EQ(narrow(line->getText()), text) << "the box shows its own text";
        colour = line->getOverrideColor();
    }
    return {box->isVisible(), text, colour};
}

// Executes the lines in order. A bad line throws out of here and ends the test, so later lines
// never run on a half-made setup.
void runLines(sim::Simulator& sim, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        sim.execute(test::words(line));
}

} // namespace

// A restart left untaken shows its hint after two seconds of match time, in
// the colour of the team that takes it, and the hint goes with the press
// that takes the restart.
TEST(RestartHintBox, ShowsAfterTwoSecondsAndGoesWhenTheRestartIsTaken) {
    // Apart from the two kick-offs, each setup clears goalguard first, because a match opens with
    // a kick-off pending. Team 2's kick-off keeps that flag and moves players instead: team 1's
    // player 0 goes to x -600 and team 2's to x 30, beside the centre.
    const struct {
        const char* name;
        std::vector<std::string> setUp;
        const char* text;
        int team;
        std::vector<std::string> take;
    } cases[] = {
        {"team 1 kicks off", {}, "Kick-off: S", 1, {"key KEY_KEY_S down"}},
        {"team 2 kicks off", {"place t1 0 -600 0", "place t2 0 30 0"}, "Kick-off: button 2", 2, {"joy button 2 down"}},
        {"team 1 throws in",
         {"set goalguard false", "set t1throwinguard true", "set upthrowinguard true"}, "Throw-in: A", 1,
         {"key KEY_KEY_A down"}},
        {"team 2 throws in",
         {"set goalguard false", "set t2throwinguard true", "set downthrowinguard true"}, "Throw-in: button 3", 2,
         {"joy button 3 down"}},
        {"team 1's goal kick", {"set goalguard false", "set rightout true"}, "Goal kick: A or D", 1,
         {"key KEY_KEY_D down"}},
        {"team 2's goal kick", {"set goalguard false", "set leftout true"}, "Goal kick: button 3 or 1", 2,
         {"joy button 3 down"}},
        {"team 1's corner", {"set goalguard false", "set upleftcorner true"}, "Corner: A or D", 1,
         {"key KEY_KEY_A down"}},
        {"team 2's corner", {"set goalguard false", "set downrightcorner true"}, "Corner: button 3 or 1", 2,
         {"joy button 1 down"}},
        // Under the full rules team 1's keeper takes a loose ball in front of
        // his goal into his hands.
        {"team 1's keeper holds the ball",
         {"rules full", "set goalguard false", "place t1 10 0 -1990 0", "place ball 20 0 -1960"},
         "Keeper's ball: S, A or D", 1, {"key KEY_KEY_D down"}},
    };
    // SColor takes alpha first, so these are pure blue and pure red at alpha 200.
    const irr::video::SColor blue(200, 0, 0, 255), red(200, 255, 0, 0);
    for (const auto& c : cases) {
        std::ostringstream out;
        sim::Simulator sim(out);
        runLines(sim, c.setUp);
        // Stops one tick short of the delay, so that the single tick after it pins the exact
        // moment the hint appears.
        runLines(sim, {"ticks " + std::to_string(delayTicks - 1)});
        EXPECT_FALSE(shown(sim).visible) << c.name << ": before two seconds";
        runLines(sim, {"ticks 1"});
        const Shown due = shown(sim);
        EXPECT_TRUE(due.visible) << c.name << ": at two seconds";
        EXPECT_EQ(due.text, c.text) << c.name;
        EXPECT_EQ(due.colour, c.team == 1 ? blue : red) << c.name;
        // Waiting on must not make the hint time out; taking the restart is what removes it.
        runLines(sim, {"ticks 30"});
        EXPECT_TRUE(shown(sim).visible) << c.name << ": while the restart waits";
        runLines(sim, c.take);
        // The press is acted on when a tick is played, so the box can change only after this one.
        runLines(sim, {"ticks 1"});
        EXPECT_FALSE(shown(sim).visible) << c.name << ": taken";
    }
}

// The hint counts match time, so it shows after the same time at any frame
// length.
TEST(RestartHintBox, ShowsAfterTheSameMatchTimeAtAnyFrameLength) {
    for (const char* dt : {"dt 7", "dt 16", "dt 100", "dt 250"}) {
        std::ostringstream out;
        sim::Simulator sim(out);
        // "run" takes milliseconds where "ticks" takes ticks. The two runs end one tick before the
        // delay and then exactly on it, whatever length the frames have.
        runLines(sim, {dt, "run " + std::to_string(grallow::hintDelayMs - grallow::tickMs)});
        EXPECT_FALSE(shown(sim).visible) << dt;
        runLines(sim, {"run " + std::to_string(grallow::tickMs)});
        EXPECT_TRUE(shown(sim).visible) << dt;
        EXPECT_EQ(shown(sim).text, "Kick-off: S") << dt;
    }
}

// A restart that follows a taken one waits its own two seconds.
TEST(RestartHintBox, ANewRestartWaitsItsOwnTwoSeconds) {
    std::ostringstream out;
    sim::Simulator sim(out);
    // Goes ten ticks past the delay, so a count wrongly carried over to the next restart would
    // already be overdue and show at once.
    runLines(sim, {"set goalguard false", "set t1throwinguard true", "set upthrowinguard true",
                   "ticks " + std::to_string(delayTicks + 10)});
    ASSERT_TRUE(shown(sim).visible);
    // Two ticks are played, one with A down and one with it up, which leaves nothing pending and
    // no key held when the next restart is set.
    runLines(sim, {"key KEY_KEY_A down", "ticks 1", "key KEY_KEY_A up", "ticks 1"});
    ASSERT_FALSE(shown(sim).visible);
    runLines(sim, {"set leftout true", "ticks " + std::to_string(delayTicks - 1)});
    EXPECT_FALSE(shown(sim).visible);
    runLines(sim, {"ticks 1"});
    EXPECT_TRUE(shown(sim).visible);
    EXPECT_EQ(shown(sim).text, "Goal kick: button 3 or 1");
}
