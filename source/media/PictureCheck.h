#pragma once
// Pictures (JPEG, PNG) are checked before the engine decodes them: its own
// readers trust the data and run past the end of a damaged file.
#include <string>

#include "media/Bytes.h"
#include "media/Problem.h"

namespace grallow::media {

// Nothing when the file at `path` is a complete JPEG or PNG picture that
// decodes; otherwise what is wrong.
Problem checkPicture(const std::string& path);
Problem checkPictureBytes(const Bytes& bytes);

} // namespace grallow::media
