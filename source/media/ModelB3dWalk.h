#pragma once
// The chunk tree of a Blitz3D (.b3d) file, walked against the file's length.
// The engine's reader keeps reading chunks until the stream position reaches
// the end its parent claims; a negative or overlong length, or a cut file,
// keeps it there for ever.
#include "media/Bytes.h"
#include "media/ModelWalk.h"

namespace grallow::media {

ModelWalk walkB3d(const Bytes& bytes);

} // namespace grallow::media
