/*
 * Turns a replay into bytes and back, with the ticks stored as runs of equal commands. Writer and
 * reader go through the fields in the same order, so a change to one needs the same change in the
 * other and a new format number. Decoding notes problems in the Reader and goes on to the next
 * check; the end of decodeReplay turns them into the error and empties the replay.
 */
#include "replay/ReplayCodec.h"

#include <cstring>

#include "files/LittleEndian.h"
#include "replay/SetupCodec.h"

namespace grallow {

using namespace bytes;

namespace {

constexpr std::size_t mostVersionBytes = 32;

// A count read from the bytes, checked against what the rest of the bytes
// can hold at `each` bytes an item, before anything is made for it.
std::uint32_t countOf(Reader& in, const char* what, std::size_t each) {
    // The product is taken in 64 bits because a large count times the item size can pass 32 bits.
    // At 12 bytes an item, a count of 1000 needs 12000 bytes still unread.
    const std::uint32_t n = in.u32(what);
    if (!in.failed() && std::uint64_t(n) * each > in.left())
        in.fail(std::string(what) + " (" + std::to_string(n) + ") runs past the end of the file");
    return in.failed() ? 0 : n;
}

} // namespace

std::string encodeReplay(const Replay& r) {
    std::string out(replayMagic, 8);
    putU16(out, replayFormat);
    // A longer version is cut here, as the reader takes at most this many bytes.
    const std::string version = r.version.substr(0, mostVersionBytes);
    putU8(out, unsigned(version.size()));
    out += version;
    putSetup(out, r.setup);
    putU32(out, std::uint32_t(r.ticks.size()));

    // A tick's two commands are mostly those of the tick before: runs of
    // equal ticks keep a match in a few bytes a second.
    std::string runs;
    // Ticks A A A B become two runs, A for 3 and B for 1: eight bytes in place of sixteen. The
    // runs go to their own buffer because their number, known only after the loop, is written
    // ahead of them.
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < r.ticks.size();) {
        const std::uint32_t both = r.ticks[i] & 0xfffff;
        std::size_t j = i + 1;
        while (j < r.ticks.size() && (r.ticks[j] & 0xfffff) == both)
            ++j;
        // The 20 bits go out as the low 16 and then the top 4 in a byte of their own, which the
        // reader takes back as one u24.
        putU16(runs, both & 0xffff);
        putU8(runs, both >> 16);
        putVarint(runs, std::uint32_t(j - i));
        ++count;
        i = j;
    }
    putU32(out, count);
    out += runs;
    putU32(out, std::uint32_t(r.hashes.size()));
    for (const TickHash& h : r.hashes) {
        putU32(out, h.tick);
        putU64(out, h.hash);
    }
    return out;
}

DecodedReplay decodeReplay(std::string_view bytes) {
    DecodedReplay out;
    Replay& r = out.replay;
    Reader in(bytes);
    if (in.raw(8, "the magic word") != std::string_view(replayMagic, 8)) {
        out.error = "is not a Grallow replay (wrong magic word)";
        return out;
    }
    const std::uint32_t format = in.u16("the format version");
    if (!in.failed() && format != replayFormat)
        in.fail("has format version " + std::to_string(format) + ", this game reads " + std::to_string(replayFormat));
    r.version = in.plainText(mostVersionBytes, "a game version");

    r.setup = readSetup(in);

    // The tick count cannot be checked against the bytes left, since one short run may stand for
    // thousands of ticks. The fixed limit bounds the reserve below instead.
    const std::uint32_t ticks = in.u32("the tick count");
    if (!in.failed() && ticks > mostReplayTicks)
        in.fail("has " + std::to_string(ticks) + " ticks, more than any match");
    // Four bytes is the shortest run: three of commands and at least one of varint.
    const std::uint32_t runs = countOf(in, "the command runs", 4);
    if (!in.failed() && runs > ticks)
        in.fail("has more command runs than ticks");
    if (!in.failed())
        r.ticks.reserve(ticks);
    for (std::uint32_t i = 0; i < runs && !in.failed(); ++i) {
        const std::uint32_t both = in.u24("a command run");
        const std::uint32_t length = in.varint("a command run");
        if (in.failed())
            break;
        // The ticks held so far never exceed the total, so the subtraction cannot wrap. A run of
        // length 0 is refused as well.
        if (both >> 20)
            in.fail("has a command with unknown bits at run " + std::to_string(i));
        else if (length == 0 || length > ticks - r.ticks.size())
            in.fail("has command runs that do not add up to its " + std::to_string(ticks) + " ticks");
        if (in.failed())
            break;
        r.ticks.insert(r.ticks.end(), length, both);
    }
    // Runs of 60 and 30 for 100 ticks pass each check in the loop and are caught here.
    if (!in.failed() && r.ticks.size() != ticks)
        in.fail("has command runs that do not add up to its " + std::to_string(ticks) + " ticks");

    const std::uint32_t hashes = countOf(in, "the hashes", 12);
    if (!in.failed())
        r.hashes.reserve(hashes);
    for (std::uint32_t i = 0; i < hashes && !in.failed(); ++i) {
        const std::uint32_t tick = in.u32("a hash");
        const std::uint64_t hash = in.u64("a hash");
        if (in.failed())
            break;
        // Ticks must rise strictly, without repeats, because ReplayFeed::parted looks them up by
        // binary search.
        if (tick == 0 || tick > ticks || (!r.hashes.empty() && tick <= r.hashes.back().tick))
            in.fail("has a hash at tick " + std::to_string(tick) + ", out of order or past its end");
        else
            r.hashes.push_back({tick, hash});
    }
    if (!in.failed() && in.left() > 0)
        in.fail("has " + std::to_string(in.left()) + " bytes after its end");
    // A caller gets either the whole replay or an error with an empty one, never the part read
    // before the failure.
    out.error = in.error();
    if (!out.error.empty())
        out.replay = Replay{};
    return out;
}

} // namespace grallow
