#include "ui/UserInterface.h"

#include "shell/MediaPath.h"
#include "ui/MenuIds.h"

namespace grallow {

using namespace irr;

UserInterface Gamemenu;

namespace {

// The menu font as the skin's font, when it can be loaded.
void useMenuFont(gui::IGUIEnvironment* guienv, gui::IGUISkin* skin) {
    if (gui::IGUIFont* menuFont = guienv->getFont(mediaFile("fontlucida.png").c_str()))
        skin->setFont(menuFont);
}

void addMenuPicture(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, core::position2d<s32> at) {
    guienv->addImage(driver->getTexture(mediaFile("ece17de44843a5cf.jpg").c_str()), at, true, nullptr, -1);
}

} // namespace

int UserInterface::loadInGameMenu(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin*,
                                  gui::IGUIFont*, IrrlichtDevice*) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, core::position2d<s32>(5, 5));
    guienv->addButton(core::rect<s32>(10, 140, 110, 172), nullptr, GUI_ID_RETURNTOGAME, L"Return To Game");
    guienv->addButton(core::rect<s32>(10, 180, 110, 212), nullptr, GUI_ID_SUBS, L"Substitutions");
    guienv->addButton(core::rect<s32>(10, 220, 110, 252), nullptr, GUI_ID_EXITLINUX, L"Quit To Linux");
    return 0;
}

} // namespace grallow
