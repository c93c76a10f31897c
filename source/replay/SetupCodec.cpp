/*
 * Turns a match's set-up into bytes and back. Writer and reader take the fields in the same order
 * and nothing in the bytes names them, so a change to one needs the same change in the other.
 */
#include "replay/SetupCodec.h"

#include "pitch/GroundCatalogue.h"

namespace grallow {

using namespace bytes;

void putSetup(std::string& out, const ReplaySetup& s) {
    putU8(out, unsigned(s.mode));
    putU8(out, s.ground);
    putU8(out, unsigned(s.rules));
    putU8(out, unsigned(s.computer[0]));
    putU8(out, unsigned(s.computer[1]));
    putU8(out, unsigned(s.length));
    putU32(out, s.seed);
    putU8(out, unsigned(s.firstKickOff));
}

ReplaySetup readSetup(Reader& in) {
    ReplaySetup s;
    s.mode = gamemode(in.field("mode", STREET));
    s.ground = in.field("ground", 255);
    // Looked up only while the reader is good, so a value that failed to read is not reported as
    // an unknown ground.
    if (!in.failed() && !findGround(s.ground))
        in.fail("has ground " + std::to_string(s.ground) + ", which this game does not have");
    s.rules = Rules(in.field("rules", unsigned(Rules::designed)));
    s.computer[0] = int(in.field("team 1's player", 3));
    s.computer[1] = int(in.field("team 2's player", 3));
    s.length = MatchLength(in.field("length", unsigned(MatchLength::ten)));
    s.seed = in.u32("the seed");
    const std::uint32_t kickOff = in.field("the kick-off", 2);
    // The bound given to the reader is only an upper one, so 0 is refused here.
    if (!in.failed() && kickOff < 1)
        in.fail("has the kick-off 0, out of range");
    s.firstKickOff = int(kickOff);
    return s;
}

} // namespace grallow
