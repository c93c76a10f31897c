#pragma once
// A match: its plain state beside the engine handles of its scene.  Every
// control, rule and team-logic function works on the state; the tick that
// calls them, and the drawing that shows them, live above, in the shell.
#include <irrlicht.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/TeamCommand.h"
#include "match/BallFlight.h"
#include "match/MatchEvent.h"
#include "match/MatchLength.h"
#include "match/MatchState.h"
#include "match/MatchStats.h"
#include "match/Rules.h"
#include "pitch/GameMode.h"
#include "pitch/NameLabel.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

inline constexpr int maxPlayers = 11;

// The match advances in ticks of this many milliseconds of match time,
// whatever the frame rate: about sixty a second.
inline constexpr irr::u32 tickMs = 16;

// Where the camera stands and looks.
struct CameraView {
    irr::core::vector3df position{-2150, 1200, 0};
    irr::core::vector3df target{0, 0, 100};
};

// Engine handles of the match scene, created once when the match is built.
// They only show the match: the scene is written from the state once per
// drawn frame.  The scene manager owns the nodes; the scene owns the
// players, their labels and the stadium, and lets them go with the match.
struct MatchScene {
    MatchScene() = default;
    MatchScene(const MatchScene&) = delete;
    MatchScene& operator=(const MatchScene&) = delete;
    ~MatchScene();

    irr::IrrlichtDevice* device = nullptr;
    irr::video::IVideoDriver* driver = nullptr;
    irr::scene::ISceneManager* smgr = nullptr;
    irr::gui::IGUIEnvironment* guienv = nullptr;

    gamemode mode = CLASSIC;
    unsigned ground = 1;  // the catalogue id of the ground
    int pn = 0;           // players per team

    Stadium* stat = nullptr;
    Player* t1players[maxPlayers] = {};
    Player* t2players[maxPlayers] = {};
    const wchar_t* namearray1[maxPlayers] = {};
    const wchar_t* namearray2[maxPlayers] = {};
    NameLabel* playernames[maxPlayers] = {};
    NameLabel* playernames2[maxPlayers] = {};

    // What shows them.  A node is null when its mesh could not be loaded;
    // the match goes on the same without it.
    irr::scene::IAnimatedMeshSceneNode* t1nodes[maxPlayers] = {};
    irr::scene::IAnimatedMeshSceneNode* t2nodes[maxPlayers] = {};
    irr::scene::ITextSceneNode* t1labelNodes[maxPlayers] = {};
    irr::scene::ITextSceneNode* t2labelNodes[maxPlayers] = {};
    // The frame loop each player's node was last given: giving it again
    // would start the loop over.
    int t1loops[maxPlayers][2] = {};
    int t2loops[maxPlayers][2] = {};
    // Never null: an empty node stands in when the ball's mesh is missing.
    irr::scene::ISceneNode* ballNode = nullptr;
    irr::scene::ICameraSceneNode* node2 = nullptr;

    irr::gui::IGUIStaticText* playerlabel = nullptr;   // team 1's name box
    irr::gui::IGUIStaticText* playerlabel2 = nullptr;  // team 2's name box
    irr::gui::IGUIStaticText* scoretable = nullptr;
    // The rings under the selected players, and the restart hint: found
    // once when made, not looked up every frame.
    irr::scene::ISceneNode* markers[2] = {};
    irr::gui::IGUIElement* restartHint = nullptr;
    // The figures shown during the half-time break, while they show.
    irr::gui::IGUIElement* halfTimePanel = nullptr;
    // The window caption last set, and the frame rate it shows: how fast the
    // machine draws is no part of the match.
    std::wstring caption;
    int lastFPS = -1;
};

// A team's slide tackles under the full rules: the slide under way, and
// how long its tackler must wait (and lies down, after a miss).
struct SlideState {
    int slider = -1;           // the sliding player, or -1
    irr::f32 heading = 0;      // the way he slides, in degrees
    bool fromBehind = false;   // he started in the holder's back
    bool blind = false;        // he started with the ball out of his reach
    irr::u32 endsAt = 0;       // match time the slide ends
    irr::u32 downUntil = 0;    // the tackler can neither run nor tackle before
    irr::u32 recoverUntil = 0; // nor tackle before
    bool sliding() const { return slider >= 0; }
};

// A keeper's answer to a shot at his goal under the full rules.
struct KeeperState {
    irr::u32 downUntil = 0;  // after a dive he lies down until then
    int inHands = -1;        // the player holding the ball after a save, or -1
    irr::u32 inHandsSince = 0;
    // Where he went to meet the ball in the last tick: while it threatens,
    // he goes on from there, whatever his team's positioning asked.
    std::optional<irr::core::vector3df> placed;
    int keeper = -1;  // who kept goal in the last tick
    // Where his last kick out of his hands left them, while it is close.
    std::optional<irr::core::vector3df> kickedFrom;
    // How near his line a loose ball in front of his goal draws him to rush
    // at it.  The computer's level sets it for the side it plays.
    irr::f32 rushWithin = 300;
};

// Everything that moves, as it stood after a tick: drawing shows a moment
// between the last two.
struct Snapshot {
    irr::core::vector3df t1[maxPlayers], t2[maxPlayers];
    irr::core::vector3df ball;
    CameraView camera;
};

// The state's hash after a tick (see stateHash).
struct TickHash {
    irr::u32 tick;
    std::uint64_t hash;
};

// Where a match stands in its length.  An endless match stays in its
// first half.
enum class Period { firstHalf, halfTime, secondHalf, fullTime };

struct Match {
    MatchState state;
    MatchScene scene;
    Rules rules = Rules::designed;
    Ball ball;
    CameraView camera;
    // This tick's commands, one per team, and the camera key.
    TeamCommand commands[2];
    Press cameraKey;
    // Ticks played, and real time not yet played (less than a tick).
    irr::u32 ticks = 0;
    irr::u32 pendingMs = 0;
    // The moment before the last tick, for drawing between the two.
    Snapshot previous;
    // Per team (index team - 1): slide tackles and keepers, under the full rules.
    SlideState slides[2];
    KeeperState keepers[2];
    // What happened in the ticks since the frame last took them, and the
    // state's hash after each of those ticks that began a second of match
    // time.
    std::vector<MatchEvent> events;
    std::vector<TickHash> hashes;
    // Where the referee last judged the ball (or the spot of the restart he
    // gave): he judges its whole path since then, so that a long tick
    // cannot change his decision.
    irr::core::vector3df ballPathStart;
    // The point the team logic sent each player toward in this tick, if any.
    std::optional<irr::core::vector3df> t1targets[maxPlayers];
    std::optional<irr::core::vector3df> t2targets[maxPlayers];

    // How long the match lasts, and where it stands: the team that kicked
    // off the first half (the other kicks off the second), and the match
    // time at which the half-time break or the moment after the final
    // whistle ends.
    MatchLength length = MatchLength::endless;
    Period period = Period::firstHalf;
    int firstKickOff = 1;
    irr::u32 restUntil = 0;
    // What each team did so far.
    MatchStats stats;

    // Notes an event at the current tick.
    void note(MatchEvent::Kind kind, int team) { events.push_back({kind, team, ticks}); }
};

// Where the two teams take turns, tick by tick, the team whose turn it is
// in this tick: 1 on even ticks, 2 on odd ones.
inline int teamInTurn(const Match& m) { return 1 + int(m.ticks % 2); }

} // namespace grallow
