// Replay files: what is written reads back the same, and a file that is not
// a whole, sound replay is refused with one line that names it and what is
// wrong, never read past its cap, never crashing or hanging.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "replay/ReplayCodec.h"
#include "replay/ReplayFiles.h"
#include "shell/GoalReplay.h"
#include "shell/MatchSetup.h"

namespace fs = std::filesystem;
using namespace grallow;

namespace {

// A short match: runs of held directions and presses, and two hashes.
Replay sample() {
    Replay r;
    // Five characters, which setupAt counts on; a version of another length would shift each
    // offset the damage cases use.
    r.version = "1.0.0";
    // The second level, 3, is the highest one accepted: a damage case below raises it to 4 and
    // expects a refusal.
    r.setup = {STREET, streetGround, Rules::full, {0, 3}, MatchLength::three, 12345u, 2};
    TeamCommand run{};
    run.run.up = run.run.left = true;
    TeamCommand press{};
    // One key has both flags set and the other only the first, so packing that mixed up the two
    // flags would not read back the same.
    press.a = {true, true};
    press.d = {true, false};
    // Directions are held for 30 ticks of every 50 and the press comes on one tick in 40, which
    // makes 16 runs of equal ticks out of 200.
    for (int i = 0; i < 200; ++i)
        r.ticks.push_back(packTick({i % 50 < 30 ? run : TeamCommand{}, i % 40 == 0 ? press : TeamCommand{}}));
    // The ticks rise and stay within the 200 played, as the decoder demands; the damage cases
    // break this by turning 125 into 10 or 999. The values fill all 64 bits, so a hash cut to 32
    // would be noticed.
    r.hashes = {{63, 0x0123456789abcdefull}, {125, 0xfedcba9876543210ull}};
    return r;
}

void expectSame(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.version, b.version);
    EXPECT_TRUE(a.setup == b.setup);
    EXPECT_EQ(a.ticks, b.ticks);
    // The loop indexes both lists by the length of the first, so unequal lengths must stop here.
    // The assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.hashes.size(), b.hashes.size());
    for (std::size_t i = 0; i < a.hashes.size(); ++i) {
        EXPECT_EQ(a.hashes[i].tick, b.hashes[i].tick);
        EXPECT_EQ(a.hashes[i].hash, b.hashes[i].hash);
    }
}

// Overwrites four bytes in place, lowest byte first, so 201 becomes c9 00 00 00. The bytes must
// already exist: nothing is appended.
void putU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char(v >> (8 * i) & 0xff);
}

// Where the fixed fields of sample()'s encoding lie: after the magic word,
// the format and the version's length byte and text.
constexpr std::size_t setupAt = 8 + 2 + 1 + 5;
// Six single bytes (mode, ground, rules, two levels, length), the four-byte seed and the kick-off
// byte: 16 + 11 = 27.
constexpr std::size_t ticksAt = setupAt + 6 + 4 + 1;
// The tick count takes four bytes, so the run count starts at 31 and the first run four bytes
// after it.
constexpr std::size_t runsAt = ticksAt + 4;

// Gives each test a new folder of its own under the system's temporary directory and removes it
// with all its contents afterwards.
class ReplayFolder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "grallow-replays-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so it needs a writable buffer, and
        // dir can be set only after the call.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights come back first, since a folder without them could not be emptied. The
        // error_code overloads keep a failed clean-up from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path file(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

} // namespace

TEST(ReplayCodec, ReadsBackWhatItWritesInAFewBytesATick) {
    const Replay r = sample();
    const std::string bytes = encodeReplay(r);
    const DecodedReplay back = decodeReplay(bytes);
    ASSERT_EQ(back.error, "");
    expectSame(back.replay, r);
    // Runs of equal ticks, not four bytes a tick.
    EXPECT_LT(bytes.size(), r.ticks.size());
    // Ten bits make 1024 values: four directions, and two flags for each of the three keys. Going
    // from bits to command and back shows that no two values unpack to the same command.
    for (std::uint16_t bits = 0; bits < 1024; ++bits)
        ASSERT_EQ(packCommand(unpackCommand(bits)), bits);
}

