/*
 * Runs the simulator as a separate process on short scripts and checks its output, exit code and
 * error text. Each dump command gives one line of JSON on standard output, and tests about errors
 * redirect the streams so that they see standard error alone. The expected exit codes are 0 for a
 * run that succeeds, 1 for an expect line that does not hold, and 2 for a script that cannot be
 * read or understood.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ProcessRun.h"
#include "match/Match.h"

using test::runSim;

// Comparing the whole output of two runs catches anything that depends on real time, addresses or
// an unseeded random number.
TEST(SimScript, SameScriptGivesTheSameBytes) {
    const std::string script =
        "mode classic\nground 3\ndt 17\nframes 5\ndump\nkey KEY_LEFT down\njoy axis 0 20000\n"
        "run 1500\nplace ball 100 0 200\nplace t2 2 50 60 45\nframes 3\ndump\n";
    const test::ProcessResult first = runSim(script);
    const test::ProcessResult second = runSim(script);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 2);
    // Five frames of 17 ms: five whole ticks, 5 ms left over.
    const std::string now = "\"now\": " + std::to_string(5 * grallow::tickMs) + ", \"tick\": 5,";
    // The search covers both dumps. Tick 5 can only come from the first, since more frames run
    // before the second, while the ball at 100, 0, 200 can only come from the second.
    const std::string fields[] = {now,
                                  "\"ground\": 3",
                                  "\"state\": {",
                                  "\"goalguard\": true",
                                  "\"ball\": {\"position\": [100, 0, 200], \"flight\": null}",
                                  "\"t1\": [",
                                  "\"camera\": {",
                                  "\"sounds\": [",
                                  "\"scoreline\": \"00:01  Red: 0 - Blue: 0\""};
    for (const std::string& field : fields)
        EXPECT_NE(first.out.find(field), std::string::npos) << field;
}

TEST(SimScript, DumpListsSoundsStartedSinceTheLastDump) {
    const test::ProcessResult r = runSim("dump\ndump\n");
    ASSERT_EQ(r.exitCode, 0);
    // Start of the second dump. Searching from here keeps the first line from satisfying the check
    // for an empty list.
    const std::size_t secondLine = r.out.find('\n') + 1;
    EXPECT_NE(r.out.find("{\"file\": \"../../media/stad.wav\", \"looped\": true, \"track\": true}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"sounds\": []", secondLine), std::string::npos);
}

TEST(SimScript, BadLinesStopTheRunNamingTheLine) {
    // Some limits depend on the mode: a player number goes up to 10 by default but only to 2 in
    // street mode. Some errors need two lines: a dt of 3600000 ms is accepted, but 2000 such
    // frames make 7200000000 ms, about 83 days. The last case expects the escape byte spelled out
    // as "\x1B", so a script cannot send control codes to the terminal.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"dump\nfly away\n", "script line 2: unknown command 'fly'"},
        {"frames 1\nframes many\n", "script line 2: bad number 'many'"},
        {"place t1 11 0 0\n", "script line 1: '11' is not a whole number from 0 to 10"},
        {"mode street\nplace t2 3 0 0\n", "script line 2: '3' is not a whole number from 0 to 2"},
        {"frames 1\nmode street\n", "script line 2: 'mode' must come before the match starts"},
        {"ground 5\n", "script line 1: no ground 5"},
        {"key KEY_NOPE down\n", "script line 1: unknown key 'KEY_NOPE'"},
        {"set nosuch 1\n", "script line 1: no match variable 'nosuch'"},
        {"set selectedplayer 11\n", "script line 1: a selection must name a player of the team"},
        {"joy button 40 down\n", "script line 1: '40' is not a whole number from 0 to 31"},
        {"cpu t3 on\n", "script line 1: cpu takes t1 or t2"},
        // Numbers must fit the field they are for, so that play cannot overflow them.
        {"place t1 0 1e39 0\n", "script line 1: '1e39' is not a number from -1e+06 to 1e+06"},
        {"set ballPosition 0 3.5e38 0\n", "script line 1: '3.5e38' is not a number from -1e+06 to 1e+06"},
        {"set t1score 2147483647\n", "script line 1: '2147483647' is not a whole number from 0 to 1000000"},
        {"set second1 6\n", "script line 1: '6' is not a whole number from 0 to 5"},
        {"set frameDeltaTime -1\n", "script line 1: '-1' is not a number from 0 to 3600"},
        {"dt 3600000\nframes 2000\n", "script line 2: the match clock would pass 46 days"},
        {"cpu t2 maybe\n", "script line 1: expected on or off, got 'maybe'"},
        {"seed -1\n", "script line 1: '-1' is not a whole number from 0 to 4294967295"},
        {"\x1b[2J\n", "script line 1: unknown command '\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        // The order of the redirections matters: standard error first goes to the captured output,
        // and only then is standard output thrown away. The other way round both would be lost.
        const test::ProcessResult r = runSim(c.script, "2>&1 >/dev/null");
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " said: " << r.out;
    }
}

// A line too long for any script is refused without being kept or echoed.
TEST(SimScript, AnOverlongLineIsRefused) {
    const std::string file = ::testing::TempDir() + "grallow_long_line.sim";
    // The second line has 200000 characters, well over the 65536 allowed. The stream is a
    // temporary, so the file is complete before the simulator opens it.
    std::ofstream(file) << "dump\n" << std::string(200000, 'x') << "\ndump\n";
    const test::ProcessResult r = test::runProcess(std::string(GRALLOW_SIM) + " 2>&1 >/dev/null <" + file);
    std::remove(file.c_str());
    EXPECT_EQ(r.exitCode, 2);
    // The line end straight after "bytes" shows that nothing of the long line follows. The failure
    // text is cut to 300 characters in case it does.
    EXPECT_NE(r.out.find("script line 2: longer than 65536 bytes\n"), std::string::npos) << r.out.substr(0, 300);
    EXPECT_LT(r.out.size(), 400u);
}

TEST(SimScript, AScriptMustBeAReadableFile) {
    // One path exists but is a folder, the other does not exist; both must give exit code 2 and
    // name the path.
    for (const char* path : {"/", "/no/such/script.sim"}) {
        const test::ProcessResult r = test::runProcess(std::string(GRALLOW_SIM) + " " + path + " 2>&1");
        EXPECT_EQ(r.exitCode, 2) << path;
        EXPECT_NE(r.out.find(path), std::string::npos) << r.out;
    }
}

TEST(SimScript, FailedExpectationExitsWithOne) {
    EXPECT_EQ(runSim("expect state.goalguard == true\nexpect t1.0.facingangle == 90\n").exitCode, 0);
    // The same value passes as 90 in the line above, so only the comparison can fail here, and the
    // message must show the value found.
    const test::ProcessResult r = runSim("expect t1.0.facingangle == 91\n", "2>&1 >/dev/null");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("t1.0.facingangle == 91 (is 90)"), std::string::npos) << r.out;
}
