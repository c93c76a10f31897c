/*
 * Builds the menu screens from Irrlicht GUI elements at fixed pixel positions. A screen method
 * usually sets the skin's font, adds the background picture first so that later elements draw over
 * it, then adds titles, lists and buttons through the small helpers below. Exhibition and For Fun
 * show the choices held in outside variables such as rulesselect, while Options, Replays, Network
 * and Controls show what their caller passes in. Lists speak in entry numbers: entryOf and
 * renderScaleEntry turn a value into an entry when a screen is built, and the functions ending in
 * OfEntry turn the chosen entry back into a value.
 */
#include "ui/UserInterface.h"

#include <cmath>
#include <span>

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "ui/Globals.h"
#include "ui/MenuIds.h"

namespace grallow {

using namespace irr;

// The class has no data members, so this shared object carries nothing from one screen to the
// next; what a screen shows comes from the arguments and the choice variables alone.
UserInterface Gamemenu;

// The second const makes the pointer itself constant, which would keep the name private to this
// file but for the extern declaration in the header.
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

// Used twice: as the window's caption and as the title drawn on the start menu.
const wchar_t* const startCaption = L"Grallow by Vintrel";

// The picture fills the window from its corner: laid a few pixels in, it
// left a strip of the cleared screen along the top and the left.
const core::position2d<s32> menuPictureAt(0, 0);

// The menu font as the skin's font, when it can be loaded.
void useMenuFont(gui::IGUIEnvironment* guienv, gui::IGUISkin* skin) {
    // When the font cannot be loaded the skin keeps the one it has, so the screen is still built
    // and readable.
    if (gui::IGUIFont* menuFont = media::loadFont(guienv, mediaFile(menuFontFile)))
        skin->setFont(menuFont);
}

// Call this before adding anything else to a screen: elements of one parent are drawn in the order
// they were added, so a picture added later would cover the controls.
void addMenuPicture(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, core::position2d<s32> at) {
    // The picture is drawn at its own size, so smaller mipmap copies would serve nothing.
    guienv->addImage(media::loadPicture(driver, mediaFile(menuPictureFile), media::MipMaps::skip), at, true, nullptr, -1);
}

// Titles float over the picture: no frame, no background, light text.
void addTitle(gui::IGUIEnvironment* guienv, const wchar_t* text, const Rect& area) {
    // The true turns on word wrap, so a long title breaks into lines within its area. The id is -1
    // because nothing looks a title up; a line that must be found again is made without this
    // helper, with an id of its own.
    gui::IGUIStaticText* title = guienv->addStaticText(text, area, false, true, nullptr, -1, false);
    title->setOverrideColor(video::SColor(200, 255, 255, 255));
}

// A null parent puts the button directly under the environment's root, so clearing the environment
// removes it. The environment owns the element, and the pointer it returns must not be dropped
// here.
void addButton(gui::IGUIEnvironment* guienv, const Rect& area, s32 id, const wchar_t* caption) {
    guienv->addButton(area, nullptr, id, caption);
}

// An edit box holding `text`, at most `most` characters long, its cursor
// after the text, where a person mends it: the engine's boxes put it before
// the first character and have no call to move it but their End key.
void addBox(gui::IGUIEnvironment* guienv, const Rect& area, s32 id, const std::wstring& text, u32 most) {
    gui::IGUIEditBox* box = guienv->addEditBox(text.c_str(), area, true, nullptr, id);
    // The limit also holds for what is typed later, so a port box with 5 takes "65535" and no
    // sixth character.
    box->setMax(most);
    // The braces zero the whole event, so Shift and Control count as released; with Shift held,
    // End would mark the text instead of just moving the cursor.
    SEvent end{};
    end.EventType = EET_KEY_INPUT_EVENT;
    end.KeyInput.Key = KEY_END;
    end.KeyInput.PressedDown = true;
    // The event goes straight to the box rather than through the environment, so it works whether
    // or not the box has the focus.
    box->OnEvent(end);
}

// A drop-down list showing entry `chosen`.
void addList(gui::IGUIEnvironment* guienv, const Rect& area, s32 id, std::span<const wchar_t* const> items,
             int chosen = 0) {
    gui::IGUIComboBox* list = guienv->addComboBox(area, nullptr, id);
    for (const wchar_t* item : items)
        list->addItem(item);
    // This must follow the loop: an entry can be selected only once the list holds it.
    list->setSelected(chosen);
}

// The rules, in the order of the list.
const wchar_t* const rulesEntries[] = {L"Designed", L"Full"};

// The computer's levels, in the order of the list.
const cpu::Level levelEntries[] = {cpu::Level::easy, cpu::Level::normal, cpu::Level::hard};
// Names and values are paired by position, so an entry added to one array needs its partner at the
// same place in the other. The bound in levelOfEntry is a plain number and must grow with them.
const wchar_t* const levelNames[] = {L"Easy", L"Normal", L"Hard"};

// A titled list showing the choice so far.
void addChoice(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 x, s32 id,
               std::span<const wchar_t* const> entries, int chosen) {
    // Titles are 120 wide and lists 110, which fits columns 130 pixels apart: one at x 610 ends
    // its title at 730, and the next begins at 740.
    addTitle(guienv, title, Rect(x, 320, x + 120, 352));
    addList(guienv, Rect(x, 360, x + 110, 392), id, entries, chosen);
}

// The lengths, in the order of the list.
const MatchLength lengthEntries[] = {MatchLength::endless, MatchLength::three, MatchLength::five, MatchLength::ten};
// Paired by position with lengthEntries, and lengthOfEntry repeats the count of four.
const wchar_t* const lengthNames[] = {L"Endless", L"2 x 3 min", L"2 x 5 min", L"2 x 10 min"};

// There is no value array beside this one: loadOptions picks entry 1 when cameraView is 1 and
// entry 0 for any other value.
const wchar_t* const cameraNames[] = {L"Broadcast", L"Follow"};

// The render scales the Options screen offers; a settings file may hold
// any share between them, shown as the nearest.
const RenderScaleChoice renderScaleEntries[] = {{true, 1.0f}, {false, 1.0f}, {false, 0.75f}, {false, 0.5f}};
// Entry 0 is the automatic choice. Its share of 1.0 equals that of entry 1, so only the automatic
// flag tells the two apart.
const wchar_t* const renderScaleNames[] = {L"Auto", L"1.0", L"0.75", L"0.5"};

// Finds the entry to show for a render scale. A share of 0.8 is 0.2 from entry 1, 0.05 from entry
// 2 and 0.3 from entry 3, so the list shows 0.75.
int renderScaleEntry(const RenderScaleChoice& chosen) {
    // Settled before shares are compared, because an automatic choice may carry any share.
    if (chosen.automatic)
        return 0;
    // The search starts at entry 1, so a fixed share is never shown as Auto.
    int nearest = 1;
    // The comparison is strict, so a tie keeps the earlier, larger scale: 0.875 lies 0.125 from
    // both 1.0 and 0.75 and shows as 1.0. The bound 4 is the length of renderScaleEntries.
    for (int i = 2; i < 4; ++i)
        if (std::abs(renderScaleEntries[i].share - chosen.share) < std::abs(renderScaleEntries[nearest].share - chosen.share))
            nearest = i;
    return nearest;
}

// The array is taken by reference so that the compiler supplies its length, and a longer list
// needs no change here. It serves the level, length and team lists.
template <typename T, std::size_t N>
int entryOf(const T (&entries)[N], T chosen) {
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i] == chosen)
            return int(i);
    // A value the list does not hold shows as the first entry, so the result is a valid index for
    // any array passed in.
    return 0;
}

