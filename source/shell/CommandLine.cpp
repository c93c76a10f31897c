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
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        if (arg == "--fullscreen") {
            line.fullscreen = true;
            continue;
        }
        if (arg == "--team2") {
            if (i + 1 == argc) {
                line.error = "--team2 needs cpu, joystick or none";
                return line;
            }
            value = argv[++i];
        } else if (arg.starts_with("--team2=")) {
            value = arg.substr(8);
        } else {
            line.error = "unknown option '" + std::string(arg) + "' (try --help)";
            return line;
        }
        if (!team2ByName(value, line.team2)) {
            line.error = "--team2 takes cpu, joystick or none, not '" + std::string(value) + "'";
            return line;
        }
    }
    return line;
}

const char* helpText() {
    return "Usage: grallow [--team2 cpu|joystick|none] [--fullscreen]\n"
           "       grallow --help | --version\n"
           "\n"
           "A 3D football game: eleven a side in a stadium (Exhibition) or three a\n"
           "side on the street (For Fun).  Team 1 (Blue) plays on the keyboard; team 2\n"
           "(Red) on joystick 0, or the computer plays it when no joystick is there.\n"
           "\n"
           "Options:\n"
           "  --team2 cpu|joystick|none  who plays team 2: the computer, joystick 0, or\n"
           "                             nobody but joystick 0 if it is there\n"
           "  --fullscreen               open the 1280 x 768 mode full screen\n"
           "  --help                     print this and exit\n"
           "  --version                  print the version and exit\n"
           "\n"
           "Controls (team 1 / team 2):\n"
           "  arrow keys / stick         run\n"
           "  S / button 2               ground pass, change player, kick-off\n"
           "  A / button 3               lofted pass, tackle, throw-in, goal kick, corner\n"
           "  D / button 1               long kick: shot or clearance\n"
           "  0                          switch the camera view\n"
           "  Escape                     pause menu\n"
           "  F12                        quit\n";
}

} // namespace grallow
