// Watching a replay: it plays at the speed asked for, not at all while
// paused; back ten seconds and on to the next goal land on the very state
// the match had there; and a replay that plays differently stops where it
// parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "Simulator.h"
#include "input/KeyboardController.h"
#include "input/MyEventReceiver.h"
#include "match/StateHash.h"
#include "replay/ReplayFiles.h"
#include "shell/MatchSetup.h"
#include "shell/ReplayViewer.h"

using namespace grallow;

namespace {

// Two minutes of the computer against itself on the street, with goals,
// and every tick's hash as the match played it.
struct Recorded {
    Replay replay;
    std::vector<std::uint64_t> hashAfter;  // index: tick - 1
    std::vector<std::uint32_t> goals;
};

Recorded record() {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("grallow-viewer-" + std::to_string(::getpid()) + ".replay")).string();
    Recorded r;
    {
        std::ostringstream out;
        sim::Simulator s(out);
        // Line by line: a script's end would write the recording there.
        for (const std::string& line : {std::string("mode street"), std::string("rules full"), std::string("seed 5"),
                                        std::string("cpu t1 on"), std::string("cpu t2 on"), "record " + file}) {
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;)
                words.push_back(w);
            s.execute(words);
        }
        const std::vector<std::string> oneTick{"ticks", "1"};
        for (int t = 0; t < 120000 / int(tickMs); ++t) {
            s.execute(oneTick);
            r.hashAfter.push_back(stateHash(s.match()));
            for (const MatchEvent& e : s.match().events)
                if (e.kind == MatchEvent::Kind::goal)
                    r.goals.push_back(e.tick);
        }
        std::istringstream none("");
        EXPECT_EQ(s.run(none), 0);  // the script's end writes the file
    }
    ReplayFileRead read = readReplayFile(file);
    EXPECT_TRUE(read.replay) << read.error;
    std::filesystem::remove(file);
    if (read.replay)
        r.replay = std::move(*read.replay);
    return r;
}

class Watching : public ::testing::Test {
protected:
    static Recorded* recorded;
    static void SetUpTestSuite() { recorded = new Recorded(record()); }
    static void TearDownTestSuite() { delete recorded; }

    Match m;
    MyEventReceiver receiver;
    KeyboardController keyboard{receiver};
    std::unique_ptr<ReplayViewer> viewer;

    void SetUp() override {
        ASSERT_FALSE(recorded->replay.ticks.empty());
        ASSERT_GE(recorded->goals.size(), 2u) << "the recorded match needs goals";
        const ReplaySetup& s = recorded->replay.setup;
        setUpMatch(m, s.mode, s.ground, s.rules);
        applySetup(m, s);
        viewer = std::make_unique<ReplayViewer>(recorded->replay, m, keyboard);
    }
    void watch(std::uint32_t ms) {
        for (; ms >= 100; ms -= 100)
            viewer->play(100);
        viewer->play(ms);
    }
    void expectAsRecorded() {
        ASSERT_GT(m.ticks, 0u);
        EXPECT_EQ(stateHash(m), recorded->hashAfter[m.ticks - 1]) << "tick " << m.ticks;
    }
};
Recorded* Watching::recorded = nullptr;

} // namespace

TEST_F(Watching, PlaysAtTheSpeedAskedAndNotWhilePaused) {
    watch(1600);
    EXPECT_EQ(m.ticks, 100u);
    viewer->speed = ReplaySpeed::fast;
    watch(1600);
    EXPECT_EQ(m.ticks, 500u);
    viewer->speed = ReplaySpeed::slow;
    watch(1600);
    EXPECT_EQ(m.ticks, 525u);
    viewer->paused = true;
    watch(5000);
    EXPECT_EQ(m.ticks, 525u);
    expectAsRecorded();
    EXPECT_FALSE(viewer->parted());
}

TEST_F(Watching, BackAndNextGoalLandOnTheRecordedState) {
    viewer->speed = ReplaySpeed::fast;
    watch(20000);
    const std::uint32_t at = m.ticks;
    viewer->back();
    EXPECT_EQ(m.ticks, at - replayBackTicks);
    expectAsRecorded();
    viewer->back();
    viewer->back();
    EXPECT_EQ(m.ticks, at > 3 * replayBackTicks ? at - 3 * replayBackTicks : 0u);

    for (std::uint32_t goal : recorded->goals) {
        if (goal <= m.ticks + replayBeforeGoalTicks)
            continue;
        ASSERT_TRUE(viewer->nextGoal());
        EXPECT_EQ(m.ticks, goal - replayBeforeGoalTicks);
        expectAsRecorded();
    }
    const std::uint32_t afterLast = m.ticks;
    EXPECT_FALSE(viewer->nextGoal());  // none left: it stays
    EXPECT_EQ(m.ticks, afterLast);
    // Every event of the ticks passed over went to the log once, in order.
    std::vector<std::uint32_t> logged;
    for (const MatchEvent& e : viewer->takeFreshEvents())
        if (e.kind == MatchEvent::Kind::goal)
            logged.push_back(e.tick);
    EXPECT_EQ(logged, recorded->goals);
}

TEST_F(Watching, AReplayThatPlaysDifferentlyStopsWhereItParts) {
    Replay changed = recorded->replay;
    for (std::size_t t = 600; t < 700; ++t)
        changed.ticks[t] ^= 1 | 1 << 10;  // both teams ask for "up" where they did not, and the reverse
    Match other;
    setUpMatch(other, changed.setup.mode, changed.setup.ground, changed.setup.rules);
    applySetup(other, changed.setup);
    ReplayViewer differs(changed, other, keyboard);
    for (int i = 0; i < 200 && !differs.parted(); ++i)
        differs.play(400);
    ASSERT_TRUE(differs.parted());
    EXPECT_GT(*differs.parted(), 600u);
    EXPECT_LE(*differs.parted(), 700u + 1000 / tickMs);
    const std::uint32_t stopped = other.ticks;
    differs.play(5000);
    EXPECT_EQ(other.ticks, stopped);  // no more of a match that is not the one recorded
}
