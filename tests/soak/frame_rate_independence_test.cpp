// One match at any frame rate: the same seed plays the same match whether it
// is drawn at 7 or at 250 ms a frame, for the computer against itself and
// for a person pressing keys at given moments of game time.  Every whole
// second's state must be the same, byte for byte.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TraceDiff.h"

namespace {

const unsigned frameLengths[] = {7, 16, 33, 66, 100, 250};

// The simulator's dumps of a script, one a second, played at `dt`.
std::vector<std::string> secondsOf(const std::string& setup, const std::string& body, unsigned dt) {
    const test::ProcessResult r = test::runSim(setup + "dt " + std::to_string(dt) + "\n" + body);
    EXPECT_EQ(r.exitCode, 0) << "at " << dt << " ms";
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void expectSameAtEveryFrameLength(const std::string& name, const std::string& setup, const std::string& body) {
    const std::vector<std::string> reference = secondsOf(setup, body, 16);
    ASSERT_FALSE(reference.empty()) << name;
    for (unsigned dt : frameLengths) {
        const std::vector<std::string> other = secondsOf(setup, body, dt);
        ASSERT_EQ(other.size(), reference.size()) << name << " at " << dt << " ms";
        for (std::size_t second = 0; second < reference.size(); ++second)
            ASSERT_EQ(other[second], reference[second])
                << name << " at " << dt << " ms differs from 16 ms frames after " << second + 1 << " s: "
                << test::firstDifference(other[second], reference[second]);
    }
}

std::string everySecond(int seconds) {
    std::string body;
    for (int s = 0; s < seconds; ++s)
        body += "run 1000\ndump\n";
    return body;
}

TEST(FrameRateIndependence, ComputerAgainstItselfTenMinutesOnGroundOneAndTheStreet) {
    for (const char* mode : {"classic", "street"})
        for (int seed = 1; seed <= 5; ++seed) {
            const std::string setup = std::string("mode ") + mode + "\nseed " + std::to_string(seed) +
                                      "\ncpu t1 on\ncpu t2 on\n";
            expectSameAtEveryFrameLength(std::string(mode) + " seed " + std::to_string(seed), setup,
                                         everySecond(600));
        }
}

// A person on team 1 against the computer: keys go down and up at given
// moments of game time, whatever the frame length.
TEST(FrameRateIndependence, ScriptedPersonAgainstTheComputer) {
    std::string body;
    const char* keys[] = {"KEY_KEY_S", "KEY_UP", "KEY_LEFT", "KEY_KEY_D", "KEY_KEY_A", "KEY_RIGHT", "KEY_DOWN"};
    for (int s = 0; s < 120; ++s) {
        const std::string key = keys[(s * 5) % 7];
        body += "run 137\nkey " + key + " down\nrun 411\nkey " + key + " up\nrun 452\ndump\n";
    }
    for (const char* mode : {"classic", "street"})
        expectSameAtEveryFrameLength(std::string(mode) + " person", std::string("mode ") + mode + "\ncpu t2 on\n",
                                     body);
}

} // namespace
