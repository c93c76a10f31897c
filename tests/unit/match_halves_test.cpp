// A match with a length: half-time, the break, the second half's kick-off
// and full time, for each length; and the endless match, which has none.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "rules/Halves.h"

using grallow::Period;
using test::SimTest;

namespace {

// Puts the clock at `seconds`.
void setClock(grallow::MatchState& s, unsigned seconds) {
    s.minute1 = int(seconds / 600);
    s.minute2 = int(seconds / 60 % 10);
    s.second1 = int(seconds % 60 / 10);
    s.second2 = int(seconds % 10);
}

int countEvents(const grallow::Match& m, grallow::MatchEvent::Kind kind) {
    int n = 0;
    for (const grallow::MatchEvent& e : m.events)
        n += e.kind == kind;
    return n;
}

} // namespace

class HalvesTest : public SimTest, public ::testing::WithParamInterface<const char*> {};

// Each length blows for half-time when the clock reaches its half, rests
// without moving anyone, starts the second half with the other team's
// kick-off, and ends at twice the half.
TEST_P(HalvesTest, HalfTimeBreakSecondHalfAndFullTime) {
    run("rules full");
    run(std::string("length ") + GetParam());
    run("kickoff t2");
    run("cpu t1 on");
    run("cpu t2 on");
    run("dt 16");
    grallow::ShownMatch& m = match();
    const unsigned half = grallow::halfMinutes(m.length) * 60;
    run("run 3000");
    setClock(state(), half - 1);
    run("run 1200");
    ASSERT_EQ(m.period, Period::halfTime);
    EXPECT_EQ(grallow::clockSeconds(state()), half);

    // Nothing moves and the clock stands while the teams rest.
    const irr::core::vector3df ball = m.ball.position, blue = m.t1players()[3].getPosition();
    run("run 4000");
    EXPECT_EQ(m.period, Period::halfTime);
    EXPECT_EQ(m.ball.position, ball);
    EXPECT_EQ(m.t1players()[3].getPosition(), blue);
    EXPECT_EQ(grallow::clockSeconds(state()), half);

    // The second half starts with every restart and celebration over, and
    // the clock stands at the half's end until its kick-off is taken.
    m.state.t2scored() = true;  // as if a goal had come just before the whistle
    run("run 2500");
    ASSERT_EQ(m.period, Period::secondHalf);
    EXPECT_FALSE(m.state.t2scored());
    ASSERT_TRUE(m.state.goalguard);
    EXPECT_EQ(grallow::clockSeconds(state()), half);
    run("run 3000");
    ASSERT_FALSE(m.state.goalguard);
    EXPECT_GT(grallow::clockSeconds(state()), half);
    EXPECT_LT(grallow::clockSeconds(state()), half + 3);

    setClock(state(), 2 * half - 1);
    run("run 1100");
    ASSERT_EQ(m.period, Period::fullTime);
    EXPECT_FALSE(grallow::matchOver(m));
    const irr::u32 ticks = m.ticks;
    const irr::core::vector3df last = m.t2players()[5].getPosition();
    run("run 3000");
    EXPECT_TRUE(grallow::matchOver(m));
    EXPECT_EQ(m.t2players()[5].getPosition(), last);
    EXPECT_EQ(grallow::clockSeconds(state()), 2 * half);
    EXPECT_GT(m.ticks, ticks);  // time goes on: the result follows it
}

INSTANTIATE_TEST_SUITE_P(Lengths, HalvesTest, ::testing::Values("3", "5", "10"));

// Under the full rules, at every length, a kick-off that nobody takes takes
// no time off the match; the designed match's clock runs on regardless.
TEST_F(SimTest, ClockStandsWhileAKickOffWaits) {
    struct Row {
        const char* rules;
        const char* length;
        unsigned clock;
    } rows[] = {{"full", "5", 0}, {"full", "endless", 0}, {"designed", "5", 20}, {"designed", "endless", 20}};
    for (const Row& r : rows) {
        std::ostringstream out;
        sim::Simulator fresh(out);
        for (const std::string& line : {std::string("rules ") + r.rules, std::string("length ") + r.length,
                                       std::string("run 20500")})
            fresh.execute(test::words(line));
        EXPECT_TRUE(fresh.match().state.goalguard);
        EXPECT_EQ(grallow::clockSeconds(fresh.match().state), r.clock) << r.rules << " " << r.length;
    }
}

