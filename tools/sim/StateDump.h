#pragma once
// The whole observable state of a match as one JSON value.
#include "Json.h"
#include "shell/MatchScene.h"

namespace sim {

// `sounds` is the list of sounds started since the previous dump.
Json dumpMatch(grallow::ShownMatch& match, Json sounds);

} // namespace sim
