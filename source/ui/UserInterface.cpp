#include "ui/UserInterface.h"

#include <span>

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "ui/FindElement.h"
#include "ui/Globals.h"
#include "ui/MenuIds.h"

namespace grallow {

using namespace irr;

UserInterface Gamemenu;

const wchar_t* const creditsTitle = L"And the whole credit goes to...";
const wchar_t* const creditsText =
    L"Modeling: Oskar Haldane, Mirela Pasic\n"
    L"User interface: Tamsin Oduya\n"
    L"Sound: Benedek Varro\n"
    L"Graphics and game play: Ines Carvalhal\n"
    L"Artificial intelligence: Ruairi Fennelly\n"
    L"Database: Yusra Bekkali\n"
    L"Networking: Pavel Lindqvist";

namespace {

using Rect = core::rect<s32>;

const wchar_t* const startCaption = L"Grallow by Vintrel";

// The menu font as the skin's font, when it can be loaded.
void useMenuFont(gui::IGUIEnvironment* guienv, gui::IGUISkin* skin) {
    if (gui::IGUIFont* menuFont = media::loadFont(guienv, mediaFile(menuFontFile)))
        skin->setFont(menuFont);
}

void addMenuPicture(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, core::position2d<s32> at) {
    guienv->addImage(media::loadPicture(driver, mediaFile(menuPictureFile), media::MipMaps::skip), at, true, nullptr, -1);
}

// Titles float over the picture: no frame, no background, light text.
void addTitle(gui::IGUIEnvironment* guienv, const wchar_t* text, const Rect& area) {
    gui::IGUIStaticText* title = guienv->addStaticText(text, area, false, true, nullptr, -1, false);
    title->setOverrideColor(video::SColor(200, 255, 255, 255));
}

void addButton(gui::IGUIEnvironment* guienv, const Rect& area, s32 id, const wchar_t* caption) {
    guienv->addButton(area, nullptr, id, caption);
}

void addList(gui::IGUIEnvironment* guienv, const Rect& area, s32 id, std::span<const wchar_t* const> items) {
    gui::IGUIComboBox* list = guienv->addComboBox(area, nullptr, id);
    for (const wchar_t* item : items)
        list->addItem(item);
}

// The rules, in the order of the list.
const wchar_t* const rulesEntries[] = {L"Designed", L"Full"};

// The computer's levels, in the order of the list.
const cpu::Level levelEntries[] = {cpu::Level::easy, cpu::Level::normal, cpu::Level::hard};
const wchar_t* const levelNames[] = {L"Easy", L"Normal", L"Hard"};

// A titled list showing the choice so far.
void addChoice(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 x, s32 id,
               std::span<const wchar_t* const> entries, int chosen) {
    addTitle(guienv, title, Rect(x, 320, x + 120, 352));
    addList(guienv, Rect(x, 360, x + 110, 392), id, entries);
    if (auto* list = static_cast<gui::IGUIComboBox*>(findElement(guienv->getRootGUIElement(), id, gui::EGUIET_COMBO_BOX)))
        list->setSelected(chosen);
}

// The lengths, in the order of the list.
const MatchLength lengthEntries[] = {MatchLength::endless, MatchLength::three, MatchLength::five, MatchLength::ten};
const wchar_t* const lengthNames[] = {L"Endless", L"2 x 3 min", L"2 x 5 min", L"2 x 10 min"};

const wchar_t* const cameraNames[] = {L"Broadcast", L"Follow"};

template <typename T, std::size_t N>
int entryOf(const T (&entries)[N], T chosen) {
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i] == chosen)
            return int(i);
    return 0;
}

// Both set-up screens choose the rules, how well the computer plays and
// how long the match lasts.
void addRulesAndLevel(gui::IGUIEnvironment* guienv) {
    addChoice(guienv, L"Rules", 610, GUI_ID_SELECTRULES, rulesEntries, rulesselect == Rules::full ? 1 : 0);
    addChoice(guienv, L"Computer", 740, GUI_ID_SELECTLEVEL, levelNames, entryOf(levelEntries, levelselect));
    addChoice(guienv, L"Length", 870, GUI_ID_SELECTLENGTH, lengthNames, entryOf(lengthEntries, lengthselect));
}

