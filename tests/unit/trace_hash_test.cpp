// Ten minutes of the computer against itself, dumped every second: the
// whole trace is pinned by its hash, so a build that plays the match any
// differently (another compiler, optimisation or sanitizer) is caught.  A
// change meant to alter play updates the pin: the failure prints the new hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "ProcessRun.h"

namespace {

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes)
        h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

} // namespace

TEST(TraceHash, TenMinutesOfPlayGiveThePinnedTrace) {
    std::string script = "seed 1\ncpu t1 on\ncpu t2 on\n";
    for (int second = 0; second < 600; ++second)
        script += "run 1000\ndump\n";
    const test::ProcessResult r = test::runSim(script);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 600);
    EXPECT_EQ(hex(fnv1a(r.out)), "2ed0f46b8f1c6250");
}