// Who may play each team, in the order of the lists.
const Team1Choice team1Entries[] = {Team1Choice::keyboard, Team1Choice::pad, Team1Choice::cpu};
// Paired by position with team1Entries; team1OfEntry holds the count of three.
const wchar_t* const team1Names[] = {L"Keyboard", L"Game pad", L"Computer"};
const Team2Choice team2Entries[] = {Team2Choice::automatic, Team2Choice::cpu, Team2Choice::pad, Team2Choice::keyboard,
                                    Team2Choice::joystick};
// Paired by position with team2Entries. The order differs from Team 1's list, so an entry number
// means nothing without knowing which list it came from: entry 1 is the game pad there and the
// computer here.
const wchar_t* const team2Names[] = {L"Pad, else computer", L"Computer", L"Game pad", L"Keyboard (W A S D)",
                                     L"Joystick 0"};

// A titled list under the others, wider for its longer entries.
void addWideChoice(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 x, s32 id,
                   std::span<const wchar_t* const> entries, int chosen) {
    // This row starts at y 410, below the lists of addChoice, which end at 392.
    addTitle(guienv, title, Rect(x, 410, x + 160, 442));
    addList(guienv, Rect(x, 450, x + 160, 482), id, entries, chosen);
}

// Both set-up screens choose the rules, how well the computer plays, how
// long the match lasts and who plays each team.
void addRulesAndLevel(gui::IGUIEnvironment* guienv) {
    // Designed is entry 0 and Full entry 1, the same numbering that rulesOfEntry reads back.
    addChoice(guienv, L"Rules", 610, GUI_ID_SELECTRULES, rulesEntries, rulesselect == Rules::full ? 1 : 0);
    addChoice(guienv, L"Computer", 740, GUI_ID_SELECTLEVEL, levelNames, entryOf(levelEntries, levelselect));
    addChoice(guienv, L"Length", 870, GUI_ID_SELECTLENGTH, lengthNames, entryOf(lengthEntries, lengthselect));
    // Two lists 160 wide at x 610 and 790 leave 20 pixels between them, so both must keep within
    // that step if an entry's text grows.
    addWideChoice(guienv, L"Blue is played on", 610, GUI_ID_SELECTTEAM1, team1Names, entryOf(team1Entries, team1select));
    addWideChoice(guienv, L"Red is played on", 790, GUI_ID_SELECTTEAM2, team2Names, entryOf(team2Entries, team2select));
}

