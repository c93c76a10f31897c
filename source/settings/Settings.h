#pragma once
// The player's choices kept between runs, and the text they are kept as: a
// small ini file a person can read and edit by hand.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/CpuSettings.h"
#include "match/MatchLength.h"
#include "match/Rules.h"
#include "settings/Bindings.h"
#include "settings/RenderScale.h"

namespace grallow {

// The UDP port a network match is hosted on unless another is chosen.
inline constexpr unsigned defaultHostPort = 29460;

struct Settings {
    Rules rules = defaultRules;
    cpu::Level level = cpu::defaultLevel;
    MatchLength length = defaultLength;
    int cameraView = 0;       // 0 broadcast, 1 follow
    bool goalReplays = true;  // each goal shown again after its celebration
    int musicVolume = 80;     // 0..100
    int effectsVolume = 100;  // 0..100
    bool mute = false;
    bool fullscreen = false;
    RenderScaleChoice renderScale{};
    std::string joinAddress{};  // the last game joined, as isJoinAddress takes it; empty for none
    unsigned hostPort = defaultHostPort;  // 1..65535
    Bindings bindings{};
    bool operator==(const Settings&) const = default;
};

// One thing wrong in a settings file, said so that a player can find it.
struct SettingsProblem {
    std::string key;   // the key it is about; empty when it is about a line or the whole file
    std::string what;  // a phrase naming it, e.g. `bad value for length ("7")`
};

struct SettingsRead {
    Settings settings;  // defaults for whatever was missing or could not be read
    std::vector<SettingsProblem> problems;
    // One line for standard error, empty when all was well (set by readSettings).
    std::string message;
};

// A port as a person types it: 1 to 65535 in at most five digits.
std::optional<unsigned> portNamed(std::string_view text);

// Where a game to join is: a host name or dotted address of at most 253
// letters, digits, '.' and '-', maybe followed by ":PORT".  Nothing else,
// not even a space, since it is handed on to the network as it stands.
bool isJoinAddress(std::string_view text);

// The text the game writes: every setting, with the values it may take.
std::string settingsText(const Settings& s);

// Reads what it can; parseSettings(settingsText(s)).settings == s.
SettingsRead parseSettings(std::string_view text);

// The text to save over `old` (the file as it was, or empty): `old` with
// the value of each setting the game knows put in its line, settings it
// lacks added to their sections, and everything else (comments, sections
// and keys of a newer game, lines it cannot read) kept as it was.
std::string mergedSettingsText(std::string_view old, const Settings& s);

} // namespace grallow
