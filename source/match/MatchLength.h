#pragma once
// How long a match lasts: two halves of a few minutes of game time, or the
// clock running without end as the match was first made.
#include <optional>
#include <string_view>

namespace grallow {

enum class MatchLength { endless, three, five, ten };

// What the set-up screens and the command line choose unless told otherwise.
inline constexpr MatchLength defaultLength = MatchLength::five;

// Minutes of game time in each half; 0 when the match has no end.
inline constexpr unsigned halfMinutes(MatchLength l) {
    switch (l) {
    case MatchLength::three: return 3;
    case MatchLength::five: return 5;
    case MatchLength::ten: return 10;
    case MatchLength::endless: break;
    }
    return 0;
}

// "endless", "3", "5" or "10": the words of the command line and the settings.
inline const char* lengthName(MatchLength l) {
    switch (l) {
    case MatchLength::three: return "3";
    case MatchLength::five: return "5";
    case MatchLength::ten: return "10";
    case MatchLength::endless: break;
    }
    return "endless";
}

// The length a word names, if any.
inline std::optional<MatchLength> lengthNamed(std::string_view word) {
    for (MatchLength l : {MatchLength::endless, MatchLength::three, MatchLength::five, MatchLength::ten})
        if (word == lengthName(l))
            return l;
    return std::nullopt;
}

} // namespace grallow