// A titled list on the Options screen, in rows 40 pixels apart.
void addOptionList(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id,
                   std::span<const wchar_t* const> entries, int chosen) {
    // Title and list share the row's 32 pixels, so rows 40 apart leave 8 between them.
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    addList(guienv, Rect(570, row, 730, row + 32), id, entries, chosen);
}

// A check box, named in a title as the lists are: the box's own text would
// be dark on the dark picture.
void addSwitch(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id, bool on) {
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    // The box is 24 pixels square, set 4 down to sit in the middle of the 32 pixel row.
    guienv->addCheckBox(on, Rect(570, row + 4, 594, row + 28), nullptr, id, L"");
}

// A horizontal bar from 0 to 100, titled like the other option rows. The small step is 10 and the
// large one 25, so ten small steps cover the whole range.
void addVolume(gui::IGUIEnvironment* guienv, const wchar_t* title, s32 row, s32 id, int volume) {
    addTitle(guienv, title, Rect(410, row, 560, row + 32));
    gui::IGUIScrollBar* bar = guienv->addScrollBar(true, Rect(570, row + 6, 730, row + 26), nullptr, id);
    // The range is set before the position, because a scroll bar holds its position within its
    // range.
    bar->setMax(100);
    bar->setSmallStep(10);
    bar->setLargeStep(25);
    bar->setPos(volume);
}

// Shown to choose from; the match does not depend on them.
const wchar_t* const teams[] = {L"Arsenal", L"Barcelona", L"Chelsea", L"Dortmund", L"Fenerbahce", L"Galatasaray"};
// These are plain captions with no value array behind them, so their order can change without
// touching any conversion.
const wchar_t* const formations[] = {L"4-4-2", L"3-5-2", L"3-4-3", L"3-1-2-1-3", L"4-3-1-2", L"4-1-2-1-2"};

const wchar_t* const stadiums[] = {L"Stadium 1", L"Stadium 2", L"Stadium 3", L"Stadium 4"};
// Streets have a list id of their own, apart from the stadiums', although both lists have four
// entries.
const wchar_t* const streets[] = {L"Street 1", L"Street 2", L"Street 3", L"Street 4"};

} // namespace

// Sets the caption and, if given, the caller's font, then leaves the elements to
// addStartMenuElements. Back calls that method alone, so the font set by the last screen stays in
// use then.
int UserInterface::loadStartMenu(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                                 gui::IGUIFont* font, IrrlichtDevice* device) {
    device->setWindowCaption(startCaption);
    if (font)
        skin->setFont(font);
    return addStartMenuElements(driver, guienv);
}

