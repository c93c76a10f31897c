#pragma once
// Builds the menu screens out of engine GUI elements.
#include <irrlicht.h>

namespace grallow {

class UserInterface {
public:
    // The pause menu, added over the match texts without clearing them.
    int loadInGameMenu(irr::video::IVideoDriver* driver, irr::gui::IGUIEnvironment* guienv,
                       irr::gui::IGUISkin* skin, irr::gui::IGUIFont* font, irr::IrrlichtDevice* device);
};

extern UserInterface Gamemenu;

} // namespace grallow
