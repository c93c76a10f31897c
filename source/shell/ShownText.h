#pragma once
// Outside input echoed in a message: what a terminal can show safely (no
// escape sequences, no control characters) and short enough to read.
#include <string>
#include <string_view>

namespace grallow {

// Printable ASCII as it is, every other byte as \xNN, and at most `most`
// bytes of `text` (then "...").
std::string shownText(std::string_view text, std::size_t most = 60);

} // namespace grallow
