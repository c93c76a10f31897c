#pragma once
// Models (3DS, B3D) are walked chunk by chunk before the engine reads them:
// its readers loop for ever on a cut file or a bogus chunk length.
#include <string>

#include "media/Bytes.h"
#include "media/ModelWalk.h"

namespace grallow::media {

// The walk of the model at `path`: its problem (nothing when the structure
// holds) and the picture files it names.
ModelWalk walkModel(const std::string& path);
ModelWalk walkModelBytes(const Bytes& bytes, const std::string& path);

// Nothing when the model at `path` is whole.
inline Problem checkModel(const std::string& path) { return walkModel(path).problem; }

} // namespace grallow::media