TEST_F(SimTest, SecondHalfKickOffGoesToTheTeamThatDidNotKickOffFirst) {
    for (const char* first : {"t1", "t2"}) {
        sim::Simulator fresh(output);
        fresh.execute(test::words("length 3"));
        fresh.execute(test::words(std::string("kickoff ") + first));
        fresh.execute(test::words("dt 16"));
        auto& m = fresh.match();
        setClock(m.state, 179);
        fresh.execute(test::words("run 1100"));
        ASSERT_EQ(m.period, Period::halfTime);
        fresh.execute(test::words("run 6100"));
        ASSERT_EQ(m.period, Period::secondHalf);
        const bool blueKicksOff = std::string(first) == "t2";
        EXPECT_EQ(m.t1players()[0].hasball, blueKicksOff) << "first kick-off by " << first;
        EXPECT_EQ(m.t2players()[0].hasball, !blueKicksOff) << "first kick-off by " << first;
        EXPECT_EQ(m.ball.position.X, 0);
        EXPECT_EQ(m.ball.position.Z, 0);
        EXPECT_TRUE(m.state.goalguard);
    }
}

// The whistles are events a log and the screens can wait for, and sounds.
TEST_F(SimTest, HalfTimeAndFullTimeAreWhistledOnce) {
    run("length 3");
    run("dt 16");
    grallow::ShownMatch& m = match();
    setClock(state(), 179);
    int halfTimes = 0, fullTimes = 0;
    for (int frame = 0; frame < 1000 && !grallow::matchOver(m); ++frame) {
        if (m.period == Period::secondHalf && grallow::clockSeconds(state()) < 300)
            setClock(state(), 359);
        run("frames 1");
        halfTimes += countEvents(m, grallow::MatchEvent::Kind::halfTime);
        fullTimes += countEvents(m, grallow::MatchEvent::Kind::fullTime);
    }
    EXPECT_TRUE(grallow::matchOver(m));
    EXPECT_EQ(halfTimes, 1);
    EXPECT_EQ(fullTimes, 1);
}

// The designed match has no end: the clock runs on past any half.
TEST_F(SimTest, AnEndlessMatchNeverStops) {
    run("dt 16");
    grallow::ShownMatch& m = match();
    ASSERT_EQ(m.length, grallow::MatchLength::endless);
    for (unsigned seconds : {179u, 299u, 599u, 1199u, 5999u}) {
        setClock(state(), seconds);
        run("run 1100");
        EXPECT_EQ(m.period, Period::firstHalf) << seconds;
        EXPECT_EQ(grallow::clockSeconds(state()), seconds + 1);
    }
}

// The break shows the score and the figures over the pitch, and only the break.
TEST_F(SimTest, TheHalfTimeBoxShowsDuringTheBreakOnly) {
    run("length 3");
    run("dt 16");
    grallow::ShownMatch& m = match();
    setClock(state(), 179);
    run("run 1100");
    ASSERT_EQ(m.period, Period::halfTime);
    ASSERT_NE(m.scene.halfTimePanel, nullptr);
    std::wstring shown;
    for (irr::gui::IGUIElement* child : m.scene.halfTimePanel->getChildren())
        shown += std::wstring(child->getText()) + L"\n";
    EXPECT_NE(shown.find(L"Half-time    Red 0 - 0 Blue"), std::wstring::npos);
    EXPECT_NE(shown.find(L"Possession"), std::wstring::npos);
    run("run 6100");
    EXPECT_EQ(m.period, Period::secondHalf);
    EXPECT_EQ(m.scene.halfTimePanel, nullptr);
}
