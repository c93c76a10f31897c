#include "control/DirectionControl.h"

#include <cmath>
#include <optional>

#include "control/ControlPad.h"
#include "control/RulesBook.h"
#include "match/Side.h"
#include "pitch/Movement.h"

namespace grallow {

using namespace irr;

namespace {

constexpr double pi = 3.14159265;

// Selected players run at MOVEMENT_SPEED whatever their own speed, and are
// not held inside the lines, only on the ground's floor.
void step(core::vector3df& at, Direction d, f32 frameDeltaTime, const Stadium& ground) {
    const f32 straight = MOVEMENT_SPEED * frameDeltaTime;
    const double diagonal = MOVEMENT_SPEED * frameDeltaTime * 0.7;
    switch (d) {
    case Direction::up: at.X += straight; break;
    case Direction::down: at.X -= straight; break;
    case Direction::left: at.Z += straight; break;
    case Direction::right: at.Z -= straight; break;
    case Direction::upleft: at.X = f32(at.X + diagonal); at.Z = f32(at.Z + diagonal); break;
    case Direction::upright: at.X = f32(at.X + diagonal); at.Z = f32(at.Z - diagonal); break;
    case Direction::downleft: at.X = f32(at.X - diagonal); at.Z = f32(at.Z + diagonal); break;
    case Direction::downright: at.X = f32(at.X - diagonal); at.Z = f32(at.Z - diagonal); break;
    }
    ground.keepOnFloor(at);
}

void runSelected(Match& m, Side side, std::optional<Direction> direction) {
    MatchState& s = m.state;
    if (direction) {
        Player* p = &side.players[side.selected];
        step(side.nodePosition, *direction, s.frameDeltaTime, m.stat);
        p->setAnimationSpeed(30);
        p->facingangle = turnToward(*direction, p->facingangle, s.frameDeltaTime, {rulesBook(m.rules).evenTurns, side.attackAngle});
        p->setRotation(core::vector3df(0, f32(p->facingangle), 0));
        if (p->hasball) {
            const double a = p->facingangle * pi / 180;
            s.ballPosition.X = f32(side.nodePosition.X + 30 * std::sin(a));
            s.ballPosition.Z = f32(side.nodePosition.Z + 30 * std::cos(a));
        }
        // The player still stands where the tick began: the label trails by a tick.
        const core::vector3df at = p->getPosition();
        side.labels[side.selected].setPosition(core::vector3df(at.X, 120, at.Z));
    }
    side.passtime = 0;
}

// Both teams' selected players run on their command's four directions,
// turned with the camera during restarts; they rest during a kick-off and
// while a ground pass rolls to them.
void checkDirection(Match& m, Side side) {
    if (m.state.goalguard || side.passtime >= m.state.now)
        return;
    runSelected(m, side, chooseDirection(remapKeys(side.command.run, m.state)));
}

} // namespace

void checkDirectionTeam1(Match& m) { checkDirection(m, team1(m)); }
void checkDirectionTeam2(Match& m) { checkDirection(m, team2(m)); }

} // namespace grallow
