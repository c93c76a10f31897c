#pragma once
// The match variables by name, for the simulator's dumps and its `set`
// command: one list, so a new variable is added in one place.
#include <variant>
#include <vector>

#include "shell/MatchState.h"

namespace grallow {

using FieldRef = std::variant<bool*, int*, u32*, f32*, vector3df*>;

struct StateField {
    const char* name;
    FieldRef ref;
};

std::vector<StateField> matchStateFields(MatchState& s);

} // namespace grallow
