#include "control/DirectionControl.h"

#include <cmath>
#include <optional>

#include "control/ControlPad.h"
#include "match/Side.h"
#include "pitch/Movement.h"

namespace grallow {

using namespace irr;

namespace {

constexpr double pi = 3.14159265;

// The stick's analogue form of the same re-mappings, written back into the
// frame's stick values.
void remapStick(f32& vertical, f32& horizontal, const MatchState& s) {
    if (s.upthrowinguard || s.upleftcorner || s.uprightcorner) {
        vertical = -vertical;
        horizontal = -horizontal;
    }
    if (s.leftout) {
        const f32 v = vertical;
        vertical = -horizontal;
        horizontal = v;
    }
    if (s.rightout) {
        const f32 v = vertical;
        vertical = horizontal;
        horizontal = -v;
    }
}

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
        Player* p = side.players[side.selected];
        step(side.nodePosition, *direction, s.frameDeltaTime, *m.scene.stat);
        p->setAnimationSpeed(30);
        p->facingangle = turnToward(*direction, p->facingangle, s.frameDeltaTime);
        p->setRotation(core::vector3df(0, f32(p->facingangle), 0));
        if (p->hasball) {
            const double a = p->facingangle * pi / 180;
            s.ballPosition.X = f32(side.nodePosition.X + 30 * std::sin(a));
            s.ballPosition.Z = f32(side.nodePosition.Z + 30 * std::cos(a));
        }
        // The node still stands where the frame began: the label trails by a frame.
        const core::vector3df at = p->getPosition();
        side.labels[side.selected]->setPosition(core::vector3df(at.X, 120, at.Z));
    }
    side.passtime = 0;
}

bool suspended(const MatchState& s, const Side& side) { return s.goalguard || side.passtime >= s.now; }

} // namespace

void checkDirectionTeam1(Match& m) {
    Side side = team1(m);
    if (suspended(m.state, side))
        return;
    const MyEventReceiver& r = *m.receiver;
    const Pad keys = remapKeys({r.IsKeyDown(KEY_UP), r.IsKeyDown(KEY_DOWN), r.IsKeyDown(KEY_LEFT),
                                r.IsKeyDown(KEY_RIGHT)},
                               m.state);
    runSelected(m, side, chooseDirection(keys));
}

void checkDirectionTeam2(Match& m) {
    Side side = team2(m);
    MatchState& s = m.state;
    if (suspended(s, side))
        return;
    remapStick(s.moveVertical, s.moveHorizontal, s);
    const Pad stick = {s.moveVertical > DEAD_ZONE, s.moveVertical < -DEAD_ZONE, s.moveHorizontal < -DEAD_ZONE,
                       s.moveHorizontal > DEAD_ZONE};
    runSelected(m, side, chooseDirection(stick));
}

} // namespace grallow
