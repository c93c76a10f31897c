/*
 * Defines the shared engine pointers, null until assigned, and the choices that hold before a menu
 * changes them.
 */
#include "ui/Globals.h"

namespace grallow {

irr::IrrlichtDevice* device = nullptr;
irr::video::IVideoDriver* driver = nullptr;
irr::gui::IGUIEnvironment* guienv = nullptr;
irr::gui::IGUIEnvironment* ingamemenugui = nullptr;
irr::gui::IGUISkin* skin = nullptr;
irr::gui::IGUISkin* ingamemenuskin = nullptr;
irr::gui::IGUIFont* font = nullptr;

bool startgame = false;
bool pausegame = false;
gamemode mode = CLASSIC;
// Ground ids start at 1: the stadium list's entry 0 is stored as 0 + 1.
irr::u32 stadiumselect = 1;
irr::u32 streetselect = 1;
Rules rulesselect = defaultRules;
cpu::Level levelselect = cpu::defaultLevel;
MatchLength lengthselect = defaultLength;
Team1Choice team1select = Team1Choice::keyboard;
Team2Choice team2select = Team2Choice::automatic;

} // namespace grallow
