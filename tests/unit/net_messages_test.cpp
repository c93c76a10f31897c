// What two games say over the network reads back as it was said, and
// anything else (damaged, truncated, foreign, random) is refused with a
// reason, never trusted.
#include <gtest/gtest.h>

#include <random>

#include "net/NetMessages.h"

using namespace grallow;
using namespace grallow::net;

namespace {

// The order matters: the damage test below picks messages by position, 0 for the hello, 1 for the
// welcome, 3 for the commands and 4 for the hash. Put a new kind at the end.
std::vector<Message> everyKind() {
    ReplaySetup setup;
    setup.mode = STREET;
    setup.ground = 7;
    setup.computer[1] = 2;
    setup.seed = 99;
    Commands c;
    c.firstTick = 120;
    // 0x3ff has all ten command bits set and is the largest sound value; 0x155 sets every other
    // bit, so a shifted or swapped bit would show.
    c.commands = {0, 1, 0x3ff, 0x155};
    c.ack = 117;
    c.senderTick = 119;
    c.clock = 123456;
    c.echoClock = 123400;
    c.echoAgeMs = 7;
    return {Hello{protocolVersion, "1.0.0", 3}, Welcome{protocolVersion, "1.0.0", setup},
            Refuse{protocolVersion, "1.0.0", Refuse::Why::otherVersion}, c, HashAt{6250, 0x0123456789abcdefull},
            Bye{Bye::Why::disagree, 6250}};
}

TEST(NetMessages, EveryKindReadsBackAsItWasSaid) {
    for (const Message& m : everyKind()) {
        const Decoded d = decode(encode(m));
        ASSERT_TRUE(d.message) << d.error;
        // Messages are compared through their bytes, which covers every encoded field without
        // needing an == for each kind.
        EXPECT_EQ(encode(*d.message), encode(m));
        EXPECT_EQ(d.message->index(), m.index());
    }
}

TEST(NetMessages, DamagedBytesAreRefusedWithTheirReason) {
    const std::string commands = encode(everyKind()[3]);
    std::string unknownBits = commands;
    // Byte 5 holds the count and the first command follows in bytes 6 and 7, low byte first. That
    // command is 0, so 0x04 here makes it 0x0400, or 1024, one more than 0x3ff.
    unknownBits[7] = char(0x04);  // the first command's high byte: bit 10 set
    std::string countPastEnd = commands;
    // The message carries four commands. 60 is still an allowed count, so the refusal has to come
    // from the missing bytes and not from the range check that zero meets.
    countPastEnd[5] = char(60);
    std::string zeroCount = commands;
    zeroCount[5] = 0;
    std::string otherMagic = encode(everyKind()[0]);
    otherMagic[1] = 'X';
    std::string badSetup = encode(everyKind()[1]);
    // The 5 is the length of "1.0.0", so this offset, 14 in all, moves if everyKind() changes its
    // version text.
    badSetup[1 + 4 + 2 + 1 + 5 + 1] = char(42);  // the ground
    const struct {
        const char* what;
        // A std::string because messages contain zero bytes. The last row passes its length, 6,
        // for the same reason: a plain literal would end at the first zero.
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"nothing", "", "ends inside the kind"},
        {"an unknown kind", std::string(1, char(9)), "unknown kind"},
        {"a command with unknown bits", unknownBits, "unknown bits"},
        {"a count past the end", countPastEnd, "more commands than bytes"},
        {"no commands", zeroCount, "out of range"},
        {"another magic word", otherMagic, "wrong magic word"},
        {"a ground this game lacks", badSetup, "ground 42"},
        {"bytes after the end", encode(everyKind()[4]) + "x", "after its end"},
        {"a truncated hash", encode(everyKind()[4]).substr(0, 9), "ends inside the hash"},
        {"an unknown reason", std::string("\x06\x07\x00\x00\x00\x00", 6), "unknown reason"},
    };
    for (const auto& c : cases) {
        const Decoded d = decode(c.bytes);
        EXPECT_FALSE(d.message) << c.what;
        EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.what << ": " << d.error;
    }
}

// A hello of a later protocol still tells its version, so the refusal can
// name both.
TEST(NetMessages, AnotherProtocolsHelloStillNamesItsVersion) {
    // The bytes added at the end would get a message of this protocol refused; after another
    // protocol's hello they are passed over.
    const Decoded d = decode(encode(Hello{protocolVersion + 1, "2.0.0", 0}) + "more of a newer hello");
    ASSERT_TRUE(d.message) << d.error;
    EXPECT_EQ(std::get<Hello>(*d.message).version, "2.0.0");
    EXPECT_EQ(std::get<Hello>(*d.message).protocol, protocolVersion + 1);
}

TEST(NetMessages, RandomAndMutatedBytesAreReadSoundOrRefused) {
    // A fixed seed, so a failure comes back with the same bytes on the next run.
    std::mt19937 dice(17);
    std::vector<std::string> good;
    for (const Message& m : everyKind())
        good.push_back(encode(m));
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string bytes;
        // Odd rounds read 0 to 199 random bytes. Even rounds take a good message and overwrite one
        // to three bytes, which now and then leaves it sound, since a byte may be replaced by its
        // own value.
        if (i % 2) {
            bytes.resize(dice() % 200);
            for (char& b : bytes)
                b = char(dice());
        } else {
            bytes = good[dice() % good.size()];
            for (int flips = 1 + dice() % 3; flips > 0; --flips)
                bytes[dice() % bytes.size()] = char(dice());
            // One in four of these is also cut, to anything from nothing up to its full length.
            if (dice() % 4 == 0)
                bytes.resize(dice() % (bytes.size() + 1));
        }
        const Decoded d = decode(bytes);
        if (!d.message) {
            ++refused;
            EXPECT_FALSE(d.error.empty());
            continue;
        }
        // What reads as sound says the same again (a greeting of another
        // protocol reads only as far as its version).
        const bool otherProtocol = std::visit(
            [](const auto& m) {
                // Only kinds with a protocol field can come from another protocol; for the others
                // the requires-expression is false and the lambda returns false.
                if constexpr (requires { m.protocol; })
                    return m.protocol != protocolVersion;
                return false;
            },
            *d.message);
        if (!otherProtocol) {
            // Holds the decoder to one spelling per message: if it ignored a stray bit or byte,
            // encoding again would not give the same bytes.
            EXPECT_EQ(encode(*d.message), bytes);
        }
        if (const Commands* c = std::get_if<Commands>(&*d.message)) {
            EXPECT_LE(c->commands.size(), mostCommandsPerMessage);
            for (std::uint16_t bits : c->commands)
                EXPECT_LT(bits, 1024);
        }
    }
    // Guards against a decoder that lets too much through. Even if all 10000 random rounds are
    // refused, more than 5000 of the 10000 mutated ones must be too.
    EXPECT_GT(refused, 15000);
}

} // namespace