int UserInterface::addStartMenuElements(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv) {
    addMenuPicture(driver, guienv, menuPictureAt);
    addTitle(guienv, startCaption, Rect(140, 100, 400, 132));
    addButton(guienv, Rect(10, 140, 110, 172), GUI_ID_EXHIBITION, L"Exhibition");
    addButton(guienv, Rect(10, 300, 110, 332), GUI_ID_FUN_MODES, L"For Fun");
    addButton(guienv, Rect(10, 340, 110, 372), GUI_ID_REPLAYS, L"Replays");
    addButton(guienv, Rect(10, 380, 110, 412), GUI_ID_OPTIONS, L"Options");
    // The Credits button carries GUI_ID_TRAINING, so its clicks must be handled under that id.
    addButton(guienv, Rect(10, 420, 110, 452), GUI_ID_TRAINING, L"Credits");
    addButton(guienv, Rect(10, 460, 110, 492), GUI_ID_EXITLINUX, L"Quit To Linux");
    // Last, so that no button above moves for it.
    addButton(guienv, Rect(10, 500, 110, 532), GUI_ID_NETWORK, L"Network");
    return 0;
}

// The unnamed font and stadium number are ignored: the font comes from the media folder, and the
// stadium list opens on entry 0.
int UserInterface::loadExhibition(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                                  gui::IGUIFont*, IrrlichtDevice* device, u32) {
    device->setWindowCaption(L"Exhibition (Traditional) Mode");
    useMenuFont(guienv, skin);
    addMenuPicture(driver, guienv, menuPictureAt);
    addButton(guienv, Rect(410, 200, 510, 232), GUI_ID_TEAM_SELECT_1, L"Select Team 1");
    addButton(guienv, Rect(540, 200, 640, 232), GUI_ID_TEAM_SELECT_2, L"Select Team 2");
    addButton(guienv, Rect(480, 420, 580, 452), GUI_ID_START_MATCH, L"START");
    addButton(guienv, Rect(480, 460, 580, 492), GUI_ID_BACK, L"Back");
    // Each team list shares its id with the button above it, so a handler must look at the kind of
    // event, or the element itself, to tell a click from a choice.
    addList(guienv, Rect(410, 240, 510, 272), GUI_ID_TEAM_SELECT_1, teams);
    addList(guienv, Rect(540, 240, 640, 272), GUI_ID_TEAM_SELECT_2, teams);
    addList(guienv, Rect(410, 280, 510, 312), GUI_ID_SELECT_FORMATION_1, formations);
    addList(guienv, Rect(540, 280, 640, 312), GUI_ID_SELECT_FORMATION_2, formations);
    addTitle(guienv, L"Choose Stadium", Rect(480, 320, 600, 352));
    addList(guienv, Rect(480, 360, 590, 392), GUI_ID_SELECTSTADIUM, stadiums);
    addRulesAndLevel(guienv);
    return 0;
}

// START and Back have the same ids as on the Exhibition screen, so the ids alone do not say which
// of the two screens was left; the street list's id is found only here.
int UserInterface::loadForFun(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin* skin,
                              gui::IGUIFont*, IrrlichtDevice* device) {
    device->setWindowCaption(L"For Fun Mode");
    useMenuFont(guienv, skin);
    addMenuPicture(driver, guienv, menuPictureAt);
    addTitle(guienv, L"Select The Street", Rect(480, 320, 600, 352));
    addList(guienv, Rect(480, 360, 590, 392), GUI_ID_SELECTSTREET, streets);
    addButton(guienv, Rect(480, 420, 580, 452), GUI_ID_START_MATCH, L"START");
    addButton(guienv, Rect(480, 460, 580, 492), GUI_ID_BACK, L"Back");
    addRulesAndLevel(guienv);
    return 0;
}

