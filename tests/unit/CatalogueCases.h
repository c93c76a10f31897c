#pragma once
// The grounds of the catalogue as test parameters.
#include <vector>

#include "pitch/GroundCatalogue.h"

namespace test {

// The stadiumselect values of the catalogue, one test case each.
inline std::vector<unsigned> catalogueIds() {
    std::vector<unsigned> ids;
    for (const grallow::Ground& g : grallow::groundCatalogue)
        ids.push_back(g.id);
    return ids;
}

inline const grallow::Ground& groundOf(unsigned id) { return *grallow::findGround(id); }

} // namespace test
