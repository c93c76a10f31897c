#include "ui/GUIEventReceiver.h"

#include <cstdio>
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
void ask(gui::IGUIEnvironment* gui, const wchar_t* title, const wchar_t* question, s32 id) {
    gui::IGUIWindow* box = gui->addMessageBox(title, question, true, gui::EMBF_YES | gui::EMBF_NO, nullptr, id);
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
    activity_.saw(event);
    if (routeEngineLog(event))
        return true;
    // F12 ends the game from every screen, as it does in a match.
    if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.Key == KEY_F12 && event.KeyInput.PressedDown) {
        device->closeDevice();
        return true;
    }
    // A held Escape repeats its press; one press goes back one screen.
    if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.Key == KEY_ESCAPE) {
        const bool repeat = event.KeyInput.PressedDown && escapeHeld_;
        escapeHeld_ = event.KeyInput.PressedDown;
        if (repeat)
            return true;
    }
    // A key pressed for a binding is that binding's, whatever it is.
    if (capture_.active && event.EventType == EET_KEY_INPUT_EVENT) {
        if (event.KeyInput.PressedDown)
            captureKey(event.KeyInput.Key);
        return true;
    }
    if (menuKeyEvent(device->getGUIEnvironment(), event))
        return true;
    followHover(device->getGUIEnvironment(), event);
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
        if (id == GUI_ID_CONFIRM_QUIT)
            device->closeDevice();
        return false;
    case gui::EGET_MESSAGEBOX_NO:
        // The question goes once this returns; the focus goes back to the
        // button that asked it.
        if (id == GUI_ID_CONFIRM_MAINMENU)
            refocus_ = GUI_ID_MAINMENU;
        if (id == GUI_ID_CONFIRM_QUIT)
            refocus_ = GUI_ID_EXITLINUX;
        return false;
    case gui::EGET_BUTTON_CLICKED:
        return buttonClicked(id);
    case gui::EGET_LISTBOX_SELECTED_AGAIN:
        // Enter or a double click on a replay watches it.
        return id == GUI_ID_REPLAY_LIST && buttonClicked(GUI_ID_REPLAY_WATCH);
    case gui::EGET_EDITBOX_ENTER:
        if (id == GUI_ID_NET_PORT)
            pendingClick_ = GUI_ID_NET_HOST;
        if (id == GUI_ID_NET_ADDRESS)
            pendingClick_ = GUI_ID_NET_JOIN;
        return true;
    default:
        return false;
    }
}

void GUIEventReceiver::afterEvents() {
    if (!device)
        return;
    if (const std::optional<s32> click = std::exchange(pendingClick_, std::nullopt)) {
        guienv = device->getGUIEnvironment();
        buttonClicked(*click);
    }
    if (!refocus_)
        return;
    gui::IGUIEnvironment* gui = device->getGUIEnvironment();
    for (gui::IGUIElement* e : gui->getRootGUIElement()->getChildren())
        if (e->getType() == gui::EGUIET_MODAL_SCREEN)
            return;
    gui->setFocus(findElement(gui->getRootGUIElement(), *refocus_, gui::EGUIET_BUTTON));
    refocus_.reset();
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
    case GUI_ID_SELECTTEAM1: team1select = team1OfEntry(entry()); return false;
    case GUI_ID_SELECTTEAM2: team2select = team2OfEntry(entry()); return false;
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
    case GUI_ID_GOAL_REPLAYS: s.goalReplays = static_cast<gui::IGUICheckBox*>(caller)->isChecked(); break;
    case GUI_ID_RENDER_SCALE: s.renderScale = renderScaleOfEntry(entry()); break;
    default: return false;
    }
    settingChanged();
    return false;
}

namespace {

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// A binding as the Controls screen names it, e.g. "team 1 alone: run up".
std::wstring bindingName(KeySetName set, KeyAction action) {
    return wide(std::string(keySetTitle(set)) + ": " + keyActionTitle(action));
}

} // namespace

void GUIEventReceiver::clearScreen() {
    if (clearScreen_)
        clearScreen_();
    else
        guienv->clear();
}

// In a match the caption keeps showing the match, and Back leads to the
// in-game menu.
void GUIEventReceiver::showOptions() {
    clearScreen();
    if (!pausegame)
        device->setWindowCaption(L"Options");
    Gamemenu.loadOptions(driver, guienv, *settings_, pausegame ? GUI_ID_OPTIONS_DONE : GUI_ID_BACK);
    focusFirst(guienv);
}

