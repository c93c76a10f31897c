// A game pad plugged into a running match: it takes its team from the
// computer and plays it (runs, passes, shoots); unplugged, the computer
// plays on; plugged again, the pad has the team back.  The same for team 1,
// whose keyboard stands in while its pad is away.
#include <gtest/gtest.h>

#include <memory>

#include "SimFixture.h"
#include "VirtualPad.h"
#include "cpu/CpuPlayer.h"
#include "input/GamePads.h"
#include "input/PadController.h"

using test::VirtualPad;

namespace {

int eventsOf(const grallow::Match& m, grallow::MatchEvent::Kind kind, int team) {
    int n = 0;
    for (const grallow::MatchEvent& e : m.events)
        n += e.kind == kind && e.team == team;
    return n;
}

class PadMatch : public test::SimTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { ASSERT_TRUE(pads.start()) << pads.failure(); }

    // Frames of one tick each, the pads read before each as the game does;
    // returns how many of `kind` the team had.
    int play(int ticks, grallow::MatchEvent::Kind kind = grallow::MatchEvent::Kind::pass) {
        int seen = 0;
        for (int i = 0; i < ticks; ++i) {
            pads.poll();
            run("frames 1");
            seen += eventsOf(match(), kind, team());
        }
        return seen;
    }
    int team() const { return GetParam(); }
    // The team's selected player gets the ball at his feet.
    void giveBall(const char* at) {
        const grallow::MatchState& s = state();
        const int selected = team() == 1 ? s.selectedplayer() : s.selectedplayer2();
        const std::string who = (team() == 1 ? "t1 " : "t2 ") + std::to_string(selected);
        run("place " + who + " " + at);
        grallow::Player* p = &(team() == 1 ? match().t1players() : match().t2players())[selected];
        const irr::core::vector3df pos = p->getPosition();
        run("place ball " + std::to_string(pos.X) + " 0 " + std::to_string(pos.Z + (team() == 1 ? 30 : -30)));
        play(2);
    }

    grallow::GamePads pads;
};

} // namespace

TEST_P(PadMatch, APadTakesItsTeamPlaysItAndGivesItBack) {
    run("rules designed");
    run("dt 16");
    // The team kicks off, so that nobody of the other holds the ball.
    run(std::string("kickoff t") + std::to_string(team()));
    run("set goalguard false");
    grallow::Match& m = match();
    grallow::cpu::CpuController computer(m, team(), 7, grallow::cpu::settingsOf(grallow::cpu::Level::normal));
    auto controller = std::make_unique<grallow::PadController>(pads, 1, computer);
    const grallow::PadController& onPad = *controller;
    sim.playTeam(team(), std::move(controller));
    play(60);
    EXPECT_FALSE(onPad.padPlaying());

    // Plugged in: within a second the pad plays the team.
    auto pad = std::make_unique<VirtualPad>("Grallow Test Pad");
    ASSERT_TRUE(pad->isGameController()) << SDL_GetError();
    play(62);
    EXPECT_TRUE(onPad.padPlaying());

    // It runs: the stick up moves the selected player up.
    giveBall(team() == 1 ? "0 0 0" : "0 0 180");
    const grallow::MatchState& s = state();
    const int selected = team() == 1 ? s.selectedplayer() : s.selectedplayer2();
    grallow::Player* runner = &(team() == 1 ? m.t1players() : m.t2players())[selected];
    const float before = runner->getPosition().X;
    pad->stick(0, -32767);
    play(30);
    pad->stick(0, 0);
    EXPECT_GT(runner->getPosition().X, before + 50);

    // It passes on A and shoots on B.
    giveBall(team() == 1 ? "0 0 0" : "0 0 180");
    pad->tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(play(5, grallow::MatchEvent::Kind::pass), 1);
    giveBall(team() == 1 ? "0 800 0" : "0 -800 180");
    pad->tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(play(5, grallow::MatchEvent::Kind::shot), 1);

    // Unplugged: the computer (or the keyboard) has the team again; plugged
    // again, the pad.
    pad.reset();
    play(10);
    EXPECT_FALSE(onPad.padPlaying());
    pad = std::make_unique<VirtualPad>("Grallow Test Pad");
    play(62);
    EXPECT_TRUE(onPad.padPlaying());
}

INSTANTIATE_TEST_SUITE_P(Teams, PadMatch, ::testing::Values(1, 2));