int UserInterface::loadCredits(gui::IGUIEnvironment* guienv) {
    // The false makes the window non-modal, so the menu behind it can still be used while it is
    // open.
    gui::IGUIWindow* window = guienv->addWindow(Rect(100, 100, 400, 500), false, creditsTitle);
    // The text is a child of the window, so its area counts from the window's corner: (15, 30)
    // lands at (115, 130) on the screen, and the text goes when the window is closed. Word wrap is
    // off, so lines break only at the newlines in creditsText.
    guienv->addStaticText(creditsText, Rect(15, 30, 275, 400), true, false, window, -1, false);
    return 0;
}

// The skin, font and device passed in are ignored; the font goes on the environment's current
// skin.
int UserInterface::loadInGameMenu(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, gui::IGUISkin*,
                                  gui::IGUIFont*, IrrlichtDevice*) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, menuPictureAt);
    // Wider than the start menu's buttons: "Return To Game" filled 100
    // pixels edge to edge.
    addButton(guienv, Rect(10, 140, 140, 172), GUI_ID_RETURNTOGAME, L"Return To Game");
    addButton(guienv, Rect(10, 180, 140, 212), GUI_ID_SUBS, L"Substitutions");
    addButton(guienv, Rect(10, 220, 140, 252), GUI_ID_EXITLINUX, L"Quit To Linux");
    addButton(guienv, Rect(10, 260, 140, 292), GUI_ID_MAINMENU, L"Main Menu");
    addButton(guienv, Rect(10, 300, 140, 332), GUI_ID_OPTIONS, L"Options");
    return 0;
}

// The start menu and the pause menu open Options by buttons with the same id, so the caller says
// through backId where Back leads. The controls start from the settings given, not from the set-up
// screens' variables.
void UserInterface::loadOptions(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, const Settings& settings,
                                s32 backId) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, menuPictureAt);
    addTitle(guienv, L"Options", Rect(410, 100, 730, 132));
    addOptionList(guienv, L"Rules", 140, GUI_ID_SELECTRULES, rulesEntries, settings.rules == Rules::full ? 1 : 0);
    addOptionList(guienv, L"Computer", 180, GUI_ID_SELECTLEVEL, levelNames, entryOf(levelEntries, settings.level));
    addOptionList(guienv, L"Length", 220, GUI_ID_SELECTLENGTH, lengthNames, entryOf(lengthEntries, settings.length));
    addOptionList(guienv, L"Camera", 260, GUI_ID_SELECTCAMERA, cameraNames, settings.cameraView == 1 ? 1 : 0);
    addVolume(guienv, L"Music", 300, GUI_ID_MUSIC_VOLUME, settings.musicVolume);
    addVolume(guienv, L"Effects", 340, GUI_ID_EFFECTS_VOLUME, settings.effectsVolume);
    addSwitch(guienv, L"Mute", 380, GUI_ID_MUTE, settings.mute);
    addSwitch(guienv, L"Full screen", 420, GUI_ID_FULLSCREEN, settings.fullscreen);
    addSwitch(guienv, L"Goal replays", 460, GUI_ID_GOAL_REPLAYS, settings.goalReplays);
    addOptionList(guienv, L"Render scale", 500, GUI_ID_RENDER_SCALE, renderScaleNames,
                  renderScaleEntry(settings.renderScale));
    addTitle(guienv, L"Rules, computer and length count from the next match, full screen from the next start.",
             Rect(410, 600, 730, 650));
    addButton(guienv, Rect(570, 560, 670, 592), backId, L"Back");
    addButton(guienv, Rect(410, 560, 510, 592), GUI_ID_CONTROLS, L"Controls");
}

