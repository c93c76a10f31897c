#pragma once
// Runs a match headless from a script of line commands: the same frame code
// as the game, on the engine's null device with a stopped timer that the
// script advances, so every run of a script gives the same output.  A script
// may also start in the menus and click its way to the match.
#include <irrlicht.h>

#include <chrono>
#include <iosfwd>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cpu/CpuPlayer.h"
#include "input/JoystickController.h"
#include "input/KeyboardController.h"
#include "input/MyEventReceiver.h"
#include "match/Match.h"
#include "net/NetMatch.h"
#include "replay/ReplayFeed.h"
#include "sound/RecordingSoundEngine.h"
#include "shell/MatchFrame.h"
#include "ui/GUIEventReceiver.h"

namespace sim {

class Simulator {
public:
    explicit Simulator(std::ostream& out);
    ~Simulator();

    // Runs a whole script.  Returns the exit code: 0 when every line ran and
    // every expectation held, or when the game was quit from a menu (the
    // lines after that are not run), 1 when an expectation failed, 2 for a
    // bad line (each failure is reported on standard error with its line number).
    int run(std::istream& script);

    // The match, built on first use (after `menu`, only by START); for tests
    // that drive the simulator directly.  Throws when the menus still show.
    grallow::ShownMatch& match();
    // True once the device was closed (Quit To Linux).
    bool closed() const { return closed_; }
    irr::IrrlichtDevice* device() const { return device_; }
    // The match's keyboard and joystick receiver.
    grallow::MyEventReceiver& receiver() { return receiver_; }
    // Every sound the game played: a damaged file is checked out before it.
    const sound::RecordingSoundEngine& sounds() const { return *sounds_; }
    sound::RecordingSoundEngine& sounds() { return *sounds_; }
    // Runs one command line; throws ScriptError for a bad one.
    void execute(const std::vector<std::string>& words);
    // Hands team 1 or 2 to `controller` as `cpu ... on` hands it to the
    // computer (a computer of other settings, say), until `cpu ... off`.
    void playTeam(int team, std::unique_ptr<grallow::TeamController> controller);

private:
    void frames(long count);
    // One drawn frame of `ms` milliseconds: the ticks it asks for, then the scene.
    void frame(irr::u32 ms);
    void runFor(long ms);
    void press(irr::EKEY_CODE key, bool down);
    void postJoystick();
    void computer(const std::vector<std::string>& words);
    // person t1|t2 STRATEGY REACTION_MS: a reference person plays that team.
    void person(const std::vector<std::string>& words);
    void releaseComputerInput(int team);
    grallow::Controls controls();
    void monkey(const std::vector<std::string>& words);
    void place(const std::vector<std::string>& words);
    void kickOff(const std::vector<std::string>& words);
    void record(const std::vector<std::string>& words);
    void replay(const std::vector<std::string>& words);
    void writeRecording();
    void checkReplay(const std::vector<grallow::TickHash>& hashes);
    // The match set up as `s` says, the script's choices with it.
    grallow::ShownMatch& matchFrom(const grallow::ReplaySetup& s);
    void net(const std::vector<std::string>& words);
    void netPlay(const std::vector<std::string>& words);
    void rematch();
    void set(const std::vector<std::string>& words);
    void expect(const std::vector<std::string>& words);
    void openMenus();
    void click(const std::vector<std::string>& words);
    void select(const std::vector<std::string>& words);
    void postGuiEvent(irr::gui::IGUIElement* caller, irr::gui::EGUI_EVENT_TYPE type);
    std::string dump();

    std::ostream& out_;
    irr::IrrlichtDevice* device_ = nullptr;
    grallow::MyEventReceiver receiver_;
    grallow::GUIEventReceiver menuReceiver_;
    bool inMenus_ = false;       // `menu` was given and START not yet clicked
    bool setUpByHand_ = false;   // `mode` or `ground` was given
    bool closed_ = false;
    sound::Sound* menuMusic_ = nullptr;
    // Every sound file is checked as in the game: a damaged one stays silent
    // and is never recorded.  `sounds_` is the recorder inside the check.
    std::unique_ptr<sound::SoundEngine> checkedSounds_;
    sound::RecordingSoundEngine* sounds_ = nullptr;
    std::unique_ptr<grallow::ShownMatch> match_;
    gamemode mode_ = CLASSIC;
    unsigned ground_ = 1;
    // Scripts play the match as first made unless they say `rules full`.
    grallow::Rules rules_ = grallow::Rules::designed;
    grallow::MatchLength length_ = grallow::MatchLength::endless;
    sound::Sound* ambience_ = nullptr;
    bool groundGiven_ = false;   // `ground` was given: it holds even in street mode
    irr::u32 dt_ = 16;
    irr::u32 now_ = 1000;
    irr::SEvent::SJoystickEvent joystick_{};
    bool expectationFailed_ = false;
    // Team 1's keyboard and team 2's joystick, as the script presses them,
    // and the computer players of team 1 and team 2 when switched on.
    grallow::KeyboardController keyboard_{receiver_};
    grallow::JoystickController pad_{receiver_};
    // Two people on one keyboard (`keys shared`): a half of it each.
    bool sharedKeys_ = false;
    grallow::KeyboardController sharedTeam1_{receiver_, grallow::sharedTeam1Keys};
    grallow::KeyboardController sharedTeam2_{receiver_, grallow::sharedTeam2Keys};
    std::unique_ptr<grallow::TeamController> computers_[2];
    // The level each team's computer plays at, kept when a new seed restarts it.
    grallow::cpu::Level levels_[2] = {grallow::cpu::defaultLevel, grallow::cpu::defaultLevel};
    // `events on`: every goal, restart and kick-off is printed as it happens.
    bool printEvents_ = false;
    std::uint64_t seed_ = 1;
    // `record FILE`: the match's commands and hashes, for FILE at the
    // script's end.
    std::unique_ptr<grallow::ReplayRecorder> recorder_;
    std::string recordTo_;
    // `replay FILE`: the replay whose commands play the teams.
    std::unique_ptr<grallow::Replay> replay_;
    std::unique_ptr<grallow::ReplayFeed> feed_;
    // A network match, and when its clock started.
    std::unique_ptr<grallow::net::NetMatch> net_;
    std::chrono::steady_clock::time_point netStart_;
    std::string netVersion_ = "sim";
    // The script's lines so far, for the replay a broken soak run prints.
    std::string history_;
};

} // namespace sim
