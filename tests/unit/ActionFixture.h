#pragma once
// Both squads parked far from play, a recorder for the kick sounds, and
// presses that the next tick sees released.  A frame is one tick (16 ms).
#include "SimFixture.h"
#include "sound/RecordingSoundEngine.h"

namespace test {

class ActionTest : public SimTest {
protected:
    void SetUp() override {
        run("dt 16");
        for (int i = 0; i < sim.match().pn; ++i) {
            run("place t1 " + std::to_string(i) + " " + std::to_string(-3000 + 100 * i) + " 3000");
            run("place t2 " + std::to_string(i) + " " + std::to_string(3000 - 100 * i) + " 3000");
        }
        run("set goalguard false");
        recorder()->takeStarted();
    }
    sound::RecordingSoundEngine* recorder() { return &sim.sounds(); }
    // Team 1's key (KEY_KEY_A ...) pressed for one tick, released the next.
    void press(const std::string& key) {
        run("key " + key + " down");
        run("frames 1");
        run("key " + key + " up");
        run("frames 1");
    }
    void pressButton(int button) {
        run("joy button " + std::to_string(button) + " down");
        run("frames 1");
        run("joy button " + std::to_string(button) + " up");
        run("frames 1");
    }
    int kicks() {
        int n = 0;
        for (const sound::PlayCall& c : recorder()->takeStarted())
            n += c.file == "../../media/dekme.wav";
        return n;
    }
    // Ticks until the ball's flight has run its course (at most `limit`),
    // noting the highest point it passed.
    int flightTicks(irr::f32& highest, int limit = 400) {
        int ticks = 0;
        highest = 0;
        auto flying = [&] { return ball().flying && !ball().flight.finishedAt(sim.match().state.now); };
        while (flying() && ticks < limit) {
            run("ticks 1");
            highest = std::max(highest, ball().position.Y);
            ++ticks;
        }
        return ticks;
    }
    grallow::Player* t1(int i) { return &sim.match().t1players()[i]; }
    grallow::Player* t2(int i) { return &sim.match().t2players()[i]; }
    grallow::Ball& ball() { return sim.match().ball; }
    // Gives team 1's player i the ball at (x, z), selected and facing `angle`.
    void giveBall1(int i, irr::f32 x, irr::f32 z, int angle) {
        run("set selectedplayer " + std::to_string(i));
        run("place t1 " + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(z) + " " +
            std::to_string(angle));
        run("place ball " + std::to_string(x) + " 0 " + std::to_string(z));
        run("frames 1");
        recorder()->takeStarted();
    }
};

} // namespace test
