/*
 * Turns the program's arguments into a CommandLine, and holds the texts about options and keys.
 * Plain switches and --host are handled in the parse loop itself; the other options sit in a table
 * that pairs a name with a reader, which checks the value and writes it into the result. Parsing
 * goes left to right, so a repeated option overwrites its earlier value, and stops at the first
 * argument it can't take, with one line in `error`. What came before that argument stays set, so a
 * caller must look at `error` before using the rest.
 */
#include "shell/CommandLine.h"

#include <string_view>

#include "pitch/GroundCatalogue.h"
#include "shell/ShownText.h"

namespace grallow {

namespace {

// Reads an option's value into `line`; false for a value it does not take.
using ValueReader = bool (*)(std::string_view value, CommandLine& line);

// One row of the option table. `takes` completes two messages, "NAME needs ..." when the value is
// absent and "NAME takes ..., not ..." when the reader refuses it, so it has to read well after
// both verbs.
struct ValueOption {
    std::string_view name;
    std::string_view takes;  // what the message says it takes
    ValueReader read;
};

// `automatic` is not among the accepted words: it stays in force only when the option isn't given.
bool readTeam2(std::string_view name, CommandLine& line) {
    if (name == "cpu") line.team2 = Team2Choice::cpu;
    else if (name == "joystick") line.team2 = Team2Choice::joystick;
    else if (name == "keyboard") line.team2 = Team2Choice::keyboard;
    else if (name == "pad") line.team2 = Team2Choice::pad;
    else if (name == "none") line.team2 = Team2Choice::none;
    else return false;
    return true;
}

bool readTeam1(std::string_view name, CommandLine& line) {
    if (name != "cpu" && name != "pad" && name != "keyboard")
        return false;
    // Both flags are set on each accepted word, so the last --team1 wins whole: "--team1 cpu
    // --team1 pad" leaves only the pad flag true, and "keyboard" clears both.
    line.team1Computer = name == "cpu";
    line.team1Pad = name == "pad";
    return true;
}

// The four stadiums by number, the street ground by name.
bool readGround(std::string_view name, CommandLine& line) {
    // The length is tested before name[0] is read, so an empty name is never indexed and "12" is
    // refused instead of passing as 1.
    if (name == "street") line.ground = streetGround;
    else if (name.size() == 1 && name[0] >= '1' && name[0] <= '4') line.ground = unsigned(name[0] - '0');
    else return false;
    return true;
}

// An empty path, as in "--frame-log=", is refused, since an empty `frameLog` stands for no log at
// all.
bool readFrameLog(std::string_view path, CommandLine& line) {
    line.frameLog = path;
    return !path.empty();
}

// A whole decimal number up to `most`, without sign or spaces.
std::optional<unsigned> wholeNumber(std::string_view text, unsigned long most) {
    // Ten digits are enough for 4294967295, the largest limit asked for here, and the cap keeps
    // the loop short on a long run of digits. Leading zeros count towards it: "0000000007" is 7,
    // but with one more zero it is refused.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    unsigned long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + unsigned(c - '0');
    }
    if (n > most)
        return std::nullopt;
    return unsigned(n);
}

// The optional itself carries the answer: a refused number leaves `seed` empty, while 0 is a seed
// like the others and distinct from none given.
bool readSeed(std::string_view text, CommandLine& line) {
    line.seed = wholeNumber(text, 4294967295ul);
    return line.seed.has_value();
}

bool readMaxFps(std::string_view text, CommandLine& line) {
    const std::optional<unsigned> fps = wholeNumber(text, 1000);
    // 0 is a valid value here (no limit), so success is judged by the optional and not by the
    // number: "0" and "abc" both store 0, but only "0" returns true.
    line.maxFps = fps.value_or(0);
    return fps.has_value();
}

bool readRules(std::string_view name, CommandLine& line) {
    if (name == "full") line.rules = Rules::full;
    else if (name == "designed") line.rules = Rules::designed;
    else return false;
    return true;
}

// levelNamed() decides which names count; the words in the option table and in helpText() are
// separate copies, so a new level has to be added to those as well.
bool readDifficulty(std::string_view name, CommandLine& line) {
    line.difficulty = cpu::levelNamed(name);
    return line.difficulty.has_value();
}

bool readSpeed(std::string_view text, CommandLine& line) {
    const std::optional<unsigned> speed = wholeNumber(text, 20);
    // wholeNumber() has only an upper limit, so 0 is turned away here. `speed` is written after
    // this test, and a refused value leaves it as it was.
    if (!speed || *speed == 0)
        return false;
    line.speed = *speed;
    return true;
}

bool readReplay(std::string_view file, CommandLine& line) {
    line.replay = std::string(file);
    return !file.empty();
}

bool readGoalReplays(std::string_view word, CommandLine& line) {
    if (word == "on") line.goalReplays = true;
    else if (word == "off") line.goalReplays = false;
    else return false;
    return true;
}

bool readRenderScale(std::string_view word, CommandLine& line) {
    line.renderScale = renderScaleNamed(word);
    return line.renderScale.has_value();
}

// Checks only the length, 1 to 260 characters. Host and port stay together in one string and are
// not taken apart here.
bool readJoin(std::string_view address, CommandLine& line) {
    line.join = std::string(address);
    return !address.empty() && address.size() <= 260;
}

// A port: 1 to 65535.
std::optional<unsigned> portOf(std::string_view word) {
    // Five digits reach at most 99999, so `v` cannot overflow. The range is tested at the end,
    // where "0" and "70000" both fail.
    if (word.empty() || word.size() > 5)
        return std::nullopt;
    unsigned v = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    return v >= 1 && v <= 65535 ? std::optional(v) : std::nullopt;
}

bool readLength(std::string_view name, CommandLine& line) {
    line.length = lengthNamed(name);
    return line.length.has_value();
}

// The order of the rows decides nothing, since a name matches only whole or followed by '='. A new
// option needs a reader and a row here; helpText() is written by hand and has to be kept in step.
constexpr ValueOption valueOptions[] = {
    {"--team2", "cpu, pad, joystick, keyboard or none", readTeam2},
    {"--team1", "cpu, pad or keyboard", readTeam1},
    {"--ground", "1, 2, 3, 4 or street", readGround},
    {"--frame-log", "a file name", readFrameLog},
    {"--seed", "a whole number from 0 to 4294967295", readSeed},
    {"--max-fps", "a whole number from 0 (no limit) to 1000", readMaxFps},
    {"--rules", "full or designed", readRules},
    {"--difficulty", "easy, normal or hard", readDifficulty},
    {"--length", "endless, 3, 5 or 10", readLength},
    {"--speed", "a whole number from 1 to 20", readSpeed},
    {"--replay", "a replay file", readReplay},
    {"--goal-replays", "on or off", readGoalReplays},
    {"--render-scale", "auto or a share of the window from 0.5 to 1", readRenderScale},
    {"--join", "HOST or HOST:PORT", readJoin},
};

// Used when --host comes without a port; helpText() spells out the same number.
constexpr unsigned defaultNetPort = 29460;

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Only the wish is recorded and parsing goes on, so a bad argument further along still
        // sets `error` beside `help`.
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
        // --host takes a port if one follows, else the game's own.
        if (arg == "--host" || arg.starts_with("--host=")) {
            const bool inline_ = arg.starts_with("--host=");
            // The next word is only looked at here: "--host 5000" finds a port, while "--host
            // --fullscreen" finds none, falls back to 29460 and leaves --fullscreen for the next
            // round. After the last argument the word is empty, which portOf() refuses.
            const std::string_view word = inline_ ? arg.substr(7) : i + 1 < argc ? std::string_view(argv[i + 1]) : "";
            const std::optional<unsigned> port = portOf(word);
            // After '=' the word can only be meant as the port, so a bad one is an error. After a
            // space it may be another option: "--host 70000" takes the default port and then stops
            // at 70000 as an unknown option.
            if (inline_ && !port) {
                line.error = "--host takes a port from 1 to 65535, not '" + shownText(word) + "'";
                return line;
            }
            // A port taken from the next argument is used up; without this step the loop would
            // meet it again as an unknown option.
            if (port && !inline_)
                ++i;
            line.host = port.value_or(defaultNetPort);
            continue;
        }
        const ValueOption* option = nullptr;
        std::string_view value;
        for (const ValueOption& o : valueOptions) {
            if (arg == o.name) {
                // The next argument is the value whatever it looks like: "--seed --help" hands
                // "--help" to readSeed(), which refuses it. This test keeps the ++i below from
                // going past the last argument.
                if (i + 1 == argc) {
                    line.error = std::string(o.name) + " needs " + std::string(o.takes);
                    return line;
                }
                option = &o;
                value = argv[++i];
            } else if (arg.starts_with(o.name) && arg.size() > o.name.size() && arg[o.name.size()] == '=') {
                // The value may be empty here: "--seed=" passes "" on, and the reader refuses it.
                option = &o;
                value = arg.substr(o.name.size() + 1);
            }
            if (option)
                break;
        }
        if (!option) {
            line.error = "unknown option '" + shownText(arg) + "' (try --help)";
            return line;
        }
        if (!option->read(value, line)) {
            line.error = std::string(option->name) + " takes " + std::string(option->takes) + ", not '" +
                         shownText(value) + "'";
            return line;
        }
    }
    return line;
}

