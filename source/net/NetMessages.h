#pragma once
// What two games say to each other over the network, as bytes and back.
// Every datagram is outside input from anyone on the network: decoding
// checks every field and every count against the bytes there are, and a
// message that does not fit is refused whole with its reason.
//
// Each message begins with its kind (u8); numbers are little-endian.
//   hello    the joiner's first word: magic "GRLN", u16 protocol, u8 n + the
//            game's version (plain text, at most 32 bytes), u8 who plays its
//            team (0 a person, 1-3 the computer's level + 1)
//   welcome  the host's answer: magic, protocol, version, the match's set-up
//   refuse   magic, protocol, version, u8 why (1 other version, 2 full)
//   commands u32 first tick, u8 count (1..64), count × u16 commands (ten bits
//            each), u32 ack (ticks of the other side's commands held so far),
//            u32 the sender's tick, u32 the sender's clock (ms), u32 the last
//            clock seen from the other side, u16 ms since it was seen
//   hash     u32 tick, u64 the state's hash at it
//   bye      u8 why (1 left the match, 2 the games disagree), u32 tick
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/Replay.h"

namespace grallow::net {

inline constexpr char netMagic[] = "GRLN";
inline constexpr std::uint16_t protocolVersion = 1;
// The most ticks of commands one datagram carries: about a second.
inline constexpr std::size_t mostCommandsPerMessage = 64;

struct Hello {
    std::uint16_t protocol = protocolVersion;
    std::string version;
    // Who plays the joiner's team: 0 a person, else 1 + the computer's
    // level (its keeper plays by that level, on both machines).
    std::uint8_t player = 0;
};
struct Welcome {
    std::uint16_t protocol = protocolVersion;
    std::string version;
    ReplaySetup setup;
};
struct Refuse {
    enum class Why : std::uint8_t { otherVersion = 1, full = 2 };
    std::uint16_t protocol = protocolVersion;
    std::string version;
    Why why = Why::full;
};
struct Commands {
    std::uint32_t firstTick = 0;
    std::vector<std::uint16_t> commands;  // packCommand's ten bits, tick by tick
    std::uint32_t ack = 0;
    std::uint32_t senderTick = 0;
    std::uint32_t clock = 0;
    std::uint32_t echoClock = 0;
    std::uint16_t echoAgeMs = 0;
};
struct HashAt {
    std::uint32_t tick = 0;
    std::uint64_t hash = 0;
};
struct Bye {
    enum class Why : std::uint8_t { left = 1, disagree = 2 };
    Why why = Why::left;
    std::uint32_t tick = 0;
};

using Message = std::variant<Hello, Welcome, Refuse, Commands, HashAt, Bye>;

std::string encode(const Message& m);

struct Decoded {
    std::optional<Message> message;
    std::string error;  // why the bytes were refused, when they were
};
Decoded decode(std::string_view bytes);

} // namespace grallow::net
