/*
 * Turns a Message into the bytes of one datagram and back. encode lets std::visit pick the Encoder
 * overload, which writes the kind byte and then the fields; decode hands a Reader to readMessage,
 * which switches on that byte and reads the same fields. The two sides must keep the same order
 * and widths, so a change to one needs its twin. A bad field marks the Reader as failed while
 * reading may go on, and decode looks at that mark at the end, giving either a whole message or
 * only the error text.
 */
#include "net/NetMessages.h"

#include <algorithm>

#include "files/LittleEndian.h"
#include "replay/ReplayCodec.h"
#include "replay/SetupCodec.h"

namespace grallow::net {

using namespace bytes;

namespace {

// These numbers travel as the first byte, 1 for hello up to 6 for bye, so inserting or reordering
// entries changes what the other side reads.
enum class Kind : std::uint8_t { hello = 1, welcome, refuse, commands, hash, bye };

// Bounds the version both when written and when read; its length travels in one byte.
constexpr std::size_t mostVersionBytes = 32;

void putGreeting(std::string& out, std::uint16_t protocol, const std::string& version) {
    // The array also holds a terminating zero, so the length is given to keep that out of the
    // message.
    out.append(netMagic, 4);
    putU16(out, protocol);
    // A longer version is cut, not refused: 40 bytes go out as the count 32 and the first 32
    // bytes.
    const std::string v = version.substr(0, mostVersionBytes);
    putU8(out, unsigned(v.size()));
    out += v;
}

struct Greeting {
    std::uint16_t protocol = 0;
    std::string version;
};

// The magic word, the protocol and the game's version: plain text, so that
// it can be shown.  A different protocol still reads, so that the other
// side can be told whose version is whose.
Greeting readGreeting(Reader& in) {
    Greeting g;
    if (in.raw(4, "the magic word") != std::string_view(netMagic, 4))
        in.fail("is not Grallow's (wrong magic word)");
    g.protocol = std::uint16_t(in.u16("the protocol"));
    g.version = in.plainText(mostVersionBytes, "a game version");
    return g;
}

struct Encoder {
    std::string out;
    void operator()(const Hello& h) {
        putU8(out, unsigned(Kind::hello));
        putGreeting(out, h.protocol, h.version);
        putU8(out, h.player);
    }
    void operator()(const Welcome& w) {
        putU8(out, unsigned(Kind::welcome));
        putGreeting(out, w.protocol, w.version);
        putSetup(out, w.setup);
    }
    void operator()(const Refuse& r) {
        putU8(out, unsigned(Kind::refuse));
        putGreeting(out, r.protocol, r.version);
        putU8(out, unsigned(r.why));
    }
    void operator()(const Commands& c) {
        putU8(out, unsigned(Kind::commands));
        putU32(out, c.firstTick);
        // Commands past the limit are left out, and the count byte tells what was really written.
        // An empty list gives count 0, which readMessage refuses, so a sender needs at least one
        // command.
        const std::size_t n = std::min(c.commands.size(), mostCommandsPerMessage);
        putU8(out, unsigned(n));
        for (std::size_t i = 0; i < n; ++i)
            putU16(out, c.commands[i]);
        putU32(out, c.ack);
        putU32(out, c.senderTick);
        putU32(out, c.clock);
        putU32(out, c.echoClock);
        putU16(out, c.echoAgeMs);
    }
    void operator()(const HashAt& h) {
        putU8(out, unsigned(Kind::hash));
        putU32(out, h.tick);
        putU64(out, h.hash);
    }
    void operator()(const Bye& b) {
        putU8(out, unsigned(Kind::bye));
        putU8(out, unsigned(b.why));
        putU32(out, b.tick);
    }
};

Message readMessage(Reader& in) {
    const std::uint32_t kind = in.u8("the kind");
    switch (Kind(kind)) {
    case Kind::hello: {
        const Greeting g = readGreeting(in);
        Hello h{g.protocol, g.version, 0};
        // A hello of another protocol may end after its greeting.
        if (!in.failed() && g.protocol == protocolVersion)
            h.player = std::uint8_t(in.field("the joiner's player", 3));
        else if (!in.failed())
            in.raw(in.left(), "the rest");
        return h;
    }
    case Kind::welcome: {
        const Greeting g = readGreeting(in);
        Welcome w{g.protocol, g.version, {}};
        // A set-up of another protocol may not read: its greeting is enough.
        if (!in.failed() && g.protocol == protocolVersion)
            w.setup = readSetup(in);
        else if (!in.failed())
            in.raw(in.left(), "the rest");
        return w;
    }
    case Kind::refuse: {
        const Greeting g = readGreeting(in);
        Refuse r{g.protocol, g.version, Refuse::Why::full};
        // Read whatever the protocol is, unlike the tails of hello and welcome, so a game of
        // another version can still learn why it was refused.
        const std::uint32_t why = in.u8("the reason");
        if (!in.failed() && (why < 1 || why > 2))
            in.fail("has an unknown reason " + std::to_string(why));
        // An unknown value is stored too, but decode drops the message once the reader has failed.
        r.why = Refuse::Why(why);
        return r;
    }
    case Kind::commands: {
        Commands c;
        c.firstTick = in.u32("the first tick");
        const std::uint32_t n = in.u8("the command count");
        if (!in.failed() && (n == 0 || n > mostCommandsPerMessage))
            in.fail("has " + std::to_string(n) + " commands, out of range");
        // Two bytes per command: a count of 64 needs 128 bytes left before the loop starts.
        if (!in.failed() && std::size_t(n) * 2 > in.left())
            in.fail("has more commands than bytes");
        // Summed in 64 bits, since a first tick of 4294967295 plus one command would wrap to 0 and
        // pass.
        if (!in.failed() && std::uint64_t(c.firstTick) + n > mostReplayTicks)
            in.fail("has ticks past any match");
        for (std::uint32_t i = 0; i < n && !in.failed(); ++i) {
            const std::uint32_t bits = in.u16("a command");
            // 1023 is the largest command accepted; 1024 sets the eleventh bit and is refused.
            if (!in.failed() && bits >> 10)
                in.fail("has a command with unknown bits");
            c.commands.push_back(std::uint16_t(bits));
        }
        c.ack = in.u32("the acknowledgement");
        c.senderTick = in.u32("the sender's tick");
        c.clock = in.u32("the clock");
        c.echoClock = in.u32("the echoed clock");
        c.echoAgeMs = std::uint16_t(in.u16("the echo's age"));
        // The limit itself is allowed. The clocks and the echo's age have no range check.
        if (!in.failed() && (c.ack > mostReplayTicks || c.senderTick > mostReplayTicks))
            in.fail("has ticks past any match");
        return c;
    }
    case Kind::hash: {
        HashAt h;
        h.tick = in.u32("the tick");
        h.hash = in.u64("the hash");
        if (!in.failed() && h.tick > mostReplayTicks)
            in.fail("has a tick past any match");
        return h;
    }
    case Kind::bye: {
        Bye b;
        const std::uint32_t why = in.u8("the reason");
        if (!in.failed() && (why < 1 || why > 2))
            in.fail("has an unknown reason " + std::to_string(why));
        b.why = Bye::Why(why);
        b.tick = in.u32("the tick");
        return b;
    }
    }
    // Reached only when no case matched. If the kind byte itself could not be read, that error
    // stands.
    if (!in.failed())
        in.fail("is of unknown kind " + std::to_string(kind));
    return Bye{};
}

} // namespace

std::string encode(const Message& m) {
    Encoder e;
    std::visit(e, m);
    return e.out;
}

Decoded decode(std::string_view bytes) {
    Reader in(bytes);
    Message m = readMessage(in);
    // A message must fill its datagram exactly, which is why a hello or welcome of another
    // protocol reads off its remaining bytes.
    if (!in.failed() && in.left() > 0)
        in.fail("has " + std::to_string(in.left()) + " bytes after its end");
    if (in.failed())
        return {std::nullopt, in.error()};
    return {std::move(m), {}};
}

} // namespace grallow::net
