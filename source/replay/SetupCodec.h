#pragma once
// A match's set-up as bytes, as replay files and the network hello carry
// it: mode, ground, rules, each team's player, length, seed and the team
// that kicks off first.
#include <string>

#include "files/LittleEndian.h"
#include "replay/Replay.h"

namespace grallow {

void putSetup(std::string& out, const ReplaySetup& s);
// Every field checked against what this game has; on a bad one the reader
// fails with the reason.
ReplaySetup readSetup(bytes::Reader& in);

} // namespace grallow