// A titled list on the Options screen, in rows 40 pixels apart.
void addOptionList(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id,
                   std::span<const wchar_t* const> entries, int chosen) {
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    addList(guienv, Rect(570, row, 730, row + 32), id, entries);
    if (auto* list = static_cast<gui::IGUIComboBox*>(findElement(guienv->getRootGUIElement(), id, gui::EGUIET_COMBO_BOX)))
        list->setSelected(chosen);
}

// A check box, named in a title as the lists are: the box's own text would
// be dark on the dark picture.
void addSwitch(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id, bool on) {
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    guienv->addCheckBox(on, Rect(570, row + 4, 594, row + 28), nullptr, id, L"");
}

void addVolume(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id, int volume) {
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    gui::IGUIScrollBar* bar = guienv->addScrollBar(true, Rect(570, row + 6, 730, row + 26), nullptr, id);
    bar->setMax(100);
    bar->setSmallStep(10);
    bar->setLargeStep(25);
    bar->setPos(volume);
}

// Shown to choose from; the match does not depend on them.
const wchar_t* const teams[] = {L"Arsenal", L"Barcelona", L"Chelsea", L"Dortmund", L"Fenerbahce", L"Galatasaray"};
const wchar_t* const formations[] = {L"4-4-2", L"3-5-2", L"3-4-3", L"3-1-2-1-3", L"4-3-1-2", L"4-1-2-1-2"};

const wchar_t* const stadiums[] = {L"Stadium 1", L"Stadium 2", L"Stadium 3", L"Stadium 4"};
const wchar_t* const streets[] = {L"Street 1", L"Street 2", L"Street 3", L"Street 4"};

} // namespace

int UserInterface::loadStartMenu(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                                 gui::IGUIFont* font, IrrlichtDevice* device) {
    device->setWindowCaption(startCaption);
    if (font)
        skin->setFont(font);
    return addStartMenuElements(driver, guienv, core::position2d<s32>(5, 5));
}

int UserInterface::addStartMenuElements(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv,
                                        core::position2d<s32> pictureAt) {
    addMenuPicture(driver, guienv, pictureAt);
    addTitle(guienv, startCaption, Rect(140, 100, 400, 132));
    addButton(guienv, Rect(10, 140, 110, 172), GUI_ID_EXHIBITION, L"Exhibition");
    addButton(guienv, Rect(10, 300, 110, 332), GUI_ID_FUN_MODES, L"For Fun");
    addButton(guienv, Rect(10, 380, 110, 412), GUI_ID_OPTIONS, L"Options");
    addButton(guienv, Rect(10, 420, 110, 452), GUI_ID_TRAINING, L"Credits");
    addButton(guienv, Rect(10, 460, 110, 492), GUI_ID_EXITLINUX, L"Quit To Linux");
    return 0;
}

int UserInterface::loadExhibition(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                                  gui::IGUIFont*, IrrlichtDevice* device, u32) {
    device->setWindowCaption(L"Exhibition (Traditional) Mode");
    useMenuFont(guienv, skin);
    addMenuPicture(driver, guienv, core::position2d<s32>(5, 5));
    addButton(guienv, Rect(410, 200, 510, 232), GUI_ID_TEAM_SELECT_1, L"Select Team 1");
    addButton(guienv, Rect(540, 200, 640, 232), GUI_ID_TEAM_SELECT_2, L"Select Team 2");
    addButton(guienv, Rect(480, 420, 580, 452), GUI_ID_START_MATCH, L"START");
    addButton(guienv, Rect(480, 460, 580, 492), GUI_ID_BACK, L"Back");
    addList(guienv, Rect(410, 240, 510, 272), GUI_ID_TEAM_SELECT_1, teams);
    addList(guienv, Rect(540, 240, 640, 272), GUI_ID_TEAM_SELECT_2, teams);
    addList(guienv, Rect(410, 280, 510, 312), GUI_ID_SELECT_FORMATION_1, formations);
    addList(guienv, Rect(540, 280, 640, 312), GUI_ID_SELECT_FORMATION_2, formations);
    addTitle(guienv, L"Choose Stadium", Rect(480, 320, 600, 352));
    addList(guienv, Rect(480, 360, 590, 392), GUI_ID_SELECTSTADIUM, stadiums);
    addRulesAndLevel(guienv);
    return 0;
}

