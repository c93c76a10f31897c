#pragma once
// The chunk structure of a PNG file: signature, chunks that fit the file and
// pass their checksums, IHDR first (with a size the engine can allocate and
// a pixel layout PNG defines) and IEND last.
#include "media/Bytes.h"
#include "media/Problem.h"

namespace grallow::media {

Problem pngStructureProblem(const Bytes& b);

} // namespace grallow::media
