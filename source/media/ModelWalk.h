#pragma once
// What walking a model's chunks tells: whether the structure holds, and which
// picture files the model names (the engine loads those itself).
#include <string>
#include <vector>

#include "media/Problem.h"

namespace grallow::media {

struct ModelWalk {
    Problem problem;
    std::vector<std::string> textures; // as the model names them, in order of appearance
};

} // namespace grallow::media
