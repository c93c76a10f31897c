#pragma once
// The engine handles that show a match, and a match together with them.
#include <irrlicht.h>

#include <string>

#include "match/Match.h"
#include "shell/SceneTarget.h"

namespace grallow {

class NameLabelLayer;

// What shows one team's players.  A figure is null when its mesh could not
// be loaded; the match goes on the same without it.
struct TeamNodes {
    irr::scene::IAnimatedMeshSceneNode* figures[maxPlayers] = {};
    irr::scene::ITextSceneNode* labels[maxPlayers] = {};
    // The frame loop each figure was last given: giving it again would
    // start the loop over.
    int loops[maxPlayers][2] = {};
};

// Engine handles of the match scene, created once when the match is built.
// They only show the match: the scene is written from the match once per
// drawn frame.  The scene manager owns the nodes and the GUI environment
// the texts.
struct MatchScene {
    irr::IrrlichtDevice* device = nullptr;
    irr::video::IVideoDriver* driver = nullptr;
    irr::scene::ISceneManager* smgr = nullptr;
    irr::gui::IGUIEnvironment* guienv = nullptr;

    // The ground's model: null when it could not be loaded.
    irr::scene::ISceneNode* groundNode = nullptr;

    // What shows each team's players, team 1's first.
    TeamNodes teams[2];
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
    // The players' names: drawn at the window's size even when the scene
    // is drawn smaller.
    NameLabelLayer* names = nullptr;
    // What the 3D scene is drawn into, and at what share of the window.
    SceneTarget target;
    float renderShare = 1.0f;
    // The window caption last set, and the frame rate it shows: how fast the
    // machine draws is no part of the match.
    std::wstring caption;
    int lastFPS = -1;
};

// A match in the window: the plain match, and the scene that shows it.
// Copying the match part (`Match copy = shown;`) takes the whole state and
// nothing of the scene.
struct ShownMatch : Match {
    ShownMatch() = default;
    ShownMatch(const ShownMatch&) = delete;
    ShownMatch& operator=(const ShownMatch&) = delete;
    MatchScene scene;
};

} // namespace grallow
