// Matches played one after another in one run, as Rematch and Main Menu
// play them: each is freed whole when it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "SimFixture.h"

using test::SimTest;

namespace {

// The process's resident memory, in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

// Twenty matches of the computer against itself on a stadium: memory at
// the twentieth is what it was at the second, once the engine's caches
// hold the ground.  (The sanitizer build
// reports leaks instead: its own bookkeeping makes memory grow.)
TEST_F(SimTest, TwentyMatchesInARowLeaveMemoryFlat) {
    run("rules full");
    run("length 3");
    run("cpu t1 on");
    run("cpu t2 on");
    run("dt 16");
    long second = 0, twentieth = 0;
    for (int n = 1; n <= 20; ++n) {
        run("run 20000");
        EXPECT_GT(match().ticks, 1000u) << "match " << n;
        if (n == 2)
            second = residentBytes();
        if (n == 20)
            twentieth = residentBytes();
        if (n == 20)
            break;
        run("rematch");
        EXPECT_EQ(match().ticks, 0u) << "a rematch starts a new match";
        EXPECT_EQ(state().t1score() + state().t2score(), 0);
        EXPECT_EQ(match().stats.of(1).passesTried, 0);
    }
    std::printf("resident memory: %.1f MB at the second match, %.1f MB at the twentieth\n", second / 1048576.0,
                twentieth / 1048576.0);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(double(twentieth), double(second) * 1.05) << second << " bytes at the second, " << twentieth
                                                        << " at the twentieth";
#endif
}
