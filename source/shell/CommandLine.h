#pragma once
// The game's command line.
#include <string>

#include "shell/Team2Control.h"

namespace grallow {

struct CommandLine {
    Team2Choice team2 = Team2Choice::automatic;
    std::string error;  // empty when every argument was understood
};

CommandLine parseCommandLine(int argc, const char* const* argv);

} // namespace grallow
