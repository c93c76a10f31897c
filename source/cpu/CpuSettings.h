#pragma once
// How well the computer plays: the slower it reacts, the worse it aims, the
// fewer tackles and passes it goes for, the easier it is to beat.  Three
// levels, as a table.
#include <irrlicht.h>

#include <optional>
#include <string_view>

namespace grallow::cpu {

struct CpuSettings {
    // A situation must last this long before the computer answers it with a
    // button (a tackle, a pass, a shot, a change of player).
    irr::u32 reactionMs = 250;
    // The pause before it takes a kick-off, throw-in, goal kick or corner.
    irr::u32 restartPauseMs = 1000;
    // How often it looks again where to run.
    irr::u32 steerMs = 100;
    // The spread (one standard deviation) of its judgement of where its
    // player faces when it decides to shoot.
    double aimErrorDegrees = 6;
    // Where the rules let a shooter aim, the share of its shots it aims
    // inside the post away from the keeper; the rest go at the middle of
    // the goal, where he stands.
    double aimSkill = 0.8;
    // The share of seconds in which it goes for a tackle it could make, and
    // plays a pass it sees: a slack side lets holders run and dribbles into
    // a crowd.
    double tackleChance = 1;
    double passChance = 1;
    // The share of seconds in which its dribbler steers round opponents
    // (else it runs straight for the goal, into whoever stands there).
    double dribbleCare = 1;
    // How clear of opponents the way of a pass along the ground must look
    // (else it lofts the pass): a careless side plays it into their feet.
    double clearLane = 70;
    // How much wider than a safe aim, as a share of the goal's width, it
    // still shoots: a hopeful side shoots wide more often.
    double shotHope = 0;
    // The farthest it shoots from, as a share of how far the rules let it.
    double shotRange = 1;
    // A holder who has come no closer to the goal for this long plays the
    // ball on, whatever else it would do.
    irr::u32 stuckMs = 3000;
    // How near his line its keeper rushes at a loose ball in front of goal:
    // a slack keeper waits for the shot, and a dribbler can walk it in.
    irr::f32 keeperRushWithin = 300;
};

enum class Level { easy, normal, hard };
inline constexpr Level defaultLevel = Level::normal;

// The settings a level plays by.
CpuSettings settingsOf(Level level);
// "easy", "normal", "hard".
const char* levelName(Level level);
std::optional<Level> levelNamed(std::string_view name);

} // namespace grallow::cpu
