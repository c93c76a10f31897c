#pragma once
// Reading a script line: its words, and numbers that must fit what they are
// for.  A word that does not is a ScriptError naming it.
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Words separated by blanks; a word in double quotes keeps its blanks (and
// its quotes), and '#' outside quotes starts a comment.
std::vector<std::string> split(const std::string& line);

// A finite number.
double number(const std::string& word);
// A number from lo to hi.
double numberIn(const std::string& word, double lo, double hi);
// A whole number from lo to hi.
long whole(const std::string& word, long lo, long hi);

// A command line of lo to hi words, the command's own included.
void needWords(const std::vector<std::string>& words, std::size_t lo, std::size_t hi);

// Coordinates and other lengths in world units: far beyond any ground, yet
// small enough that squaring them stays finite in single precision.
inline constexpr double worldLimit = 1e6;

} // namespace sim
