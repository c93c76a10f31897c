#pragma once
// The game's command line.
#include <optional>
#include <string>

#include "cpu/CpuSettings.h"
#include "match/MatchLength.h"
#include "match/Rules.h"
#include "settings/Bindings.h"
#include "settings/RenderScale.h"
#include "shell/Team2Control.h"

namespace grallow {

struct CommandLine {
    Team2Choice team2 = Team2Choice::automatic;
    bool team1Computer = false;     // --team1 cpu: the computer plays Blue too
    bool team1Pad = false;          // --team1 pad: Blue plays on the first game pad
    std::optional<unsigned> ground;  // --ground: start this ground's match, no menus
    std::string frameLog;           // --frame-log: where start-up and frame times go
    std::optional<unsigned> seed;   // --seed: the computer players' dice (else the clock's)
    unsigned maxFps = 60;           // --max-fps: frames drawn a second at most; 0 for no limit
    std::optional<Rules> rules;     // --rules: overrides the menus' choice
    std::optional<cpu::Level> difficulty;  // --difficulty: overrides the menus' choice
    std::optional<MatchLength> length;     // --length: overrides the menus' choice
    unsigned speed = 1;             // --speed: game time runs this many times as fast as real time
    std::string replay;             // --replay: watch this replay file, then the menus
    std::optional<bool> goalReplays;  // --goal-replays: overrides the settings' choice
    std::optional<RenderScaleChoice> renderScale;  // --render-scale: overrides the settings' choice
    std::optional<unsigned> host;   // --host [PORT]: wait for a player on the network
    std::string join;               // --join HOST[:PORT]: play the game hosted there
    bool fullscreen = false;
    bool help = false;     // print helpText() and stop
    bool version = false;  // print the version and stop
    std::string error;     // empty when every argument was understood
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help prints: the options and the controls.
const char* helpText();

// The keys and pad buttons in force, as --help prints them after helpText().
std::string keysInForce(const Bindings& keys);

} // namespace grallow
