#pragma once
// A replay as bytes, and back.  The bytes are outside input: every field is
// checked before it is used, and nothing is allocated on a count the bytes
// cannot back.
//
// Layout, little-endian:
//   "GRALLOWR"  magic word (8 bytes)
//   u16         format version (replayFormat)
//   u8 n, n     the recording game's version (at most 32 bytes)
//   u8 ×6       mode, ground, rules, team 1's computer, team 2's computer, length
//   u32         seed
//   u8          the team that kicked off first
//   u32         ticks
//   u32 runs, then per run: u24 both commands (team 1's 10 bits, then team
//               2's), varint ticks in the run (at least 1)
//   u32 hashes, then per hash: u32 tick, u64 hash
// The runs cover the ticks exactly; the hashes' ticks rise and lie within
// them; nothing follows.
#include <cstdint>
#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace grallow {

inline constexpr char replayMagic[] = "GRALLOWR";
inline constexpr std::uint16_t replayFormat = 1;
// Six hours of match time: a bigger count is damage, not a match.
inline constexpr std::uint32_t mostReplayTicks = 6 * 3600 * 1000 / tickMs;

std::string encodeReplay(const Replay& r);

// The replay, or what is wrong with the bytes (one short phrase).
struct DecodedReplay {
    Replay replay;
    std::string error;  // empty when the bytes were a whole, sound replay
};
DecodedReplay decodeReplay(std::string_view bytes);

} // namespace grallow
