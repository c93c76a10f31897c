#include "ui/GUIEventReceiver.h"

#include <string>

#include "input/EngineLog.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "pitch/GroundCatalogue.h"
#include "sound/SoundEngine.h"
#include "ui/FindElement.h"
#include "ui/Globals.h"
#include "ui/MenuIds.h"
#include "ui/MenuKeys.h"
#include "ui/UserInterface.h"

namespace grallow {

using namespace irr;

namespace {

// The question before a match is ended, with Yes focused, so that Enter
// answers it as a click on Yes would.
void askBeforeMainMenu(gui::IGUIEnvironment* gui) {
    gui::IGUIWindow* box = gui->addMessageBox(L"Main Menu", L"End this match and go back to the start menu?", true,
                                              gui::EMBF_YES | gui::EMBF_NO, nullptr, GUI_ID_CONFIRM_MAINMENU);
    for (gui::IGUIElement* child : box->getChildren())
        if (child->getType() == gui::EGUIET_BUTTON && std::wstring(child->getText()) == L"Yes")
            gui->setFocus(child);
}

// A set-up screen waits on START: Enter plays what is chosen, the arrows
// reach the lists.
void focusStart(gui::IGUIEnvironment* gui) {
    gui->setFocus(findElement(gui->getRootGUIElement(), GUI_ID_START_MATCH, gui::EGUIET_BUTTON));
}

} // namespace

bool GUIEventReceiver::OnEvent(const SEvent& event) {
    if (routeEngineLog(event))
        return true;
    // F12 ends the game from every screen, as it does in a match.
    if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.Key == KEY_F12 && event.KeyInput.PressedDown) {
        device->closeDevice();
        return true;
    }
    if (menuKeyEvent(device->getGUIEnvironment(), event))
        return true;
    if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
        return false;
    const s32 id = event.GUIEvent.Caller->getID();
    guienv = device->getGUIEnvironment();

    switch (event.GUIEvent.EventType) {
    case gui::EGET_COMBO_BOX_CHANGED:
    case gui::EGET_SCROLL_BAR_CHANGED:
    case gui::EGET_CHECKBOX_CHANGED:
        return listChanged(id, event.GUIEvent.Caller);
    case gui::EGET_MESSAGEBOX_YES:
        if (id == GUI_ID_CONFIRM_MAINMENU)
            request_ = Request::mainMenu;
        return false;
    case gui::EGET_BUTTON_CLICKED:
        return buttonClicked(id);
    default:
        return false;
    }
}

void GUIEventReceiver::settingChanged() {
    settingsChanged_ = true;
    applyVolumes(*settings_);
}

// A list, scroll bar or check box: the set-up screens' and the Options
// screen's choices, kept in the menus' choices and in the settings.
bool GUIEventReceiver::listChanged(s32 id, gui::IGUIElement* caller) {
    auto entry = [&] { return static_cast<gui::IGUIComboBox*>(caller)->getSelected(); };
    if (id == GUI_ID_SELECTSTADIUM) {
        auto* list = static_cast<gui::IGUIComboBox*>(caller);
        OnStadiumSelected(list);
        OnStreetSelected(list);
        return false;
    }
    switch (id) {
    case GUI_ID_SELECTRULES: rulesselect = rulesOfEntry(entry()); break;
    case GUI_ID_SELECTLEVEL: levelselect = levelOfEntry(entry()); break;
    case GUI_ID_SELECTLENGTH: lengthselect = lengthOfEntry(entry()); break;
    default: break;
    }
    if (!settings_)
        return false;
    Settings& s = *settings_;
    switch (id) {
    case GUI_ID_SELECTRULES: s.rules = rulesselect; break;
    case GUI_ID_SELECTLEVEL: s.level = levelselect; break;
    case GUI_ID_SELECTLENGTH: s.length = lengthselect; break;
    case GUI_ID_SELECTCAMERA: s.cameraView = entry() == 1 ? 1 : 0; break;
    case GUI_ID_MUSIC_VOLUME: s.musicVolume = static_cast<gui::IGUIScrollBar*>(caller)->getPos(); break;
    case GUI_ID_EFFECTS_VOLUME: s.effectsVolume = static_cast<gui::IGUIScrollBar*>(caller)->getPos(); break;
    case GUI_ID_MUTE: s.mute = static_cast<gui::IGUICheckBox*>(caller)->isChecked(); break;
    case GUI_ID_FULLSCREEN: s.fullscreen = static_cast<gui::IGUICheckBox*>(caller)->isChecked(); break;
    default: return false;
    }
    settingChanged();
    return false;
}

bool GUIEventReceiver::buttonClicked(s32 id) {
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
        focusStart(guienv);
        return true;
    case GUI_ID_FUN_MODES:
        mode = STREET;
        stadiumselect = streetGround;
        guienv->clear();
        Gamemenu.loadForFun(driver, guienv, skin, font, device);
        focusStart(guienv);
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
        focusFirst(guienv);
        return true;
    case GUI_ID_OPTIONS:
        if (pausegame) {
            request_ = Request::options;
        } else if (settings_) {
            guienv->clear();
            device->setWindowCaption(L"Options");
            Gamemenu.loadOptions(driver, guienv, *settings_, GUI_ID_BACK);
            focusFirst(guienv);
        }
        return true;
    case GUI_ID_OPTIONS_DONE:
        request_ = Request::pauseMenu;
        return true;
    case GUI_ID_MAINMENU:
        askBeforeMainMenu(guienv);
        return true;
    case GUI_ID_RESULT_MAINMENU:
        request_ = Request::mainMenu;
        return true;
    case GUI_ID_REMATCH:
        request_ = Request::rematch;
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

void applyVolumes(const Settings& settings) {
    if (engine)
        engine->setVolumes(settings.mute ? 0 : settings.musicVolume, settings.mute ? 0 : settings.effectsVolume);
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