void GUIEventReceiver::showReplays(const std::wstring& status) {
    clearScreen();
    device->setWindowCaption(L"Replays");
    replays_ = listReplays(replayFolder_);
    Gamemenu.loadReplays(driver, guienv, replays_,
                         !status.empty()     ? status
                         : replays_.empty() ? L"No replays yet: every match you play is kept here."
                                             : L"");
    focusFirst(guienv);
}

void GUIEventReceiver::showNetwork() {
    clearScreen();
    device->setWindowCaption(L"Network");
    const Settings shown = settings_ ? *settings_ : Settings{};
    Gamemenu.loadNetwork(driver, guienv, std::to_wstring(shown.hostPort), wide(shown.joinAddress));
    focusFirst(guienv);
}

// Host or Join: a good port or address is kept in the settings and asked of
// the frame loop; a bad one is said, and its box takes the focus to be mended.
bool GUIEventReceiver::netChosen(bool host) {
    gui::IGUIElement* root = guienv->getRootGUIElement();
    gui::IGUIElement* box = findElement(root, host ? GUI_ID_NET_PORT : GUI_ID_NET_ADDRESS, gui::EGUIET_EDIT_BOX);
    if (!box)
        return true;
    const std::optional<NetChoice> choice = host ? hostChoice(box->getText()) : joinChoice(box->getText());
    if (!choice) {
        if (gui::IGUIElement* line = findElement(root, GUI_ID_NET_STATUS, gui::EGUIET_STATIC_TEXT))
            line->setText(host ? badPortText : badAddressText);
        guienv->setFocus(box);
        return true;
    }
    if (settings_ && host && settings_->hostPort != choice->port) {
        settings_->hostPort = choice->port;
        settingChanged();
    }
    if (settings_ && !host && settings_->joinAddress != choice->address) {
        settings_->joinAddress = choice->address;
        settingChanged();
    }
    netChoice_ = *choice;
    request_ = host ? Request::hostMatch : Request::joinMatch;
    guienv->clear();
    return false;
}

// The replay chosen in the list, if any.
static const ReplayEntry* chosenReplay(gui::IGUIEnvironment* gui, const std::vector<ReplayEntry>& replays) {
    auto* list = static_cast<gui::IGUIListBox*>(findElement(gui->getRootGUIElement(), GUI_ID_REPLAY_LIST,
                                                            gui::EGUIET_LIST_BOX));
    const s32 at = list ? list->getSelected() : -1;
    return at >= 0 && std::size_t(at) < replays.size() ? &replays[std::size_t(at)] : nullptr;
}

void GUIEventReceiver::showControls(const std::wstring& status) {
    clearScreen();
    if (!pausegame)
        device->setWindowCaption(L"Controls");
    Gamemenu.loadControls(driver, guienv, settings_->bindings, status, pausegame);
}

// What became of the key pressed for the binding waiting for one.
std::wstring GUIEventReceiver::bindCaptured(EKEY_CODE key) {
    Bindings& b = settings_->bindings;
    if (key == KEY_ESCAPE)
        return L"Nothing changed.";
    if (keyOf(keySet(b, capture_.set), capture_.action) == key)
        return bindingName(capture_.set, capture_.action) + L" stays " + wide(keyName(key).value_or("?")) + L".";
    if (const std::optional<std::string> why = keyConflict(b, capture_.set, capture_.action, key))
        return L"Refused: " + wide(*why) + L".";
    if (!keyName(key))
        return L"Refused: that key has no name the settings can keep.";
    keyOf(keySet(b, capture_.set), capture_.action) = key;
    settingChanged();
    return bindingName(capture_.set, capture_.action) + L" is now " + wide(*keyName(key)) + L".";
}

bool GUIEventReceiver::captureKey(EKEY_CODE key) {
    capture_.active = false;
    showControls(bindCaptured(key));
    // The rebuilt screen keeps the focus on the binding just answered.
    const s32 button = GUI_ID_BIND_KEY_FIRST + int(capture_.set) * 7 + int(capture_.action);
    guienv->setFocus(findElement(guienv->getRootGUIElement(), button, gui::EGUIET_BUTTON));
    return true;
}