// List entries are added in the order of the vector, so a selected line's number is also its index
// in entries. The caller must keep the two in step: after a deletion the screen has to be built
// again from the new vector.
void UserInterface::loadReplays(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv,
                                const std::vector<ReplayEntry>& entries, const std::wstring& status) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, menuPictureAt);
    addTitle(guienv, L"Replays", Rect(410, 100, 730, 132));
    gui::IGUIListBox* list = guienv->addListBox(Rect(410, 140, 870, 460), nullptr, GUI_ID_REPLAY_LIST, true);
    for (const ReplayEntry& e : entries) {
        const std::string line = e.when + "    " + e.ground + "    " + e.score;
        // The text is widened byte by byte, which is right for ASCII.
        list->addItem(std::wstring(line.begin(), line.end()).c_str());
    }
    // The first replay starts out selected, so Watch and Delete have a target at once; an empty
    // list has no entry 0 to select.
    if (!entries.empty())
        list->setSelected(0);
    gui::IGUIStaticText* said = guienv->addStaticText(status.c_str(), Rect(410, 470, 870, 510), false, true, nullptr,
                                                      GUI_ID_REPLAY_STATUS, false);
    said->setOverrideColor(video::SColor(230, 255, 255, 255));
    addButton(guienv, Rect(410, 520, 510, 552), GUI_ID_REPLAY_WATCH, L"Watch");
    addButton(guienv, Rect(540, 520, 640, 552), GUI_ID_REPLAY_DELETE, L"Delete");
    addButton(guienv, Rect(670, 520, 770, 552), GUI_ID_BACK, L"Back");
}

// The address limit of 253 + 6 is the host name plus a colon and five port digits.
void UserInterface::loadNetwork(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, const std::wstring& port,
                                const std::wstring& address) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, menuPictureAt);
    addTitle(guienv, L"Network", Rect(410, 100, 880, 132));
    addTitle(guienv, L"Host a match", Rect(410, 140, 880, 172));
    addTitle(guienv, L"Port", Rect(410, 186, 510, 212));
    addBox(guienv, Rect(520, 180, 640, 212), GUI_ID_NET_PORT, port, 5);
    addButton(guienv, Rect(780, 180, 880, 212), GUI_ID_NET_HOST, L"Host");
    addTitle(guienv, L"Join a match", Rect(410, 240, 880, 272));
    addTitle(guienv, L"Address", Rect(410, 286, 510, 312));
    // Room for the longest host name the address may hold, and its port.
    addBox(guienv, Rect(520, 280, 760, 312), GUI_ID_NET_ADDRESS, address, 253 + 6);
    addButton(guienv, Rect(780, 280, 880, 312), GUI_ID_NET_JOIN, L"Join");
    // The line starts empty but has an id, so a refusal can be written into it later without
    // rebuilding the screen and losing what was typed.
    gui::IGUIStaticText* said = guienv->addStaticText(L"", Rect(410, 330, 880, 370), false, true, nullptr,
                                                      GUI_ID_NET_STATUS, false);
    said->setOverrideColor(video::SColor(255, 255, 230, 120));
    addButton(guienv, Rect(410, 390, 510, 422), GUI_ID_BACK, L"Back");
}

