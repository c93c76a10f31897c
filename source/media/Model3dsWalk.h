#pragma once
// The chunk tree of a 3D Studio (.3ds) file, walked against the file's length.
// The engine's reader loops until a chunk's bytes are used up, so a chunk
// shorter than its header, or one that claims more than its parent holds,
// keeps it reading for ever; counts that outgrow their chunk make it read
// another chunk's bytes as geometry.  Many chunks it reads only in part and
// goes on from there, so those must hold exactly what it reads: a count that
// claims fewer records than the chunk holds leaves it with a count and no
// records, and it reads whatever is left over as chunks of its own.
#include "media/Bytes.h"
#include "media/ModelWalk.h"

namespace grallow::media {

ModelWalk walk3ds(const Bytes& bytes);

} // namespace grallow::media