// A pad's action button changes to the next one free, round the pad's
// buttons: the pad is not the keyboard the screen listens to.
void GUIEventReceiver::nextPadButton(PadAction action) {
    Bindings& b = settings_->bindings;
    SDL_GameControllerButton& button = buttonOf(b.pad, action);
    for (int step = 1; step < SDL_CONTROLLER_BUTTON_MAX; ++step) {
        const auto next = SDL_GameControllerButton((int(button) + step) % SDL_CONTROLLER_BUTTON_MAX);
        if (!padConflict(b, action, next)) {
            button = next;
            settingChanged();
            break;
        }
    }
    showControls(L"Pad: " + wide(padButtonName(button).value_or("?")) + L" for " +
                 wide(padActionTitle(action)) + L".");
    guienv->setFocus(findElement(guienv->getRootGUIElement(), GUI_ID_BIND_PAD_FIRST + int(action), gui::EGUIET_BUTTON));
}

bool GUIEventReceiver::buttonClicked(s32 id) {
    if (settings_ && id >= GUI_ID_BIND_KEY_FIRST && id < GUI_ID_BIND_KEY_FIRST + 21) {
        capture_ = {true, KeySetName((id - GUI_ID_BIND_KEY_FIRST) / 7), KeyAction((id - GUI_ID_BIND_KEY_FIRST) % 7)};
        // The button waiting for its key stays down and asks for it.
        if (auto* waiting = static_cast<gui::IGUIButton*>(findElement(guienv->getRootGUIElement(), id, gui::EGUIET_BUTTON))) {
            waiting->setIsPushButton(true);
            waiting->setPressed(true);
            waiting->setText(L"press a key");
        }
        if (auto* line = findElement(guienv->getRootGUIElement(), GUI_ID_CONTROLS_STATUS, gui::EGUIET_STATIC_TEXT))
            line->setText((L"Press the new key for " + bindingName(capture_.set, capture_.action) +
                           L" (Escape: keep it).").c_str());
        return true;
    }
    if (settings_ && id >= GUI_ID_BIND_PAD_FIRST && id < GUI_ID_BIND_PAD_FIRST + 3) {
        nextPadButton(PadAction(id - GUI_ID_BIND_PAD_FIRST));
        return true;
    }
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
        Gamemenu.addStartMenuElements(driver, guienv);
        focusFirst(guienv);
        return true;
    case GUI_ID_OPTIONS:
    case GUI_ID_CONTROLS_BACK:
        if (settings_)
            showOptions();
        return true;
    case GUI_ID_REPLAYS:
        showReplays(L"");
        return true;
    case GUI_ID_REPLAY_WATCH: {
        const ReplayEntry* chosen = chosenReplay(guienv, replays_);
        if (!chosen)
            return true;
        // Read here first: a file that is no replay stays on this screen
        // with its reason, rather than end anything.
        const ReplayFileRead read = readReplayFile(chosen->path);
        if (!read.replay) {
            showReplays(std::wstring(read.error.begin(), read.error.end()));
            return true;
        }
        replayToWatch_ = chosen->path;
        request_ = Request::watchReplay;
        guienv->clear();
        return false;
    }
    case GUI_ID_NETWORK:
        showNetwork();
        return true;
    case GUI_ID_NET_HOST:
    case GUI_ID_NET_JOIN:
        return netChosen(id == GUI_ID_NET_HOST);
    case GUI_ID_REPLAY_DELETE:
        if (const ReplayEntry* chosen = chosenReplay(guienv, replays_)) {
            const std::string what = chosen->when + ", " + chosen->ground;
            std::remove(chosen->path.c_str());
            showReplays(L"Deleted the replay of " + std::wstring(what.begin(), what.end()) + L".");
        }
        return true;
    case GUI_ID_CONTROLS:
        if (settings_) {
            showControls(L"");
            focusFirst(guienv);
        }
        return true;
    case GUI_ID_OPTIONS_DONE:
        clearScreen();
        Gamemenu.loadInGameMenu(driver, guienv, skin, font, device);
        focusFirst(guienv);
        return true;
    case GUI_ID_MAINMENU:
        ask(guienv, L"Main Menu", L"End this match and go back to the start menu?", GUI_ID_CONFIRM_MAINMENU);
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
        // A mis-press in a match would lose it: the in-game menu asks first.
        if (pausegame)
            ask(guienv, L"Quit To Linux", L"End this match and quit the game?", GUI_ID_CONFIRM_QUIT);
        else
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