// The defaults named in this text, such as 60 frames a second and speed 1, are set in
// CommandLine's fields, so a change there has to be repeated here.
const char* helpText() {
    return "Usage: grallow [--team2 cpu|pad|joystick|keyboard|none] [--team1 cpu|pad|keyboard]\n"
           "               [--ground 1|2|3|4|street] [--fullscreen] [--frame-log FILE]\n"
           "               [--seed N] [--max-fps N] [--rules full|designed]\n"
           "               [--difficulty easy|normal|hard] [--length endless|3|5|10]\n"
           "               [--speed N] [--goal-replays on|off] [--render-scale auto|S]\n"
           "       grallow --replay FILE\n"
           "       grallow --host [PORT] | --join HOST[:PORT]  [options above]\n"
           "       grallow --help | --version\n"
           "\n"
           "A 3D football game: eleven a side in a stadium (Exhibition) or three a\n"
           "side on the street (For Fun).  Team 1 (Blue) plays on the keyboard; team 2\n"
           "(Red) on joystick 0, or the computer plays it when no joystick is there.\n"
           "The menus' choices are kept in $XDG_CONFIG_HOME/grallow/settings.ini\n"
           "(~/.config/grallow/settings.ini); an option here overrides them for one run.\n"
           "\n"
           "Options:\n"
           "  --team2 cpu|pad|joystick|keyboard|none  who plays team 2: the computer,\n"
           "                             a game pad (the computer while none is there),\n"
           "                             joystick 0, a second person on the same keyboard,\n"
           "                             or nobody but joystick 0 if it is there; without\n"
           "                             it, the first game pad, else joystick 0, else the\n"
           "                             computer (a pad plugged in later takes over)\n"
           "  --team1 cpu|pad|keyboard   the computer plays team 1 too (watch a match), or\n"
           "                             team 1 plays on the first game pad (the keyboard\n"
           "                             while none is there) and team 2 on the second\n"
           "  --ground 1|2|3|4|street    skip the menus: play on stadium 1-4 or the street\n"
           "  --fullscreen               open the 1280 x 768 mode full screen\n"
           "  --frame-log FILE           write start-up and match-start times, every\n"
           "                             frame's length (microseconds) and every goal,\n"
           "                             restart and kick-off with its tick to FILE,\n"
           "                             and a hash of the match's state once a second\n"
           "  --seed N                   the computer players' dice: the same seed plays\n"
           "                             the same match (default: from the clock)\n"
           "  --max-fps N                draw at most N frames a second (default 60;\n"
           "                             0 draws as fast as the machine can)\n"
           "  --rules full|designed      full (the default): keepers save, tackles take\n"
           "                             a moment and cost; designed: the match as first\n"
           "                             made\n"
           "  --difficulty easy|normal|hard  how well the computer plays (default normal)\n"
           "  --length endless|3|5|10    minutes of game time in each half (default 5);\n"
           "                             endless: the clock runs until you quit\n"
           "  --speed N                  play N times as fast as real time (1 to 20;\n"
           "                             default 1): to watch the computer's matches\n"
           "  --goal-replays on|off      show each goal again after it is scored (on)\n"
           "  --render-scale auto|S      draw the match's 3D scene at S (0.5 to 1) of the\n"
           "                             window's size, scaled up, texts kept sharp; auto\n"
           "                             (the default): on a software renderer, the\n"
           "                             largest share that keeps up with --max-fps\n"
           "  --replay FILE              watch a replay (every match is kept in\n"
           "                             $XDG_DATA_HOME/grallow/replays, the newest 50):\n"
           "                             Space pause, F fast, S slow, N next goal,\n"
           "                             B back 10 s, 0 camera, Esc leave\n"
           "  --host [PORT]              host a network match on the UDP port (29460)\n"
           "                             and wait for a player; you play Blue\n"
           "  --join HOST[:PORT]         join the match hosted there; you play Red\n"
           "                             (--team1 cpu on the host, --team2 cpu on the\n"
           "                             joiner: the computer plays that side)\n"
           "  --help                     print this and exit\n"
           "  --version                  print the version and exit\n"
           "\n"
           "Game pads (any, plugged in at any time): left stick or d-pad run, A is S,\n"
           "X is A, B is D; in the menus the d-pad moves, A presses, B goes back.\n"
           "Controls (team 1 / team 2):\n"
           "  arrow keys / stick         run\n"
           "  S / button 2               ground pass, change player, kick-off\n"
           "  A / button 3               lofted pass, tackle, throw-in, goal kick, corner\n"
           "  D / button 1               long kick: shot or clearance\n"
           "  0                          switch the camera view\n"
           "  Escape                     pause menu (and Back in the menus)\n"
           "  F12                        quit\n"
           "Two on one keyboard (--team2 keyboard): team 2 runs on W, A, S, D and acts\n"
           "on F, G, H (as S, A, D above); team 1 runs on the arrows and acts on J, K, L.\n";
}

// Built from the bindings passed in, so it follows the player's changes where helpText() is fixed.
// A pad button without a name shows as "?".
std::string keysInForce(const Bindings& keys) {
    const auto pad = [&](SDL_GameControllerButton b) { return padButtonName(b).value_or("?"); };
    return "Keys in force (changed on the Controls screen, kept in the settings):\n"
           "  team 1 alone:             " + describe(keys.solo) + "\n"
           "  two on one keyboard:      team 1 " + describe(keys.shared1) + "\n"
           "                            team 2 " + describe(keys.shared2) + "\n"
           "  game pads:                S " + pad(keys.pad.s) + ", A " + pad(keys.pad.a) + ", D " + pad(keys.pad.d) +
           " (stick or d-pad run)\n";
}

} // namespace grallow
