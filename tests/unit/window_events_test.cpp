// The wait a menu at rest sleeps in ends when its descriptor has something
// to read, and says whether it had.
#include "shell/WindowEvents.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct PipeEnds {
    int fds[2] = {-1, -1};
    PipeEnds() { EXPECT_EQ(pipe(fds), 0); }
    ~PipeEnds() {
        close(fds[0]);
        close(fds[1]);
    }
};

TEST(WindowEvents, AWaitEndsReadableOnceSomethingWaitsAndNotBefore) {
    PipeEnds p;
    EXPECT_FALSE(grallow::waitReadable(p.fds[0], 0));
    ASSERT_EQ(write(p.fds[1], "x", 1), 1);
    EXPECT_TRUE(grallow::waitReadable(p.fds[0], 10000));
}

TEST(WindowEvents, AConnectionThatClosedEndsTheWait) {
    PipeEnds p;
    close(p.fds[1]);
    p.fds[1] = -1;
    EXPECT_TRUE(grallow::waitReadable(p.fds[0], 10000));
}

} // namespace
