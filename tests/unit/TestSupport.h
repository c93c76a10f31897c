#pragma once
// The media folder, a file's bytes and a few text helpers, shared by many
// tests.  Test files are built several to a unit: a helper two of them need
// lives here, not twice in their anonymous namespaces.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "match/MatchStateFields.h"

namespace test {

// A flag of the match state by its name (team 1's and team 2's restarts
// live in the two teams' state, so there is no one member to point at).
inline bool& stateFlag(grallow::MatchState& s, const char* name) {
    for (const grallow::StateField& f : grallow::matchStateFields(s))
        if (std::strcmp(f.name, name) == 0)
            return *std::get<bool*>(f.ref);
    throw std::invalid_argument(name);
}

// The media the build forged.
inline const std::filesystem::path kMedia = GRALLOW_MEDIA_DIR;

// A whole file, as bytes or as a string; empty when it cannot be read.
template <typename Bytes = std::vector<char>>
Bytes bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The engine's wide texts hold only ASCII here.
inline std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// How often `part` appears in `text`: for lines that each name it once, how
// many lines do.
inline int linesWith(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

} // namespace test
