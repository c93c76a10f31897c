#pragma once
// What the whole process shares: the engine objects and the choices the menus
// make.  Everything that belongs to one match lives in Match instead.
#include <irrlicht.h>

#include "cpu/CpuSettings.h"
#include "input/TeamChoices.h"
#include "match/MatchLength.h"
#include "match/Rules.h"
#include "pitch/GameMode.h"

namespace grallow {

extern irr::IrrlichtDevice* device;
extern irr::video::IVideoDriver* driver;
extern irr::gui::IGUIEnvironment* guienv;
extern irr::gui::IGUIEnvironment* ingamemenugui;
extern irr::gui::IGUISkin* skin;
extern irr::gui::IGUISkin* ingamemenuskin;
extern irr::gui::IGUIFont* font;

extern bool startgame;       // START was pressed: the menus end
extern bool pausegame;       // the in-game menu is open
extern gamemode mode;        // the chosen mode
extern irr::u32 stadiumselect;  // the chosen ground (catalogue id)
extern irr::u32 streetselect;   // the entry of the street list; nothing reads it
extern Rules rulesselect;       // the chosen rules
extern cpu::Level levelselect;  // how well the computer plays
extern MatchLength lengthselect;  // how long a match lasts
extern Team1Choice team1select;   // who plays team 1
extern Team2Choice team2select;   // who plays team 2

} // namespace grallow
