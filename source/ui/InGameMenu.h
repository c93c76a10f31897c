#pragma once
// Opening and closing the in-game menu around the pause loop.  The menu is
// laid over the match texts and taken away again when play resumes, so that
// its picture does not hide the match.
#include <irrlicht.h>

#include <memory>
#include <vector>

#include "input/MyEventReceiver.h"

namespace grallow {

// The menu's receiver while the match is paused, which also hands the keys
// and the joystick on to the match's receiver: a key pressed or let go in
// the menu is then down or up as it really is when play resumes.
class PauseReceiver : public irr::IEventReceiver {
public:
    PauseReceiver(irr::IEventReceiver& menu, MyEventReceiver& match) : menu_(menu), match_(match) {}
    bool OnEvent(const irr::SEvent& event) override;

private:
    irr::IEventReceiver& menu_;
    MyEventReceiver& match_;
};

// What was on screen before the menu opened, and the receiver while it is.
struct OpenInGameMenu {
    std::vector<irr::gui::IGUIElement*> matchTexts;
    std::unique_ptr<PauseReceiver> receiver;
};

// Builds the in-game menu into the device's GUI (kept in ingamemenugui),
// sets pausegame, shows the cursor and makes `menuReceiver` answer the
// device's events, passing keys and joystick on to `matchReceiver`.
OpenInGameMenu openInGameMenu(irr::IEventReceiver& menuReceiver, MyEventReceiver& matchReceiver);

// Takes away what was laid over the match texts since the menu opened (its
// buttons, or the Options screen in their place).
void clearInGameMenu(const OpenInGameMenu& menu);

// Removes what the menu added, gives the events back to `receiver` and
// spends Escape's press, so that one press opens the menu once.
void closeInGameMenu(const OpenInGameMenu& menu, MyEventReceiver& receiver);

} // namespace grallow
