#pragma once
// The match variables by name, for the simulator's dumps and its `set`
// command: one list, so a new variable is added in one place.
#include <variant>
#include <vector>

#include "match/MatchState.h"

namespace grallow {

using FieldRef = std::variant<bool*, int*, u32*, f32*, vector3df*>;

// A field's name, where it lives, and the values it may be given from
// outside: wide enough for any match, narrow enough that play can never
// push it past what its type holds (for vectors, each coordinate).
struct StateField {
    const char* name;
    FieldRef ref;
    double lo = -1e6, hi = 1e6;
};

std::vector<StateField> matchStateFields(MatchState& s);

} // namespace grallow
