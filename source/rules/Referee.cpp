/*
 * Small steps the restarts share, working directly on the match's state, its players and its sound
 * queue.
 */
#include "rules/Referee.h"


namespace grallow {

using namespace irr;

LastTouch lastTouch(Match& m) {
    const MatchState& s = m.state;
    return {m.t1players()[s.selectedplayer()].hasball || s.pressedby == 1,
            m.t2players()[s.selectedplayer2()].hasball || s.pressedby == 2};
}

void placePlayer(const Side& side, int index, const core::vector3df& at) {
    side.players[index].setPosition(at);
    side.labels[index].setPosition(core::vector3df(at.X, 120, at.Z));
}

void face(Player* p, int angle) {
    p->facingangle = angle;
    p->setRotation(core::vector3df(0, f32(angle), 0));
}

void whistle(Match& m) { m.sounds.push_back(SoundCue::whistle); }

void putBall(Match& m, const core::vector3df& at) {
    m.state.ballPosition = at;
    m.ball.position = at;
    m.ball.land();
    // The path starts anew here; from the old start, the jump to the spot could be judged as a
    // ball crossing a line.
    m.ballPathStart = at;
}

} // namespace grallow
