/*
 * Checks how the game's options are read, at two levels. The first tests call the parser directly
 * and compare the resulting fields, or the exact error text, which is empty on success; the
 * Team2Control test then turns a parsed choice and the presence of a joystick into who plays and
 * the line that says so. The last tests start the built program through a shell command and
 * compare its exit code and output, so they also cover the settings file and the choice of output
 * stream.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>
#include <filesystem>

#include <optional>
#include <regex>
#include <vector>

#include "ProcessRun.h"

#include "shell/CommandLine.h"

namespace {

using namespace grallow;

// Puts the program name first, as in a real argv, so the cases list only options. The vector is
// taken by value, which leaves the case tables unchanged by the insertion. No null pointer follows
// the last argument here, so the parser has to go by the count.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "grallow");
    return parseCommandLine(int(args.size()), args.data());
}

// With no option the choice stays automatic, which leaves the decision to whether a joystick is
// there. The last row shows that a value may also be joined to its option by an equals sign.
TEST(CommandLine, ChoosesWhoPlaysTeam2) {
    struct Case {
        std::vector<const char*> args;
        Team2Choice choice;
    } cases[] = {
        {{}, Team2Choice::automatic},
        {{"--team2", "cpu"}, Team2Choice::cpu},
        {{"--team2", "joystick"}, Team2Choice::joystick},
        {{"--team2", "keyboard"}, Team2Choice::keyboard},
        {{"--team2", "pad"}, Team2Choice::pad},
        {{"--team2=none"}, Team2Choice::none},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.team2, c.choice);
    }
}

// The word street selects ground 7, while the number 7 itself is refused in the table of errors
// below.
TEST(CommandLine, WatchingAGroundAndLoggingFrames) {
    struct Case {
        std::vector<const char*> args;
        bool team1Computer;
        std::optional<unsigned> ground;
        std::string frameLog;
    } cases[] = {
        {{}, false, std::nullopt, ""},
        {{"--team1", "cpu", "--ground", "3"}, true, 3u, ""},
        {{"--team1=keyboard", "--ground=street", "--frame-log", "/tmp/f.log"}, false, 7u, "/tmp/f.log"},
        {{"--ground", "1", "--frame-log=x"}, false, 1u, "x"},
        {{"--team1", "pad"}, false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.team1Computer, c.team1Computer);
        // Worked out from the arguments instead of a table column: only the last row has exactly
        // two arguments with pad as the second. The size is tested first, so the empty row is
        // never indexed.
        EXPECT_EQ(line.team1Pad, c.args.size() == 2 && std::string(c.args[1]) == "pad");
        EXPECT_EQ(line.ground, c.ground);
        EXPECT_EQ(line.frameLog, c.frameLog);
    }
}

// Rules, difficulty, length, seed and render scale stay empty when not given, so a caller can tell
// an absent option from a chosen value; speed and the frame limit have plain defaults, 1 and 60.
// The seed 4294967295 is the largest that fits 32 bits, and one more is refused below.
TEST(CommandLine, SeedAndFrameLimit) {
    const CommandLine plain = parse({});
    EXPECT_EQ(plain.seed, std::nullopt);
    EXPECT_EQ(plain.maxFps, 60u);
    const CommandLine line = parse({"--seed", "4294967295", "--max-fps=0"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.seed, 4294967295u);
    EXPECT_EQ(line.maxFps, 0u);
    EXPECT_EQ(parse({"--seed=0", "--max-fps", "1000"}).maxFps, 1000u);
    EXPECT_EQ(plain.rules, std::nullopt);
    EXPECT_EQ(parse({"--rules", "full"}).rules, grallow::Rules::full);
    EXPECT_EQ(parse({"--rules=designed"}).rules, grallow::Rules::designed);
    EXPECT_EQ(plain.difficulty, std::nullopt);
    EXPECT_EQ(parse({"--difficulty", "easy"}).difficulty, grallow::cpu::Level::easy);
    EXPECT_EQ(parse({"--difficulty=hard"}).difficulty, grallow::cpu::Level::hard);
    EXPECT_EQ(plain.length, std::nullopt);
    EXPECT_EQ(parse({"--length", "endless"}).length, grallow::MatchLength::endless);
    EXPECT_EQ(parse({"--length=10"}).length, grallow::MatchLength::ten);
    EXPECT_EQ(plain.speed, 1u);
    EXPECT_EQ(parse({"--speed", "20"}).speed, 20u);
    EXPECT_EQ(plain.renderScale, std::nullopt);
    EXPECT_EQ(parse({"--render-scale", "auto"}).renderScale, grallow::RenderScaleChoice{});
    EXPECT_EQ(parse({"--render-scale=0.5"}).renderScale, (grallow::RenderScaleChoice{false, 0.5f}));
}

// Neither --help nor --version ends the parsing: one call can set the three flags together.
TEST(CommandLine, HelpVersionAndFullScreen) {
    const CommandLine line = parse({"--fullscreen", "--help", "--version"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.fullscreen && line.help && line.version);
    const CommandLine plain = parse({});
    EXPECT_FALSE(plain.fullscreen || plain.help || plain.version);
}

// The wording tells two mistakes apart: an option at the end with no value "needs" one, while a
// value outside the choices is quoted after "takes". An empty value after an equals sign counts as
// given, so --seed= is answered with not ''. Names must match whole, which is why --team2x is
// unknown and not read as --team2. Number ranges are tried just past their ends, such as speed 0
// and 21 for 1 to 20.
TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly' (try --help)"},
        {{"--team2"}, "--team2 needs cpu, pad, joystick, keyboard or none"},
        {{"--team2", "robot"}, "--team2 takes cpu, pad, joystick, keyboard or none, not 'robot'"},
        {{"--team2", "cpu", "extra"}, "unknown option 'extra' (try --help)"},
        {{"--team1", "joystick"}, "--team1 takes cpu, pad or keyboard, not 'joystick'"},
        {{"--ground", "5"}, "--ground takes 1, 2, 3, 4 or street, not '5'"},
        {{"--ground", "7"}, "--ground takes 1, 2, 3, 4 or street, not '7'"},
        {{"--ground", "12"}, "--ground takes 1, 2, 3, 4 or street, not '12'"},
        {{"--ground"}, "--ground needs 1, 2, 3, 4 or street"},
        {{"--frame-log="}, "--frame-log takes a file name, not ''"},
        {{"--team2x", "cpu"}, "unknown option '--team2x' (try --help)"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--length", "4"}, "--length takes endless, 3, 5 or 10, not '4'"},
        {{"--speed", "0"}, "--speed takes a whole number from 1 to 20, not '0'"},
        {{"--speed", "21"}, "--speed takes a whole number from 1 to 20, not '21'"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed="}, "--seed takes a whole number from 0 to 4294967295, not ''"},
        {{"--max-fps", "60fps"}, "--max-fps takes a whole number from 0 (no limit) to 1000, not '60fps'"},
        {{"--max-fps", "1001"}, "--max-fps takes a whole number from 0 (no limit) to 1000, not '1001'"},
        {{"--rules", "fifa"}, "--rules takes full or designed, not 'fifa'"},
        {{"--difficulty", "medium"}, "--difficulty takes easy, normal or hard, not 'medium'"},
        {{"--render-scale", "0.25"}, "--render-scale takes auto or a share of the window from 0.5 to 1, not '0.25'"},
        {{"--render-scale", "2"}, "--render-scale takes auto or a share of the window from 0.5 to 1, not '2'"},
        {{"--render-scale", "-0.5"}, "--render-scale takes auto or a share of the window from 0.5 to 1, not '-0.5'"},
        {{"--render-scale", "1e0"}, "--render-scale takes auto or a share of the window from 0.5 to 1, not '1e0'"},
        // What is echoed cannot drive the terminal, and stays short.
        {{"--rules", "\x1b[2Jfull"}, "--rules takes full or designed, not '\\x1B[2Jfull'"},
        {{"--\x1b]0;owned\x07"}, "unknown option '--\\x1B]0;owned\\x07' (try --help)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.args).error, c.error);
    // A value of 100000 characters must come back cut, with three dots before the closing quote to
    // show that it was.
    const std::string huge(100000, 'x');
    const std::string said = parse({"--seed", huge.c_str()}).error;
    EXPECT_LT(said.size(), 200u) << said.size();
    EXPECT_TRUE(said.ends_with("xxx...'")) << said.substr(0, 200);
}

// A joystick changes who plays only under automatic; cpu keeps the computer even with one present,
// and an absent joystick that was asked for leaves the team idle. For pad the answer is false
// although the line has the computer play while no pad is there, so false does not mean that the
// computer never plays.
TEST(Team2Control, TheComputerPlaysWhenAskedOrWhenNoJoystickIsThere) {
    struct Case {
        Team2Choice choice;
        bool joystick;
        bool computer;
        const char* line;
    } cases[] = {
        {Team2Choice::automatic, false, true, "team 2 (Red) is played by the computer: no joystick found"},
        {Team2Choice::automatic, true, false, "team 2 (Red) plays on joystick 0"},
        {Team2Choice::cpu, true, true, "team 2 (Red) is played by the computer"},
        {Team2Choice::joystick, false, false, "team 2 (Red) plays on joystick 0, which is not there: it stands idle"},
        {Team2Choice::none, false, false, "team 2 (Red) is not played by the computer (--team2 none)"},
        {Team2Choice::pad, false, false, "team 2 (Red) plays on a game pad; the computer plays it while none is there"},
        {Team2Choice::keyboard, true, false,
         "team 2 (Red) plays on the keyboard: W, A, S, D run, F, G, H act; "
         "team 1 (Blue) runs on the arrows and acts on J, K, L"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computerPlaysTeam2(c.choice, c.joystick), c.computer) << c.line;
        EXPECT_EQ(team2Line(c.choice, c.joystick), c.line);
    }
}

} // namespace

namespace {

// The real program answers without a window: there is no display here.
test::ProcessResult runGame(const std::string& args, const std::string& environment = "") {
    // The shell reads this as settings for one command followed by the program, so a non-empty
    // environment must end with a space. The arguments may carry redirections, which decide what
    // the caller gets in out.
    return test::runProcess(environment + "DISPLAY= " + std::string(GRALLOW_RUN_DIR) + "/grallow " + args);
}

// --help tells the keys in force: those the player set, kept in the settings.
TEST(GameCommandLine, AnswersHelpAndVersionOnStandardOutput) {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/grallow-help-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string config = std::string(folder) + "/grallow";
    ASSERT_EQ(mkdir(config.c_str(), 0700), 0);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts and reads it.
    std::ofstream(config + "/settings.ini") << "[keys]\nsolo.s = Q\npad.d = y\n";
    const test::ProcessResult help = runGame("--help 2>/dev/null", std::string("XDG_CONFIG_HOME=") + folder + " ");
    EXPECT_EQ(help.exitCode, 0);
    // Default bindings with the same two changes as the settings file, so the comparison also
    // shows that the other keys kept their defaults.
    grallow::Bindings remapped;
    remapped.solo.s = irr::KEY_KEY_Q;
    remapped.pad.d = SDL_CONTROLLER_BUTTON_Y;
    EXPECT_EQ(help.out, std::string(helpText()) + keysInForce(remapped));
    // The comparison above uses the program's own keysInForce for both sides; this fixed text
    // shows that Q really stands where S would.
    EXPECT_NE(help.out.find("Up, Down, Left, Right; Q, A, D"), std::string::npos) << help.out;
    std::filesystem::remove_all(folder);
    const test::ProcessResult version = runGame("--version 2>/dev/null");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("grallow [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

TEST(GameCommandLine, RefusesAnUnknownOptionInOneLine) {
    // The order of the redirections matters: standard error first goes where standard output was
    // captured, and only then is standard output discarded. The other way round both would be lost
    // and out would be empty.
    const test::ProcessResult r = runGame("--frobnicate 2>&1 >/dev/null");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "grallow: unknown option '--frobnicate' (try --help)\n");
}

} // namespace
