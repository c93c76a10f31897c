#pragma once
// The computer at a team's controls.  Each tick it looks at the match as a
// person looks at the screen and gives the command a person would give that
// team: the four directions and the S, A and D buttons.  It never changes
// the match itself, so every rule holds for it as for a person.
#include <irrlicht.h>

#include <cstdint>
#include <optional>

#include "cpu/BallWatch.h"
#include "cpu/CpuSettings.h"
#include "input/TeamController.h"
#include "pitch/Movement.h"
#include "cpu/Random.h"
#include "match/Side.h"

namespace grallow::cpu {

class CpuPlayer {
public:
    CpuPlayer(int team, std::uint64_t seed, CpuSettings settings = {});

    // The command for the tick about to run at match time `now`.
    TeamCommand think(const Match& m, irr::u32 now);

    int team() const { return team_; }

private:
    enum class Button { none, s, a, d };

    Button ownRestart(const Match& m, const Side& side);
    Button openPlayButton(const Match& m, const Side& side, irr::u32 now);
    // Whether its holder has made no progress toward the goal for too long.
    bool stuck(const Match& m, const Side& side, irr::u32 now);
    std::optional<Direction> runDirection(const Match& m, const Side& side);
    bool answer(Button wanted, irr::u32 now, TeamCommand& in);
    void press(Button button, TeamCommand& in);

    int team_;
    CpuSettings settings_;
    Random random_;

    // A button is held for one tick and then let go for at least one, so
    // that every press counts as one.
    bool pressedLastTick_ = false;
    // The restart being waited on, and when its pause ends.
    std::optional<irr::u32> restartAt_;
    Button restartButton_ = Button::none;
    // The button the situation asks for, and since when it has.
    Button wanted_ = Button::none;
    irr::u32 wantedSince_ = 0;
    // Where to run, looked at again every steerMs.
    std::optional<Direction> running_;
    irr::u32 nextSteer_ = 0;
    // Its misjudgement of its own facing when shooting, drawn anew each second.
    double aimError_ = 0;
    // Where across the goal it aims its next shot: +1 up, -1 down, 0 the middle.
    int across_ = 0;
    irr::u32 nextAim_ = 0;
    // Whether it goes for tackles and plays passes this second, drawn from
    // dice of their own so that the level changes nothing else it draws.
    Random moods_;
    bool tackling_ = true, passing_ = true, careful_ = true;
    irr::u32 nextMood_ = 0;
    // The closest its holder has come to the goal, and since when: a holder
    // who has not come closer for a while is stuck and plays the ball on.
    double bestToGoal_ = 0;
    irr::u32 progressSince_ = 0;
    bool stuck_ = false;
    // Its own kick is on its way: no changing player to chase it.
    irr::u32 ownKickUntil_ = 0;
    // The ball as last seen, to judge where it is going.
    grallow::cpu::BallWatch ball_;
};

// The computer as a team's controller: it thinks once per tick, on the
// match as the last tick left it.
class CpuController : public TeamController {
public:
    // Its level also sets how its side's keeper plays.
    CpuController(Match& m, int team, std::uint64_t seed, CpuSettings settings = {})
        : match_(m), player_(team, seed, settings) {
        m.state.teams[team - 1].keeper.rushWithin = settings.keeperRushWithin;
    }
    // The tick about to run is one tick past the last (`then` is set
    // before the first tick too).
    TeamCommand command() override { return player_.think(match_, match_.state.then + tickMs); }
    int team() const { return player_.team(); }

private:
    const Match& match_;
    CpuPlayer player_;
};

} // namespace grallow::cpu
