/*
 * Small steps shared by the restarts, each keeping two or more copies of one fact in step: player
 * and label, angle and node, ball and its working copy.
 */
#include "rules/Referee.h"

#include "media/MediaPath.h"
#include "sound/SoundEngine.h"

namespace grallow {

using namespace irr;

LastTouch lastTouch(Match& m) {
    const MatchState& s = m.state;
    return {m.scene.t1players[s.selectedplayer]->hasball || s.pressedby == 1,
            m.scene.t2players[s.selectedplayer2]->hasball || s.pressedby == 2};
}

void placePlayer(const Side& side, int index, const core::vector3df& at) {
    side.players[index]->setPosition(at);
    side.labels[index]->setPosition(core::vector3df(at.X, 120, at.Z));
}

void face(Player* p, int angle) {
    p->facingangle = angle;
    p->setRotation(core::vector3df(0, f32(angle), 0));
}

void whistle() { sound::playAndForget(engine, mediaFile("duduk.wav").c_str()); }

void putBall(Match& m, const core::vector3df& at) {
    m.state.ballPosition = at;
    m.ball.position = at;
    m.ball.land();
    // Without this the next judged path would run from the ball's old place to the restart spot.
    m.ballPathStart = at;
}

} // namespace grallow