// Each case changes the sample's bytes; the reason names what is wrong.
TEST(ReplayCodec, RefusesDamagedBytesSayingWhatIsWrong) {
    const std::string good = encodeReplay(sample());
    const struct {
        const char* what;
        // Works on a copy of the good bytes. Index 8 is the format, 10 the version's length and 11
        // its first character; counted from the end, the last 12 bytes are one hash entry, a
        // four-byte tick and an eight-byte hash.
        std::function<void(std::string&)> damage;
        // Only a part of the message is compared. For example, 201 ticks against runs that hold
        // 200 must be reported as not adding up.
        const char* reason;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "wrong magic word"},
        {"another magic word", [](std::string& b) { b[0] = 'X'; }, "wrong magic word"},
        {"a later format", [](std::string& b) { b[8] = 2; }, "format version 2"},
        {"a version longer than any", [](std::string& b) { b[10] = char(200); }, "game version of 200 bytes"},
        {"a version with a control character", [](std::string& b) { b[11] = '\n'; }, "not plain text"},
        {"mode 9", [](std::string& b) { b[setupAt] = 9; }, "mode 9"},
        {"a ground the game lacks", [](std::string& b) { b[setupAt + 1] = 5; }, "ground 5"},
        {"rules 7", [](std::string& b) { b[setupAt + 2] = 7; }, "rules 7"},
        {"a level past hard", [](std::string& b) { b[setupAt + 4] = 4; }, "team 2's player 4"},
        {"length 9", [](std::string& b) { b[setupAt + 5] = 9; }, "length 9"},
        {"kick-off by team 3", [](std::string& b) { b[setupAt + 10] = 3; }, "kick-off 3"},
        {"a huge tick count", [](std::string& b) { putU32(b, ticksAt, 0xffffffffu); }, "more than any match"},
        {"more ticks than the runs hold", [](std::string& b) { putU32(b, ticksAt, 201); }, "do not add up"},
        {"a run count past the end", [](std::string& b) { putU32(b, runsAt, 1000000); }, "runs past the end"},
        {"a run past the ticks", [](std::string& b) { b[runsAt + 4 + 3] = 127; }, "do not add up"},
        {"a command with unknown bits", [](std::string& b) { b[runsAt + 4 + 2] = char(0xf0); }, "unknown bits"},
        {"cut in the hashes", [](std::string& b) { b.resize(b.size() - 5); }, "the hashes (2) runs past the end"},
        {"hashes out of order", [](std::string& b) { putU32(b, b.size() - 12, 10); }, "out of order"},
        {"a hash past the end", [](std::string& b) { putU32(b, b.size() - 12, 999); }, "past its end"},
        {"bytes after the end", [](std::string& b) { b += "xyz"; }, "3 bytes after its end"},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        const DecodedReplay back = decodeReplay(bytes);
        EXPECT_NE(back.error.find(c.reason), std::string::npos) << c.what << ": " << back.error;
        // A refused file must not hand out the ticks read before the fault was found.
        EXPECT_TRUE(back.replay.ticks.empty()) << c.what;
    }
}

// Every cut and thousands of random changes: each either reads as a sound
// replay or is refused; none crashes, and none is taken for more than it is.
TEST(ReplayCodec, MutatedBytesAreReadOrRefusedNeverTrusted) {
    const std::string good = encodeReplay(sample());
    // Each proper prefix, the empty one included, must be refused; the full length is left out
    // because it is sound.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_NE(decodeReplay(good.substr(0, n)).error, "") << "cut to " << n;
    // A fixed seed makes a failing round repeatable: the standard fixes this generator's sequence,
    // and plain remainders are used in place of library distributions.
    std::mt19937 dice(7);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string bytes = good;
        // One to four bytes are overwritten, perhaps the same one twice or with the value it had,
        // so a round may leave a replay that is still sound.
        for (int flips = 1 + int(dice() % 4); flips > 0; --flips)
            bytes[dice() % bytes.size()] = char(dice());
        const DecodedReplay back = decodeReplay(bytes);
        if (!back.error.empty()) {
            ++refused;
            continue;
        }
        // What reads as sound is sound: its hashes lie within its ticks.
        ASSERT_LE(back.replay.ticks.size(), mostReplayTicks);
        for (const TickHash& h : back.replay.hashes)
            ASSERT_LE(h.tick, back.replay.ticks.size());
    }
    // Shows that the rounds really reach the refusals; without it, a decoder that accepted nearly
    // everything could pass the loop.
    EXPECT_GT(refused, 500);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = char(dice());
    EXPECT_NE(decodeReplay(noise).error, "");
}

