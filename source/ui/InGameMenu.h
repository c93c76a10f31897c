#pragma once
// Opening and closing the in-game menu around the pause loop.  The menu is
// laid over the match texts and taken away again when play resumes, so that
// its picture does not hide the match.
#include <irrlicht.h>

#include <vector>

#include "shell/MyEventReceiver.h"

namespace grallow {

// What was on screen before the menu opened.
struct OpenInGameMenu {
    std::vector<irr::gui::IGUIElement*> matchTexts;
};

// Builds the in-game menu into the device's GUI (kept in ingamemenugui),
// sets pausegame, shows the cursor and makes `menuReceiver` the device's
// receiver.
OpenInGameMenu openInGameMenu(irr::IEventReceiver& menuReceiver);

// Removes what the menu added, gives the events back to `receiver` and
// forgets Escape, so that one press opens the menu once.
void closeInGameMenu(const OpenInGameMenu& menu, MyEventReceiver& receiver);

} // namespace grallow
