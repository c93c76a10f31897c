#pragma once
// What a checker finds wrong with a media file: a text that completes
// "PATH is ...", e.g. "missing" or "damaged: truncated JPEG data".  Nothing
// when the file is sound.
#include <optional>
#include <string>

namespace grallow::media {

using Problem = std::optional<std::string>;

inline Problem missing() { return std::string("missing"); }
inline Problem damaged(const std::string& what) { return "damaged: " + what; }

} // namespace grallow::media