TEST_F(ReplayFolder, RefusesWhatIsNoReplayFileNamingIt) {
    const std::string good = encodeReplay(sample());
    // Opening a FIFO to read normally blocks until a writer appears, so a reader that did not
    // check the file type first could hang here.
    const fs::path fifo = dir / "fifo.replay";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.replay");
    const fs::path huge = dir / "huge.replay";
    {
        // Starts with a whole sound replay, so the size is what must cause the refusal, not a
        // wrong magic word.
        std::ofstream(huge, std::ios::binary) << good;
        fs::resize_file(huge, std::uintmax_t(1) << 30);  // sparse: a gigabyte on paper
    }
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dir / "missing.replay", "no such file"},
        {dir / "folder.replay", "not a regular file"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {huge, "too large"},
        {file("truncated.replay", good.substr(0, good.size() / 2)), "past the end"},
        {file("text.replay", "hello\n"), "wrong magic word"},
    };
    for (const auto& c : cases) {
        const ReplayFileRead read = readReplayFile(c.path.string());
        EXPECT_FALSE(read.replay) << c.path;
        // rfind from position 0 matches only at the start, so the message has to begin with the
        // program's name and the full path.
        EXPECT_EQ(read.error.rfind("grallow: " + c.path.string() + ": ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
    // The same bytes that were cut or enlarged above are accepted when whole, so those refusals
    // come from the damage.
    const ReplayFileRead read = readReplayFile(file("good.replay", good).string());
    ASSERT_TRUE(read.replay) << read.error;
    expectSame(*read.replay, sample());
}

TEST_F(ReplayFolder, KeepsTheNewestFiftyAndListsThemNewestFirst) {
    const fs::path folder = dir / "made" / "replays";
    const Replay r = sample();
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::ofstream(folder / "notes.txt") << "mine";
    // The saves lie a minute apart, so their names differ, and 53 of them exceed the number kept,
    // which makes saving drop the oldest.
    for (int i = 0; i < 53; ++i) {
        const std::string name = replayFileName(std::time_t(1'800'000'000) + i * 60, i % 2 ? 1 : streetGround, i % 3, 2);
        ASSERT_EQ(saveReplay(folder.string(), name, r), std::nullopt);
    }
    const std::vector<ReplayEntry> kept = listReplays(folder.string());
    // Stops the test on a wrong count, because the next line indexes the first two entries.
    ASSERT_EQ(kept.size(), keptReplays);
    EXPECT_LT(kept[1].when, kept[0].when);
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));  // not the game's: left alone
    // The entry is read from the file name alone; no such file exists, and the folder is empty.
    const std::optional<ReplayEntry> e = entryOf("", replayFileName(std::time_t(1'800'000'000), 3, 4, 1));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ground, "Stadium 3");
    EXPECT_EQ(e->score, "Red 4 - 1 Blue");
    for (const char* foreign : {"x.replay", "2026-12-18_13-05-22_stadium-1_0-2.replay.new.1.2",
                                "2026-12-18_13-05-22_moon_0-2.replay", "2026-12-18_13-05-22_street_0-2-x.replay",
                                "2026-12-18_13-05-22_street_0-2-123.replay"})
        EXPECT_FALSE(entryOf("", foreign)) << foreign;

    // Two matches ending alike in the same second (two games on one
    // machine) keep a file each.
    const fs::path twins = dir / "twins";
    // Both saves get the same name, so the second must find another one that the listing still
    // recognises. The folder does not exist yet either: the first save has to make it.
    const std::string same = replayFileName(std::time_t(1'800'000'000), streetGround, 1, 0);
    ASSERT_EQ(saveReplay(twins.string(), same, r), std::nullopt);
    ASSERT_EQ(saveReplay(twins.string(), same, r), std::nullopt);
    EXPECT_EQ(listReplays(twins.string()).size(), 2u);

    // A folder that cannot be made (a file stands in its way): one line.
    std::ofstream(dir / "in-the-way") << "x";
    const std::optional<std::string> error = saveReplay((dir / "in-the-way" / "replays").string(), "a.replay", r);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("replay not saved"), std::string::npos) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos);
    // An empty folder is what replayFolder gives when neither variable is set. value_or turns an
    // unexpected success into an empty text, which fails the search.
    EXPECT_NE(saveReplay("", "a.replay", r).value_or("").find("neither XDG_DATA_HOME nor HOME"), std::string::npos);
}

// A trailing slash is not doubled, and a relative XDG_DATA_HOME is passed over in favour of HOME,
// as the XDG convention requires absolute paths.
TEST(ReplayFolderPath, FollowsXdgDataHomeThenHome) {
    EXPECT_EQ(replayFolder("/x/data/", "/home/p"), "/x/data/grallow/replays");
    EXPECT_EQ(replayFolder("relative", "/home/p"), "/home/p/.local/share/grallow/replays");
    EXPECT_EQ(replayFolder(nullptr, nullptr), "");
}

// A goal replay shows the six seconds before the goal, one picture a tick,
// the last second's pictures three ticks each, and then it is over.
TEST(GoalReplayTiming, ShowsEachPictureForItsTimeThenEnds) {
    const std::size_t n = goalReplayTicks;  // 375: 312 at full speed, 62 slowed
    // Pictures before this index last one tick and those from it on three, so at fast + 3 ticks
    // the picture fast + 1 appears. The whole replay lasts fast + 3 * goalReplaySlowTicks ticks;
    // one millisecond earlier the last picture still stands.
    const std::size_t fast = n - goalReplaySlowTicks;
    const struct {
        std::uint32_t ms;
        std::optional<std::size_t> shown;
    } cases[] = {
        {0, 0},
        {tickMs * 10 + 5, 10},
        {std::uint32_t(tickMs * fast) - 1, fast - 1},
        {std::uint32_t(tickMs * fast), fast},
        {std::uint32_t(tickMs * (fast + 3)), fast + 1},
        {std::uint32_t(tickMs * (fast + 3 * goalReplaySlowTicks)) - 1, n - 1},
        {std::uint32_t(tickMs * (fast + 3 * goalReplaySlowTicks)), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(goalReplayPose(n, c.ms), c.shown) << c.ms;
    // Without pictures the replay is over at once, instead of giving index 0 into an empty list.
    EXPECT_EQ(goalReplayPose(0, 0), std::nullopt);
    EXPECT_EQ(goalReplayPose(10, 0), 0u);  // a goal soon after kick-off: all of it slowed
    // Ten pictures of three ticks each last 30 ticks, so tick 29 still shows the last one, 29 / 3
    // = 9.
    EXPECT_EQ(goalReplayPose(10, tickMs * 29), 9u);
}

TEST(GoalReplayPictures, KeepsTheLastSecondsBeforeTheGoal) {
    Match m;
    setUpMatch(m, STREET, streetGround, Rules::full);
    PictureRing ring;
    for (std::uint32_t t = 1; t <= 1000; ++t) {
        m.ticks = t;
        // The ball's Z equals the tick, so a picture stored under the wrong tick would show in its
        // position.
        m.ball.position.Z = f32(t);
        ring.push(m);
    }
    // The ring has gone on to tick 1000, so the pictures after the goal must be left out while the
    // goal's own tick, 900, is kept as the last.
    const std::vector<TickPicture> before = ring.before(900);
    ASSERT_EQ(before.size(), goalReplayTicks);
    EXPECT_EQ(before.front().tick, 900 - goalReplayTicks + 1);
    EXPECT_EQ(before.back().tick, 900u);
    EXPECT_EQ(goalEnd(before).Z, 900.f);
    EXPECT_TRUE(ring.before(100).empty());  // older than the ring keeps
}
