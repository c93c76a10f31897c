// Random play for a quarter of an hour on a few seeds (the seed also picks
// the ground): every rule of the match holds after every frame.
#include <gtest/gtest.h>

#include "ProcessRun.h"

TEST(MonkeySoak, QuarterHoursOfRandomPlayKeepEveryRule) {
    for (const char* rules : {"designed", "full"})
        for (int seed : {101, 202, 303, 404, 505, 606}) {
            const test::ProcessResult r =
                test::runSim(std::string("rules ") + rules + "\nmonkey " + std::to_string(seed) + " 15\n", "2>&1");
            EXPECT_EQ(r.exitCode, 0) << rules << " rules: " << r.out;
        }
}
