#pragma once
// Builds the menu screens out of engine GUI elements.  Each builder adds its
// elements to the GUI environment it is given (the caller clears it first
// when a screen replaces another) and returns 0.
#include <irrlicht.h>

#include "cpu/CpuSettings.h"
#include "input/TeamChoices.h"
#include "match/MatchLength.h"
#include "match/Rules.h"
#include <string>

#include "replay/ReplayFiles.h"
#include "settings/Bindings.h"
#include "settings/Settings.h"

namespace grallow {

class UserInterface {
public:
    // The first screen: Exhibition, For Fun, Replays, Options, Credits, Quit
    // To Linux and Network.
    // `font`, when not null, becomes the skin's font.
    int loadStartMenu(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, irr::gui::IGUISkin* skin,
                      irr::gui::IGUIFont* font, irr::IrrlichtDevice* device);
    // The start menu's elements again, as Back rebuilds them.  Neither the
    // caption nor the font is touched.
    int addStartMenuElements(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv);
    // The classic set-up screen: teams, formations (shown only) and the
    // stadium list.  The stadium list always opens on its first entry.
    int loadExhibition(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, irr::gui::IGUISkin* skin,
                       irr::gui::IGUIFont* font, irr::IrrlichtDevice* device, irr::u32 stadiumselect);
    // The street set-up screen.
    int loadForFun(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, irr::gui::IGUISkin* skin,
                   irr::gui::IGUIFont* font, irr::IrrlichtDevice* device);
    // A new credits window on every call.
    int loadCredits(irr::gui::IGUIEnvironment* guienv);
    // The pause menu, added over the match texts without clearing them.
    int loadInGameMenu(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv,
                       irr::gui::IGUISkin* skin, irr::gui::IGUIFont* font, irr::IrrlichtDevice* device);
    // The Options screen, showing `settings`; its Back button has `backId`.
    void loadOptions(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, const Settings& settings,
                     irr::s32 backId);
    // The saved replays, newest first, to watch or delete; `status` says
    // what became of the last try (or that there are none).
    void loadReplays(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv,
                     const std::vector<ReplayEntry>& entries, const std::wstring& status);
    // Hosting a network match on a port, or joining one at an address: the
    // boxes show `port` and `address`, the line under them says nothing yet.
    void loadNetwork(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, const std::wstring& port,
                     const std::wstring& address);
    // The Controls screen: a button per binding showing its key or pad
    // button, and a line saying `status` (and, `inMatch`, that the match
    // plays on with its keys).
    void loadControls(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv, const Bindings& bindings,
                      const std::wstring& status, bool inMatch = false);
    // The result screen's buttons: Rematch, Main Menu, Quit To Linux.
    void loadResultButtons(irr::gui::IGUIEnvironment* guienv);
};

extern UserInterface Gamemenu;

// The rules an entry of the set-up screens' Rules list stands for: Designed, Full.
Rules rulesOfEntry(int entry);
// The level an entry of the Computer list stands for: Easy, Normal, Hard.
cpu::Level levelOfEntry(int entry);
// The length an entry of the Length list stands for: Endless, 3, 5, 10.
MatchLength lengthOfEntry(int entry);
RenderScaleChoice renderScaleOfEntry(int entry);
// Who plays a team, by the entry of its list.
Team1Choice team1OfEntry(int entry);
Team2Choice team2OfEntry(int entry);

// The menus' font and picture, in the media folder.
inline constexpr char menuFontFile[] = "fontlucida.png";
inline constexpr char menuPictureFile[] = "ece17de44843a5cf.jpg";

// Checks the start menu's font and picture, so that loading them later finds
// them judged: the game does this on a second thread while its window opens.
void checkStartMenuPictures();

// The credits window's title and text (seven lines, one per role).
extern const wchar_t* const creditsTitle;
extern const wchar_t* const creditsText;

} // namespace grallow