int UserInterface::loadForFun(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                              gui::IGUIFont*, IrrlichtDevice* device) {
    device->setWindowCaption(L"For Fun Mode");
    useMenuFont(guienv, skin);
    addMenuPicture(driver, guienv, core::position2d<s32>(5, 5));
    addTitle(guienv, L"Select The Street", Rect(480, 320, 600, 352));
    addList(guienv, Rect(480, 360, 590, 392), GUI_ID_SELECTSTREET, streets);
    addButton(guienv, Rect(480, 420, 580, 452), GUI_ID_START_MATCH, L"START");
    addButton(guienv, Rect(480, 460, 580, 492), GUI_ID_BACK, L"Back");
    addRulesAndLevel(guienv);
    return 0;
}

int UserInterface::loadCredits(gui::IGUIEnvironment* guienv) {
    gui::IGUIWindow* window = guienv->addWindow(Rect(100, 100, 400, 500), false, creditsTitle);
    guienv->addStaticText(creditsText, Rect(15, 30, 275, 400), true, false, window, -1, false);
    return 0;
}

int UserInterface::loadInGameMenu(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin*,
                                  gui::IGUIFont*, IrrlichtDevice*) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, core::position2d<s32>(5, 5));
    addButton(guienv, Rect(10, 140, 110, 172), GUI_ID_RETURNTOGAME, L"Return To Game");
    addButton(guienv, Rect(10, 180, 110, 212), GUI_ID_SUBS, L"Substitutions");
    addButton(guienv, Rect(10, 220, 110, 252), GUI_ID_EXITLINUX, L"Quit To Linux");
    addButton(guienv, Rect(10, 260, 110, 292), GUI_ID_MAINMENU, L"Main Menu");
    addButton(guienv, Rect(10, 300, 110, 332), GUI_ID_OPTIONS, L"Options");
    return 0;
}

void UserInterface::loadOptions(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, const Settings& settings,
                                s32 backId) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, core::position2d<s32>(5, 5));
    addTitle(guienv, L"Options", Rect(410, 100, 730, 132));
    addOptionList(guienv, L"Rules", 140, GUI_ID_SELECTRULES, rulesEntries, settings.rules == Rules::full ? 1 : 0);
    addOptionList(guienv, L"Computer", 180, GUI_ID_SELECTLEVEL, levelNames, entryOf(levelEntries, settings.level));
    addOptionList(guienv, L"Length", 220, GUI_ID_SELECTLENGTH, lengthNames, entryOf(lengthEntries, settings.length));
    addOptionList(guienv, L"Camera", 260, GUI_ID_SELECTCAMERA, cameraNames, settings.cameraView == 1 ? 1 : 0);
    addVolume(guienv, L"Music", 300, GUI_ID_MUSIC_VOLUME, settings.musicVolume);
    addVolume(guienv, L"Effects", 340, GUI_ID_EFFECTS_VOLUME, settings.effectsVolume);
    addSwitch(guienv, L"Mute", 380, GUI_ID_MUTE, settings.mute);
    addSwitch(guienv, L"Full screen", 420, GUI_ID_FULLSCREEN, settings.fullscreen);
    addTitle(guienv, L"Rules, computer and length count from the next match, full screen from the next start.",
             Rect(410, 460, 730, 510));
    addButton(guienv, Rect(570, 520, 670, 552), backId, L"Back");
}

void UserInterface::loadResultButtons(gui::IGUIEnvironment* guienv) {
    addButton(guienv, Rect(440, 420, 560, 452), GUI_ID_REMATCH, L"Rematch");
    addButton(guienv, Rect(580, 420, 700, 452), GUI_ID_RESULT_MAINMENU, L"Main Menu");
    addButton(guienv, Rect(720, 420, 840, 452), GUI_ID_EXITLINUX, L"Quit To Linux");
}

void checkStartMenuPictures() {
    media::checkPictureAhead(mediaFile(menuPictureFile));
    media::checkPictureAhead(mediaFile(menuFontFile));
}

Rules rulesOfEntry(int entry) { return entry == 1 ? Rules::full : Rules::designed; }

cpu::Level levelOfEntry(int entry) { return levelEntries[entry >= 0 && entry < 3 ? entry : 1]; }

MatchLength lengthOfEntry(int entry) { return lengthEntries[entry >= 0 && entry < 4 ? entry : 2]; }

} // namespace grallow
