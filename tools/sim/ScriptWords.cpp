/*
 * Cuts a script line into words and turns words into checked numbers. Each failure is thrown as a
 * ScriptError naming the word or command at fault, so callers get either a usable value or an
 * exception. Both range checks go through the one strict number parser.
 */
#include "ScriptWords.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <sstream>

namespace sim {

namespace {

// Streams print 0.5 as it stands, where std::to_string would give 0.500000.
std::string show(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

// A # starts a comment only where a word would begin, so a#b stays one word. Quoted text keeps its
// quotes and its spaces: say "a b" # note gives say and "a b". An empty line gives no words.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                throw ScriptError("unclosed quote");
            words.push_back(line.substr(i, close + 1 - i));
            i = close + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

double number(const std::string& word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 12x fails, and inf and nan, which from_chars accepts, are
    // turned away here.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw ScriptError("bad number '" + word + "'");
    return value;
}

double numberIn(const std::string& word, double lo, double hi) {
    const double value = number(word);
    if (value < lo || value > hi)
        throw ScriptError("'" + word + "' is not a number from " + show(lo) + " to " + show(hi));
    return value;
}

long whole(const std::string& word, long lo, long hi) {
    const double value = number(word);
    // Tests the value, not the spelling: 1e3 passes as 1000 and 2.5 fails. Both bounds are
    // included.
    if (value != std::floor(value) || value < lo || value > hi)
        throw ScriptError("'" + word + "' is not a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi));
    return long(value);
}

// The counts include the command's own name in words[0], which the message needs, so the list must
// not be empty.
void needWords(const std::vector<std::string>& words, std::size_t lo, std::size_t hi) {
    if (words.size() < lo || words.size() > hi)
        throw ScriptError("wrong number of arguments for '" + words[0] + "'");
}

} // namespace sim
