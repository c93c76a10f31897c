#pragma once
// The whole observable state of a match as one JSON value.
#include "Json.h"
#include "match/Match.h"

namespace sim {

// `sounds` is the list of sounds started since the previous dump.
Json dumpMatch(grallow::Match& match, Json sounds);

} // namespace sim
