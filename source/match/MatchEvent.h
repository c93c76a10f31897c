#pragma once
// What the referee and the players did that a log or a test may wait for.
#include <irrlicht.h>

#include <string>

namespace grallow {

struct MatchEvent {
    enum class Kind { goal, goalKick, corner, throwIn, kickOff, shot, save, parry, tackleWon, tackleMissed, pass,
                      interception, halfTime, fullTime };
    Kind kind;
    int team;        // the scorer, the team that restarts, kicks off, shoots, saves, tackles,
                     // passes or cuts the ball out; 0 for the whistles that end a half
    irr::u32 tick;   // the tick it happened in
    // A shot's distance from the goal line it was struck at, and whether it
    // would have crossed that line between the posts.
    irr::f32 distance = 0;
    bool onTarget = false;
};

// A sound the match asks for in a tick; the shell plays it after the
// frame's ticks, so that the tick itself touches no engine.
enum class SoundCue { kick, whistle, goal };

// "goal", "goal_kick", "corner", "throw_in", "kick_off", "shot", "save",
// "parry", "tackle_won", "tackle_missed", "pass", "interception", "half_time",
// "full_time".
const char* eventName(MatchEvent::Kind kind);

// "event NAME team T tick N", and for a shot " distance D on_target 0|1".
std::string eventLine(const MatchEvent& e);

} // namespace grallow
