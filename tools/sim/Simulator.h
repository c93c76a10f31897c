#pragma once
// Runs a match headless from a script of line commands: the same frame code
// as the game, on the engine's null device with a stopped timer that the
// script advances, so every run of a script gives the same output.
#include <irrlicht.h>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/Match.h"
#include "shell/MyEventReceiver.h"
#include "sound/RecordingSoundEngine.h"

namespace sim {

class Simulator {
public:
    explicit Simulator(std::ostream& out);
    ~Simulator();

    // Runs a whole script.  Returns the exit code: 0 when every line ran and
    // every expectation held, 1 when an expectation failed, 2 for a bad line
    // (each failure is reported on standard error with its line number).
    int run(std::istream& script);

    // The match, built on first use; for tests that drive the simulator directly.
    grallow::Match& match();
    irr::IrrlichtDevice* device() const { return device_; }
    // Runs one command line; throws ScriptError for a bad one.
    void execute(const std::vector<std::string>& words);

private:
    void frames(long count);
    void press(irr::EKEY_CODE key, bool down);
    void postJoystick();
    void place(const std::vector<std::string>& words);
    void set(const std::vector<std::string>& words);
    void expect(const std::vector<std::string>& words);
    std::string dump();

    std::ostream& out_;
    irr::IrrlichtDevice* device_ = nullptr;
    grallow::MyEventReceiver receiver_;
    std::unique_ptr<sound::RecordingSoundEngine> sounds_;
    std::unique_ptr<grallow::Match> match_;
    gamemode mode_ = CLASSIC;
    unsigned ground_ = 1;
    irr::u32 dt_ = 16;
    irr::u32 now_ = 1000;
    irr::SEvent::SJoystickEvent joystick_{};
    bool expectationFailed_ = false;
};

} // namespace sim
