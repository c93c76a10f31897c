#pragma once
// A reference person at a team's controls, to measure the game against: a
// plain strategy, played through the keys a person has, on the match as he
// saw it his reaction time ago.  Like the computer, he only reads the match.
#include <irrlicht.h>

#include <optional>
#include <string>

#include "ReactionDelay.h"
#include "cpu/BallWatch.h"
#include "input/TeamController.h"
#include "match/Match.h"
#include "pitch/Movement.h"

namespace sim {

enum class Strategy {
    runAndShoot,      // dribble into the box and shoot away from the keeper; chase,
                      // switch, tackle from the front or side
    passWhenPressed,  // the same, but pass with S when an opponent comes close
    tackleSpam,       // the same, but mash A about six times a second near the holder
    restartsOnly,     // take his own restarts, stand otherwise
    shootOnSight,     // run-and-shoot, but shoot from as far as the ball would reach the goal
    shootAtKeeper,    // run-and-shoot, but shoot at the middle of the goal, where the keeper is
    holdOneKey,       // take his own restarts, and otherwise hold the way to the goal
};

// "run-and-shoot", "pass-when-pressed", "tackle-spam", "restarts-only",
// "shoot-on-sight", "shoot-at-keeper", "hold-one-key".
std::optional<Strategy> strategyNamed(const std::string& name);

// He decides each tick on the match as it stands, and the decision reaches
// the keys his reaction time later: he plays the match as he saw it then.
class ReferencePlayer : public grallow::TeamController {
public:
    ReferencePlayer(const grallow::Match& m, int team, Strategy strategy, irr::u32 reactionMs);

    grallow::TeamCommand command() override;
    void forgetPresses() override { delay_.forgetPresses(); }

private:
    enum class Button { none, s, a, d };

    // What he would do on the match as it stands at `now`.
    grallow::TeamCommand decide(irr::u32 now);
    Button withBall(irr::u32 now);
    Button withoutBall(irr::u32 now);
    // The ball's speed on the ground, from where he saw it last.
    void press(Button button, irr::u32 now, grallow::TeamCommand& in);

    const grallow::Match& match_;
    int team_;
    Strategy strategy_;
    irr::u32 reactionMs_;
    ReactionDelay delay_;

    // A press is held for one tick and let go for at least one.
    bool pressedLastTick_ = false;
    // He knows what he pressed: he waits to see it act before pressing again.
    irr::u32 quietUntil_ = 0;
    irr::u32 nextSwitch_ = 0;
    irr::u32 nextMash_ = 0;
    bool mashing_ = false;  // this press is a mash: it does not wait to see it act
    int across_ = 0;        // where across the goal his next shot is aimed
    grallow::cpu::BallWatch ball_;
    // His hand changes the running direction every so often, not every tick.
    std::optional<grallow::Direction> running_;
    irr::u32 nextSteer_ = 0;
};

} // namespace sim
