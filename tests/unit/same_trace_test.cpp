// The same script gives the same match, run after run: ten minutes of the
// computer against itself, dumped every second, are the same bytes in two
// runs of the simulator.  A failure names the first second and field that
// differ.
#include <gtest/gtest.h>

#include <sstream>

#include "ProcessRun.h"
#include "TraceDiff.h"

namespace {

std::string play() {
    std::string script = "seed 1\ncpu t1 on\ncpu t2 on\n";
    for (int second = 0; second < 600; ++second)
        script += "run 1000\ndump\n";
    const test::ProcessResult r = test::runSim(script);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 600);
    return r.out;
}

TEST(TraceHash, TwoRunsOfTenMinutesGiveTheSameTrace) {
    const std::string first = play(), second = play();
    if (first == second)
        return;
    std::istringstream a(first), b(second);
    std::string lineA, lineB;
    for (int s = 1; std::getline(a, lineA) && std::getline(b, lineB); ++s) {
        if (lineA == lineB)
            continue;
        FAIL() << "second " << s << " differs: " << test::firstDifference(lineA, lineB);
    }
    FAIL() << "the traces differ in length";
}

} // namespace
