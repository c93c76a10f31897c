#pragma once
// A match: its plain state beside the engine handles of its scene.  Every
// control, rule and team-logic function works on it; the frame that calls
// them lives above, in the shell.
#include <irrlicht.h>

#include <optional>
#include <string>

#include "input/MyEventReceiver.h"
#include "match/MatchState.h"
#include "pitch/GameMode.h"
#include "pitch/NameLabel.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

inline constexpr int maxPlayers = 11;

// Engine handles of the match scene, created once when the match is built.
// The scene manager owns the nodes; the scene owns the players, their
// labels and the stadium, and lets them go with the match.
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
    // Never null: an empty node stands in when the ball's mesh is missing,
    // so the ball still has a position that kicks and rules can move.
    irr::scene::ISceneNode* ball = nullptr;
    irr::scene::ICameraSceneNode* node2 = nullptr;

    irr::gui::IGUIStaticText* playerlabel = nullptr;   // team 1's name box
    irr::gui::IGUIStaticText* playerlabel2 = nullptr;  // team 2's name box
    irr::gui::IGUIStaticText* scoretable = nullptr;
    std::wstring caption;  // the window caption last set
};

struct Match {
    MatchState state;
    MatchScene scene;
    const MyEventReceiver* receiver = nullptr;
    // Where the referee last judged the ball (or the spot of the restart he
    // gave): he judges its whole path since then, so that a long frame
    // cannot change his decision.
    irr::core::vector3df ballPathStart;
    // The point the team logic sent each player toward in this frame, if any.
    std::optional<irr::core::vector3df> t1targets[maxPlayers];
    std::optional<irr::core::vector3df> t2targets[maxPlayers];
};

} // namespace grallow
