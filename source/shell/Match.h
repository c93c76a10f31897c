#pragma once
// A match: its plain state beside the engine handles of its scene, and the
// frame that advances it.  The game and the headless simulator run the very
// same frame.
#include <irrlicht.h>

#include <memory>
#include <optional>
#include <string>

#include "pitch/Player.h"
#include "pitch/Stadium.h"
#include "shell/GameMode.h"
#include "shell/MatchState.h"
#include "shell/MyEventReceiver.h"
#include "shell/NameLabel.h"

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

// Builds the match scene on `device` for `mode` on catalogue ground
// `stadiumselect` (which must be in the catalogue).  Players, labels, ball,
// camera, sky and the on-screen boxes are created; nothing is played yet.
std::unique_ptr<Match> buildMatch(irr::IrrlichtDevice* device, const MyEventReceiver& receiver,
                                  gamemode mode, unsigned stadiumselect);

// The ambience loop and the opening whistle.
void startMatchSounds();

// One frame of the match at timer time `now`: timing, working copies, every
// control, action, rule and team-logic call in its fixed order, write-back,
// name boxes, corner rule, clock and score box.
void runFrame(Match& match, irr::u32 now);

// Draws the scene and the GUI (with the null driver this only advances the
// scene's animators).
void drawFrame(Match& match);

// Rewrites the window caption when the frame rate changed.
void updateCaption(Match& match, int fps);

} // namespace grallow
