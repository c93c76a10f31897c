#include "ui/GUIEventReceiver.h"

#include "input/EngineLog.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "pitch/GroundCatalogue.h"
#include "ui/FindElement.h"
#include "ui/Globals.h"
#include "ui/MenuIds.h"
#include "ui/UserInterface.h"

namespace grallow {

using namespace irr;

bool GUIEventReceiver::OnEvent(const SEvent& event) {
    if (routeEngineLog(event))
        return true;
    // F12 ends the game from every screen, as it does in a match.
    if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.Key == KEY_F12 && event.KeyInput.PressedDown) {
        device->closeDevice();
        return true;
    }
    if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
        return false;
    const s32 id = event.GUIEvent.Caller->getID();
    guienv = device->getGUIEnvironment();

    if (event.GUIEvent.EventType == gui::EGET_COMBO_BOX_CHANGED) {
        if (id == GUI_ID_SELECTSTADIUM) {
            auto* list = static_cast<gui::IGUIComboBox*>(event.GUIEvent.Caller);
            OnStadiumSelected(list);
            OnStreetSelected(list);
        }
        if (id == GUI_ID_SELECTRULES)
            rulesselect = rulesOfEntry(static_cast<gui::IGUIComboBox*>(event.GUIEvent.Caller)->getSelected());
        if (id == GUI_ID_SELECTLEVEL)
            levelselect = levelOfEntry(static_cast<gui::IGUIComboBox*>(event.GUIEvent.Caller)->getSelected());
        return false;
    }
    if (event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED)
        return false;

    // Clearing the environment deletes the very button being clicked: the
    // engine touches it no more once this returns, and neither does this.
    switch (id) {
    case GUI_ID_EXHIBITION:
        mode = CLASSIC;
        guienv->clear();
        Gamemenu.loadExhibition(driver, guienv, skin, font, device, stadiumselect);
        // The stadium list opens on its first entry; that is what is played
        // unless another entry is picked, whatever an earlier screen chose.
        if (auto* list = findElement(guienv->getRootGUIElement(), GUI_ID_SELECTSTADIUM, gui::EGUIET_COMBO_BOX))
            OnStadiumSelected(static_cast<gui::IGUIComboBox*>(list));
        return true;
    case GUI_ID_FUN_MODES:
        mode = STREET;
        stadiumselect = streetGround;
        guienv->clear();
        Gamemenu.loadForFun(driver, guienv, skin, font, device);
        return false;
    case GUI_ID_START_MATCH:
        guienv->clear();
        startgame = true;
        return false;
    case GUI_ID_BACK:
        guienv->clear();
        device->setWindowCaption(L"Grallow by Vintrel");
        font = media::loadFont(guienv, mediaFile(menuFontFile));
        if (font)
            guienv->getSkin()->setFont(font);
        Gamemenu.addStartMenuElements(driver, guienv, core::position2d<s32>(0, 5));
        return true;
    case GUI_ID_TRAINING:
        Gamemenu.loadCredits(guienv);
        return true;
    case GUI_ID_EXITLINUX:
        device->closeDevice();
        return true;
    case GUI_ID_RETURNTOGAME:
        device->getCursorControl()->setVisible(false);
        pausegame = false;
        return false;
    case GUI_ID_SUBS:
        return true;
    default:
        return false;
    }
}

void GUIEventReceiver::OnStadiumSelected(gui::IGUIComboBox* combobox) {
    const s32 p = combobox->getSelected();
    if (p >= 0 && p <= 3)
        stadiumselect = u32(p + 1);
}

void GUIEventReceiver::OnStreetSelected(gui::IGUIComboBox* combobox) {
    const s32 p = combobox->getSelected();
    if (p >= 0 && p <= 3)
        streetselect = 1;
}

} // namespace grallow
