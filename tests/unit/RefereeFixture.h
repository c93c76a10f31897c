#pragma once
// A match in open play on 16 ms frames (one tick each), and the restart the
// referee gave.
#include "SimFixture.h"
#include "sound/RecordingSoundEngine.h"

namespace test {

// The restart now pending (or the goal scored), by name.
inline std::string decisionOf(const grallow::MatchState& s) {
    if (s.t1scored()) return "goal team 1";
    if (s.t2scored()) return "goal team 2";
    if (s.leftout()) return "leftout";
    if (s.rightout()) return "rightout";
    if (s.upleftcorner()) return "upleftcorner";
    if (s.downleftcorner()) return "downleftcorner";
    if (s.uprightcorner()) return "uprightcorner";
    if (s.downrightcorner()) return "downrightcorner";
    const std::string who = s.t1throwinguard() ? " team 1" : s.t2throwinguard() ? " team 2" : " nobody";
    if (s.upthrowinguard) return "up throw-in" + who;
    if (s.downthrowinguard) return "down throw-in" + who;
    return "play on";
}

// How many restarts wait at once: the kick-off, each goal kick, the corners
// of each end, and the throw-in (its side and team flags together).
inline int pendingRestarts(const grallow::MatchState& s) {
    return s.goalguard + s.leftout() + s.rightout() + (s.upleftcorner() || s.downleftcorner()) +
           (s.uprightcorner() || s.downrightcorner()) +
           (s.upthrowinguard || s.downthrowinguard || s.t1throwinguard() || s.t2throwinguard());
}

// What the referee decides, in a fresh match on ground 1, for a ball put at
// (x, y, z) last played by `pressedby`.
inline std::string decide(irr::f32 x, irr::f32 y, irr::f32 z, int pressedby) {
    std::ostringstream out;
    sim::Simulator fresh(out);
    for (const std::string& line :
         {std::string("dt 16"), std::string("set goalguard false"), "set pressedby " + std::to_string(pressedby),
          "place ball " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z),
          std::string("frames 1")})
        fresh.execute(words(line));
    return decisionOf(fresh.match().state);
}

class RefereeTest : public SimTest {
protected:
    void start(const std::string& mode = "classic", const std::string& ground = "1") {
        run("mode " + mode);
        run("ground " + ground);
        run("dt 16");
        run("set goalguard false");
        recorder()->takeStarted();
    }
    sound::RecordingSoundEngine* recorder() { return &sim.sounds(); }
    std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const sound::PlayCall& c : recorder()->takeStarted())
            files.push_back(c.file.substr(c.file.rfind('/') + 1));
        return files;
    }
    // Puts the ball at (x, y, z) last played by `pressedby` and runs a tick.
    void ballOut(irr::f32 x, irr::f32 y, irr::f32 z, int pressedby) {
        run("set pressedby " + std::to_string(pressedby));
        run("place ball " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
        run("frames 1");
    }
    std::string decision() { return decisionOf(state()); }
    grallow::Player* t1(int i) { return &sim.match().t1players()[i]; }
    grallow::Player* t2(int i) { return &sim.match().t2players()[i]; }
};

} // namespace test
