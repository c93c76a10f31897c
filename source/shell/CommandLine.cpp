#include "shell/CommandLine.h"

#include <string_view>

namespace grallow {

namespace {

bool team2ByName(std::string_view name, Team2Choice& choice) {
    if (name == "cpu") choice = Team2Choice::cpu;
    else if (name == "joystick") choice = Team2Choice::joystick;
    else if (name == "none") choice = Team2Choice::none;
    else return false;
    return true;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--team2") {
            if (i + 1 == argc) {
                line.error = "--team2 needs cpu, joystick or none";
                return line;
            }
            value = argv[++i];
        } else if (arg.starts_with("--team2=")) {
            value = arg.substr(8);
        } else {
            line.error = "unknown option '" + std::string(arg) + "' (the game takes --team2 cpu|joystick|none)";
            return line;
        }
        if (!team2ByName(value, line.team2)) {
            line.error = "--team2 takes cpu, joystick or none, not '" + std::string(value) + "'";
            return line;
        }
    }
    return line;
}

} // namespace grallow
