#pragma once

// Ids of the menu elements; the menu receiver tells buttons apart by them.
enum {
    GUI_ID_CUP = 101,
    GUI_ID_EXHIBITION,
    GUI_ID_TRAINING,
    GUI_ID_TRANSPARENCY_SCROLL_BAR,
    GUI_ID_TEAM_SELECT_2,
    GUI_ID_TEAM_SELECT_1,
    GUI_ID_BACK,
    GUI_ID_SELECT_FORMATION_2,
    GUI_ID_SELECT_FORMATION_1,
    GUI_ID_START_MATCH,
    GUI_ID_LEAGUE,
    GUI_ID_MULTIPLAYER,
    GUI_ID_FUN_MODES,
    GUI_ID_EDIT,
    GUI_ID_SETTINGS,
    GUI_ID_EXITLINUX,
    GUI_ID_CHOOSESTADIUM,
    GUI_ID_RETURNTOGAME,
    GUI_ID_SUBS,
    GUI_ID_SELECTSTADIUM,
    GUI_ID_SELECTSTREET,
    GUI_ID_SELECTRULES,
    GUI_ID_SELECTLEVEL,
    GUI_ID_SELECTLENGTH,
    GUI_ID_OPTIONS,          // the Options screen, from the start menu or the in-game menu
    GUI_ID_MAINMENU,         // the in-game menu's Main Menu: asks first
    GUI_ID_CONFIRM_MAINMENU, // the question it asks
    GUI_ID_RESULT_MAINMENU,  // the result screen's Main Menu: asks nothing
    GUI_ID_REMATCH,
    GUI_ID_OPTIONS_DONE,     // Back on the Options screen opened in a match
    GUI_ID_SELECTCAMERA,
    GUI_ID_MUSIC_VOLUME,
    GUI_ID_EFFECTS_VOLUME,
    GUI_ID_MUTE,
    GUI_ID_FULLSCREEN,
    GUI_ID_PAD_NOTICE,       // "Pad 1 joined: ..." at the top of the screen
    GUI_ID_CONTROLS,         // the Controls screen, from the Options screen
    GUI_ID_CONTROLS_BACK,    // back from it to the Options screen
    GUI_ID_CONTROLS_STATUS,  // what it waits for, or why a key was refused
    GUI_ID_SELECTTEAM1,      // who plays Blue
    GUI_ID_SELECTTEAM2,      // who plays Red
    GUI_ID_CONFIRM_QUIT,     // the question Quit To Linux asks in a match
    GUI_ID_GOAL_REPLAYS,     // the Options screen's Goal replays switch
    GUI_ID_REPLAYS,          // the start menu's Replays
    GUI_ID_REPLAY_LIST,      // the Replays screen's list
    GUI_ID_REPLAY_WATCH,
    GUI_ID_REPLAY_DELETE,
    GUI_ID_REPLAY_BACK,
    GUI_ID_REPLAY_STATUS,    // why a replay could not be watched
    GUI_ID_NETWORK,          // the start menu's Network
    GUI_ID_NET_PORT,         // the Network screen's port to host on
    GUI_ID_NET_HOST,
    GUI_ID_NET_ADDRESS,      // the Network screen's game to join
    GUI_ID_NET_JOIN,
    GUI_ID_NET_STATUS,       // why a port or an address was refused
    // Added last: scripts and the screens' tests name the others by number.
    GUI_ID_RENDER_SCALE,     // the Options screen's Render scale list
};

// The Controls screen's buttons, one per binding: the three key sets' seven
// actions in a row each (set * 7 + action), then the pad's three.
enum { GUI_ID_BIND_KEY_FIRST = 200, GUI_ID_BIND_PAD_FIRST = 230 };
static_assert(GUI_ID_SELECTSTREET == 121);
static_assert(int(GUI_ID_RENDER_SCALE) < int(GUI_ID_BIND_KEY_FIRST), "the screens' ids run into the bindings'");