// Lays out a table of seven actions by four columns: three key sets and the pad. The captions are
// paired by number with KeySetName, KeyAction and PadAction, so reordering one of those means
// reordering the captions and ids here.
void UserInterface::loadControls(video::IVideoDriver* driver, gui::IGUIEnvironment* guienv, const Bindings& bindings,
                                 const std::wstring& status, bool inMatch) {
    useMenuFont(guienv, guienv->getSkin());
    addMenuPicture(driver, guienv, menuPictureAt);
    // The table lies below the picture's logo, on a dark pane: its light
    // headers were lost on the silver letters.
    gui::IGUIStaticText* pane = guienv->addStaticText(L"", Rect(285, 175, 1055, 590), false, false, nullptr, -1, true);
    pane->setBackgroundColor(video::SColor(170, 0, 0, 0));
    addTitle(guienv, L"Controls", Rect(300, 180, 500, 212));
    const wchar_t* const sets[] = {L"Team 1 alone", L"Team 1, two on the keys", L"Team 2, two on the keys",
                                   L"Any pad"};
    const wchar_t* const actions[] = {L"Run up", L"Run down", L"Run left", L"Run right",
                                      L"S: pass, switch", L"A: lofted, tackle", L"D: long kick"};
    // Columns are 150 apart, so the fourth starts at 460 + 450 = 910, the x written out for the
    // pad buttons below.
    for (int column = 0; column < 4; ++column)
        addTitle(guienv, sets[column], Rect(460 + 150 * column, 210, 600 + 150 * column, 250));
    for (int row = 0; row < 7; ++row) {
        // Row 0 starts at 255 and row 6 at 495, ending at 527, just above the status line at 540.
        // An eighth row would run into that line.
        const s32 y = 255 + 40 * row;
        addTitle(guienv, actions[row], Rect(300, y + 6, 455, y + 32));
        for (int set = 0; set < 3; ++set) {
            const irr::EKEY_CODE key = keyOf(keySet(bindings, KeySetName(set)), KeyAction(row));
            // A key without a name shows as a question mark, so its button still has something to
            // read and click.
            const std::string name = keyName(key).value_or("?");
            // Ids run set by set, seven to a set: set 1, row 2 is the first id plus 9. The block
            // takes 21 ids in a row, and the reader of a click undoes it by dividing by 7: the
            // quotient is the set, the remainder the action.
            addButton(guienv, Rect(460 + 150 * set, y, 590 + 150 * set, y + 32), GUI_ID_BIND_KEY_FIRST + set * 7 + row,
                      std::wstring(name.begin(), name.end()).c_str());
        }
        // Only the last three actions have pad buttons, so rows 4 to 6 become pad actions 0 to 2,
        // and the same numbers are added to the first pad id.
        if (row >= 4) {
            PadButtons pad = bindings.pad;
            const std::string name = padButtonName(buttonOf(pad, PadAction(row - 4))).value_or("?");
            addButton(guienv, Rect(910, y, 1040, y + 32), GUI_ID_BIND_PAD_FIRST + row - 4,
                      std::wstring(name.begin(), name.end()).c_str());
        }
    }
    // A match keeps the keys it began with: its players' hands are set.
    const std::wstring said = (status.empty() ? std::wstring(L"Click a key, then press the new one.") : status) +
                              (inMatch ? L"  Keys changed here count from the next match." : L"");
    // The id lets the line be found and rewritten while the screen stands.
    gui::IGUIStaticText* line =
        guienv->addStaticText(said.c_str(), Rect(300, 540, 1040, 580), false, true, nullptr, GUI_ID_CONTROLS_STATUS, false);
    line->setOverrideColor(video::SColor(255, 255, 230, 120));
    addButton(guienv, Rect(620, 600, 720, 632), GUI_ID_CONTROLS_BACK, L"Back");
}

// Adds neither picture nor font, so the buttons lie over whatever is already shown. Main Menu has
// a different id here than in the pause menu, while Quit To Linux shares one id across the menus.
void UserInterface::loadResultButtons(gui::IGUIEnvironment* guienv) {
    addButton(guienv, Rect(440, 420, 560, 452), GUI_ID_REMATCH, L"Rematch");
    addButton(guienv, Rect(580, 420, 700, 452), GUI_ID_RESULT_MAINMENU, L"Main Menu");
    addButton(guienv, Rect(720, 420, 840, 452), GUI_ID_EXITLINUX, L"Quit To Linux");
}

// Needs neither driver nor GUI environment, so it can run before they exist. It must name the same
// files that addMenuPicture and useMenuFont load, or the early check does not help them.
void checkStartMenuPictures() {
    media::checkPictureAhead(mediaFile(menuPictureFile));
    media::checkPictureAhead(mediaFile(menuFontFile));
}

// Anything but entry 1 is Designed, including the -1 a list gives when nothing is selected.
Rules rulesOfEntry(int entry) { return entry == 1 ? Rules::full : Rules::designed; }

// An entry outside the list, such as -1 or 3, gives Normal.
cpu::Level levelOfEntry(int entry) { return levelEntries[entry >= 0 && entry < 3 ? entry : 1]; }

// An entry outside the list gives entry 2, two halves of five minutes.
MatchLength lengthOfEntry(int entry) { return lengthEntries[entry >= 0 && entry < 4 ? entry : 2]; }

// An entry outside the list gives the automatic scale.
RenderScaleChoice renderScaleOfEntry(int entry) { return renderScaleEntries[entry >= 0 && entry < 4 ? entry : 0]; }

// An entry outside the list gives the keyboard.
Team1Choice team1OfEntry(int entry) { return team1Entries[entry >= 0 && entry < 3 ? entry : 0]; }

// An entry outside the list gives the automatic choice, shown as "Pad, else computer".
Team2Choice team2OfEntry(int entry) { return team2Entries[entry >= 0 && entry < 5 ? entry : 0]; }

} // namespace grallow
