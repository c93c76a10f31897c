#pragma once
// Which rules a match is played by.  `designed` is the match as it was
// first made: keepers who only stand in goal, tackles that win the ball at
// once from any side.  `full` adds keepers who save and tackles that cost.
namespace grallow {

enum class Rules { full, designed };

// What the set-up screens and the command line choose unless told otherwise.
inline constexpr Rules defaultRules = Rules::full;

// "full" or "designed".
inline const char* rulesName(Rules r) { return r == Rules::full ? "full" : "designed"; }

} // namespace grallow
