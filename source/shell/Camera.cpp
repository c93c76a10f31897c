/*
 * Works out where the camera stands and what it looks at, from the match's state. checkCamera()
 * flips the chosen view on a key press; setCamera() builds `m.camera` afresh on each call. Its
 * first condition that holds wins, so restarts and goals override the chosen view without changing
 * it, and that view returns once they end.
 */
#include "shell/Camera.h"

namespace grallow {

using namespace irr;

void checkCamera(Match& m) {
    MatchState& s = m.state;
    if (takePress(m.cameraKey, s.pressedcam))
        s.camera = (s.camera + 1) % 2;
}

int cameralook(f32 ballZ, int leftLine, int rightLine) {
    // The look point stops halfway to either line: with leftLine 1400 a ball at Z 900 gives 700,
    // and one at 300.6 gives 300, the fraction cut off. The right side mirrors this with a
    // negative rightLine.
    const double left = leftLine * 0.5, right = rightLine * 0.5, z = ballZ;
    if (z >= 0)
        return int(z > left ? left : z);
    return int(z < right ? right : z);
}

void setCamera(Match& m) {
    const MatchState& s = m.state;
    const core::vector3df b = s.ballPosition;
    const Stadium& st = m.stat;
    core::vector3df position, target(b.X, 0, b.Z);
    if (s.upthrowinguard || s.upleftcorner() || s.uprightcorner()) {
        position = {b.X + 800, 500, b.Z};
    } else if (s.downthrowinguard || s.downleftcorner() || s.downrightcorner()) {
        position = {b.X - 800, 500, b.Z};
    } else if (s.leftout()) {
        position = {b.X + 200, 500, b.Z + 800};
    } else if (s.rightout()) {
        position = {b.X + 200, 500, b.Z - 800};
    } else if (s.t1scored() || s.t2scored()) {
        // The scorer, from the side of the goal he scored in.
        const core::vector3df p = (s.t1scored() ? m.t1players() : m.t2players())[0].getPosition();
        position = {p.X - 300, 100, p.Z + (s.t1scored() ? -200.f : 200.f)};
        target = p;
    } else if (s.camera == 0) {
        const bool street = m.mode == STREET;
        position = {f32(st.getDownLine() * (street ? 1.2 : 1.4)), street ? 800.f : 1200.f, 0};
        target = {0, 0, f32(cameralook(b.Z, st.getLeftLine(), st.getRightLine()))};
    } else {
        position = {b.X - 800, 500, b.Z};
    }
    m.camera = {position, target};
}

} // namespace grallow
