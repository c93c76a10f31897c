#include "cpu/CpuSettings.h"

namespace grallow::cpu {

namespace {

struct LevelEntry {
    Level level;
    const char* name;
    CpuSettings settings;
};

// Hard is the computer at its sharpest: every tackle and pass it sees, a
// quarter of a second to answer.  The lower levels are slower, aim worse,
// let holders run and dribble into a crowd.
const LevelEntry levels[] = {
    {Level::easy, "easy", {.reactionMs = 750, .steerMs = 300, .aimErrorDegrees = 20, .aimSkill = 0.15,
                           .tackleChance = 0.1, .passChance = 0.5, .dribbleCare = 0.4, .clearLane = 0, .shotRange = 0.9, .keeperRushWithin = 200}},
    {Level::normal, "normal", {.reactionMs = 400, .steerMs = 150, .aimErrorDegrees = 9, .aimSkill = 0.35,
                               .tackleChance = 0.2, .passChance = 0.85, .dribbleCare = 0.8, .clearLane = 15, .shotRange = 0.9, .keeperRushWithin = 280}},
    {Level::hard, "hard", {.aimSkill = 0.7, .tackleChance = 0.45, .clearLane = 25, .shotRange = 0.9}},
};

} // namespace

CpuSettings settingsOf(Level level) {
    for (const LevelEntry& e : levels)
        if (e.level == level)
            return e.settings;
    return {};
}

const char* levelName(Level level) {
    for (const LevelEntry& e : levels)
        if (e.level == level)
            return e.name;
    return "";
}

std::optional<Level> levelNamed(std::string_view name) {
    for (const LevelEntry& e : levels)
        if (name == e.name)
            return e.level;
    return std::nullopt;
}

} // namespace grallow::cpu
