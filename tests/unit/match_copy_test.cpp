// The match is one plain value: a copy ticked on the same commands stays
// the same match, hash for hash, to the final whistle; a restored copy
// plays the same match again; and a recorded match replayed in the
// simulator is the same, dump for dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "SimFixture.h"
#include "files/WholeFile.h"
#include "match/StateHash.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayFiles.h"
#include "shell/MatchTick.h"

using namespace grallow;

namespace {

struct Setup {
    const char* name;
    std::string script;  // who plays and how, before the first tick
};

std::string setupOf(const char* mode, const char* rules, const char* team1) {
    return std::string("mode ") + mode + "\nrules " + rules + "\nlength 3\nseed 11\ncpu t2 on hard\n" + team1 + "\n";
}

const Setup setups[] = {
    {"classic_full_computers", setupOf("classic", "full", "cpu t1 on easy")},
    {"classic_designed_person", setupOf("classic", "designed", "person t1 run-and-shoot 250")},
    {"street_full_person", setupOf("street", "full", "person t1 tackle-spam 180")},
    {"street_designed_computers", setupOf("street", "designed", "cpu t1 on normal")},
};

class WholeMatch : public ::testing::TestWithParam<Setup> {
protected:
    std::ostringstream out;
    sim::Simulator sim{out};

    void script(const std::string& text) {
        std::istringstream in(text);
        ASSERT_EQ(sim.run(in), 0) << text;
    }
};

std::string scratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("grallow-") + name + "-" +
                                                      std::to_string(::getpid()) + ".replay"))
        .string();
}

} // namespace

// Copies taken at kick-off and mid-way follow the match tick for tick; at
// the end the match is put back to the mid-way copy and plays its second
// part again, the same.
TEST_P(WholeMatch, CopiesStayTheSameMatchAndARestoredCopyPlaysItAgain) {
    script(GetParam().script + "ticks 1\n");
    ShownMatch& m = sim.match();
    Match early = m;
    std::optional<Match> midway;
    std::vector<TickCommands> secondPart;
    std::vector<std::uint64_t> secondHashes;
    const std::vector<std::string> oneTick{"ticks", "1"};
    while (m.period != Period::fullTime || m.state.now < m.restUntil) {
        ASSERT_LT(m.ticks, 40000u) << "the match does not end";
        if (m.ticks == 9000)
            midway = m;
        sim.execute(oneTick);
        early.commands[0] = m.commands[0];
        early.commands[1] = m.commands[1];
        tick(early);
        ASSERT_EQ(stateHash(early), stateHash(m)) << "tick " << m.ticks;
        if (midway) {
            secondPart.push_back({m.commands[0], m.commands[1]});
            secondHashes.push_back(stateHash(m));
        }
    }
    EXPECT_EQ(m.period, Period::fullTime);
    EXPECT_GT(m.state.t1score() + m.state.t2score() + m.stats.of(1).shots + m.stats.of(2).shots, 0);

    ASSERT_TRUE(midway);
    static_cast<Match&>(m) = *midway;
    for (std::size_t i = 0; i < secondPart.size(); ++i) {
        m.commands[0] = secondPart[i][0];
        m.commands[1] = secondPart[i][1];
        tick(m);
        ASSERT_EQ(stateHash(m), secondHashes[i]) << "tick " << m.ticks;
    }
}

// What the simulator records plays back the same: every second's dump
// (positions, score, figures, texts and sounds) and every event and hash.
TEST_P(WholeMatch, ARecordedMatchReplaysTheSame) {
    const std::string file = scratchFile(GetParam().name);
    std::string watch = "events on\n";
    for (int second = 0; second < 90; ++second)
        watch += "run 1000\ndump\n";
    // One simulator at a time: the newest one hears the sounds.
    auto runAlone = [](const std::string& text) {
        std::ostringstream said;
        sim::Simulator alone(said);
        std::istringstream in(text);
        EXPECT_EQ(alone.run(in), 0) << text.substr(0, 200);
        return said.str();
    };
    const std::string recorded = runAlone(GetParam().script + "record " + file + "\n" + watch);
    const std::string replayed = runAlone("replay " + file + "\n" + watch);
    EXPECT_EQ(replayed, recorded);
    EXPECT_NE(replayed.find("event kick_off"), std::string::npos);
    EXPECT_NE(replayed.find("dekme.wav"), std::string::npos);  // the kicks were heard in both

    // Changed commands part from the recording: the replay says where.
    ReplayFileRead read = readReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    Replay changed = *read.replay;
    for (std::size_t t = 2000; t < 2100; ++t)
        changed.ticks[t] ^= 1;  // team 1 asks for "up" where it did not, and the reverse
    ASSERT_EQ(files::replaceWhole(file, encodeReplay(changed)), std::nullopt);
    std::ostringstream parted;
    sim::Simulator other(parted);
    std::istringstream in("replay " + file + "\nrun 90000\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.run(in), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("plays differently here from where it was recorded, from tick "), std::string::npos) << said;
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WholeMatch, ::testing::ValuesIn(setups),
                         [](const testing::TestParamInfo<Setup>& p) { return std::string(p.param.name); });
