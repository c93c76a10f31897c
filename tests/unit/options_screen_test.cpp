// The Options screen: it shows the settings, each control changes its
// setting (and the menus' choices), and the volumes reach the sound.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "SimFixture.h"
#include "match/MatchStats.h"
#include "match/StatsTable.h"
#include "ui/FindElement.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/MenuIds.h"

using namespace irr;

namespace {

// Sends the event a mouse would make the element send.
bool send(grallow::GUIEventReceiver& receiver, gui::IGUIElement* caller, gui::EGUI_EVENT_TYPE type) {
    // The event goes straight to the receiver, bypassing Irrlicht's own event queue. The braces
    // zero the rest of it, so GUIEvent.Element stays null.
    SEvent e{};
    e.EventType = EET_GUI_EVENT;
    e.GUIEvent.Caller = caller;
    e.GUIEvent.EventType = type;
    return receiver.OnEvent(e);
}

// Searches the whole tree from the root. The type matters as well as the id, because callers
// static_cast the result to that type; they check for null first where the element may be absent.
gui::IGUIElement* find(IrrlichtDevice* d, s32 id, gui::EGUI_ELEMENT_TYPE type) {
    return grallow::findElement(d->getGUIEnvironment()->getRootGUIElement(), id, type);
}

} // namespace

TEST(OptionsScreen, ShowsTheSettingsAndEachControlChangesOne) {
    std::ostringstream out;
    sim::Simulator sim(out);
    sim.execute(test::words("menu"));
    IrrlichtDevice* d = sim.device();
    grallow::Settings settings;
    // Set before the screen is opened, so the values found in the controls below must have come
    // from this object.
    settings.length = grallow::MatchLength::ten;
    settings.musicVolume = 40;
    grallow::GUIEventReceiver receiver;
    // The receiver works on this very object, not a copy: the lambdas below read the changes back
    // from it. It is declared before the receiver and so outlives it.
    receiver.useSettings(&settings);

    gui::IGUIElement* options = find(d, GUI_ID_OPTIONS, gui::EGUIET_BUTTON);
    ASSERT_NE(options, nullptr);
    // The click replaces the screen the button belongs to, which can release the button while it
    // is still the event's caller. The extra reference keeps it valid until OnEvent has returned.
    options->grab();
    send(receiver, options, gui::EGET_BUTTON_CLICKED);
    options->drop();
    auto* length = static_cast<gui::IGUIComboBox*>(find(d, GUI_ID_SELECTLENGTH, gui::EGUIET_COMBO_BOX));
    auto* music = static_cast<gui::IGUIScrollBar*>(find(d, GUI_ID_MUSIC_VOLUME, gui::EGUIET_SCROLL_BAR));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_STREQ(length->getItem(u32(length->getSelected())), L"2 x 10 min");
    EXPECT_EQ(music->getPos(), 40);
    // Taking the flag also clears it, so a later true reports a new change.
    EXPECT_FALSE(receiver.takeSettingsChanged()) << "showing is not changing";

    // The rows share one settings object and one sound engine, so their order counts. The music
    // row expects the effects still at 100 and must come before the row that sets them to 70; mute
    // then brings both engine volumes to 0.
    struct Case {
        s32 id;
        gui::EGUI_ELEMENT_TYPE type;
        std::function<void(gui::IGUIElement*)> change;
        // Captures by reference and is called after the event, so it sees the settings as the
        // receiver left them.
        std::function<bool()> changed;
    } cases[] = {
        {GUI_ID_SELECTRULES, gui::EGUIET_COMBO_BOX, [](auto* e) { static_cast<gui::IGUIComboBox*>(e)->setSelected(0); },
         [&] { return settings.rules == grallow::Rules::designed && grallow::rulesselect == grallow::Rules::designed; }},
        {GUI_ID_SELECTLEVEL, gui::EGUIET_COMBO_BOX, [](auto* e) { static_cast<gui::IGUIComboBox*>(e)->setSelected(2); },
         [&] { return settings.level == grallow::cpu::Level::hard && grallow::levelselect == grallow::cpu::Level::hard; }},
        {GUI_ID_SELECTLENGTH, gui::EGUIET_COMBO_BOX, [](auto* e) { static_cast<gui::IGUIComboBox*>(e)->setSelected(1); },
         [&] { return settings.length == grallow::MatchLength::three && grallow::lengthselect == grallow::MatchLength::three; }},
        {GUI_ID_SELECTCAMERA, gui::EGUIET_COMBO_BOX, [](auto* e) { static_cast<gui::IGUIComboBox*>(e)->setSelected(1); },
         [&] { return settings.cameraView == 1; }},
        {GUI_ID_MUSIC_VOLUME, gui::EGUIET_SCROLL_BAR, [](auto* e) { static_cast<gui::IGUIScrollBar*>(e)->setPos(30); },
         [&] { return settings.musicVolume == 30 && engine->musicVolume() == 30 && engine->effectsVolume() == 100; }},
        {GUI_ID_EFFECTS_VOLUME, gui::EGUIET_SCROLL_BAR, [](auto* e) { static_cast<gui::IGUIScrollBar*>(e)->setPos(70); },
         [&] { return settings.effectsVolume == 70 && engine->effectsVolume() == 70; }},
        {GUI_ID_MUTE, gui::EGUIET_CHECK_BOX, [](auto* e) { static_cast<gui::IGUICheckBox*>(e)->setChecked(true); },
         [&] { return settings.mute && engine->musicVolume() == 0 && engine->effectsVolume() == 0; }},
        {GUI_ID_FULLSCREEN, gui::EGUIET_CHECK_BOX, [](auto* e) { static_cast<gui::IGUICheckBox*>(e)->setChecked(true); },
         [&] { return settings.fullscreen; }},
        {GUI_ID_GOAL_REPLAYS, gui::EGUIET_CHECK_BOX, [](auto* e) { static_cast<gui::IGUICheckBox*>(e)->setChecked(false); },
         [&] { return !settings.goalReplays; }},
    };
    // Indexed by kind in the loop below: combo box 0, scroll bar 1, check box 2. The two orders
    // must match.
    const gui::EGUI_EVENT_TYPE eventOf[] = {gui::EGET_COMBO_BOX_CHANGED, gui::EGET_SCROLL_BAR_CHANGED,
                                            gui::EGET_CHECKBOX_CHANGED};
    for (const Case& c : cases) {
        // Looked up afresh for each row, so no pointer has to survive an earlier row's event.
        gui::IGUIElement* element = find(d, c.id, c.type);
        ASSERT_NE(element, nullptr) << c.id;
        // Irrlicht's setters change the control without sending an event, so the receiver learns
        // of it from the send below.
        c.change(element);
        // A type that is neither combo box nor scroll bar counts as a check box; a row with a
        // fourth type would need its own event here.
        const int kind = c.type == gui::EGUIET_COMBO_BOX ? 0 : c.type == gui::EGUIET_SCROLL_BAR ? 1 : 2;
        send(receiver, element, eventOf[kind]);
        EXPECT_TRUE(c.changed()) << c.id;
        EXPECT_TRUE(receiver.takeSettingsChanged()) << c.id;
    }

    // Back leaves for the start menu, the settings kept.
    gui::IGUIElement* back = find(d, GUI_ID_BACK, gui::EGUIET_BUTTON);
    ASSERT_NE(back, nullptr);
    back->grab();
    send(receiver, back, gui::EGET_BUTTON_CLICKED);
    back->drop();
    EXPECT_NE(find(d, GUI_ID_EXHIBITION, gui::EGUIET_BUTTON), nullptr);
    // The third row of the table turned ten into three, and leaving the screen must not undo it.
    EXPECT_EQ(settings.length, grallow::MatchLength::three);
}

// The figures as the screens print them, Red's column before Blue's.
TEST(StatsTable, PrintsEachFigureForEachTeam) {
    grallow::MatchStats stats;
    // Not in printed order: shots, on target, passes tried, passes completed, tackles, corners,
    // possession. So 9, 7 prints as "7 of 9", and the last value gives the third figure.
    stats.teams[0] = {4, 2, 9, 7, 3, 1, 100};
    stats.teams[1] = {1, 0, 5, 2, 6, 0, 200};
    const grallow::StatsColumns columns = grallow::statsColumns(stats);
    // The empty first line stands beside the team names that head the other two columns.
    EXPECT_EQ(columns.names, L"\nShots\nOn target\nPossession\nPasses\nTackles won\nCorners\n");
    // Possession is a rounded share of both teams' total: 100 of 300 is 33%, 200 of 300 is 67%.
    EXPECT_EQ(columns.blue, L"Blue\n4\n2\n33%\n7 of 9\n3\n1\n");
    EXPECT_EQ(columns.red, L"Red\n1\n0\n67%\n2 of 5\n6\n0\n");

    // With no possession counted the total is 0, and each team gets 50 instead of a division by
    // zero. Teams are numbered 1 and 2 here, but 0 and 1 in the array.
    const grallow::MatchStats none;
    EXPECT_EQ(grallow::possessionPercent(none, 1), 50);
    EXPECT_EQ(grallow::possessionPercent(none, 2), 50);
}

namespace {

// Returns whether the receiver used the press; its answer to the release is ignored.
bool pressKey(grallow::GUIEventReceiver& receiver, EKEY_CODE key) {
    SEvent e{};
    e.EventType = EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = key;
    e.KeyInput.PressedDown = true;
    const bool used = receiver.OnEvent(e);
    e.KeyInput.PressedDown = false;
    receiver.OnEvent(e);
    return used;
}

// True means that the button was there and got its click, not that the receiver acted on it.
bool click(grallow::GUIEventReceiver& receiver, IrrlichtDevice* d, s32 id) {
    gui::IGUIElement* button = find(d, id, gui::EGUIET_BUTTON);
    if (!button)
        return false;
    button->grab();
    send(receiver, button, gui::EGET_BUTTON_CLICKED);
    button->drop();
    return true;
}

std::wstring status(IrrlichtDevice* d) {
    gui::IGUIElement* line = find(d, GUI_ID_CONTROLS_STATUS, gui::EGUIET_STATIC_TEXT);
    return line ? line->getText() : L"(none)";
}

} // namespace

// Controls: a binding takes the next key pressed; a key the game keeps or
// another action has is refused with the reason; Escape keeps the old key;
// a pad's button moves on to the next free one.
TEST(ControlsScreen, BindsTheKeyPressedAndRefusesClashes) {
    std::ostringstream out;
    sim::Simulator sim(out);
    sim.execute(test::words("menu"));
    IrrlichtDevice* d = sim.device();
    grallow::Settings settings;
    grallow::GUIEventReceiver receiver;
    receiver.useSettings(&settings);
    ASSERT_TRUE(click(receiver, d, GUI_ID_OPTIONS));
    ASSERT_TRUE(click(receiver, d, GUI_ID_CONTROLS));
    // Binding ids run in sets of seven keys, set * 7 + key: solo S is first + 4, the second shared
    // set's up is first + 14.
    const s32 soloS = GUI_ID_BIND_KEY_FIRST + 0 * 7 + 4, shared2Up = GUI_ID_BIND_KEY_FIRST + 2 * 7 + 0;

    ASSERT_TRUE(click(receiver, d, soloS));
    EXPECT_TRUE(pressKey(receiver, KEY_KEY_Q));
    EXPECT_EQ(settings.bindings.solo.s, KEY_KEY_Q);
    EXPECT_TRUE(receiver.takeSettingsChanged());
    EXPECT_STREQ(find(d, soloS, gui::EGUIET_BUTTON)->getText(), L"Q");

    struct Refused {
        s32 binding;
        EKEY_CODE key;
        const wchar_t* why;
    } refused[] = {
        {soloS, KEY_ESCAPE, L"Nothing changed."},                       // Escape keeps the key
        {soloS, KEY_KEY_A, L"Refused: A already does"},                // the solo set's own A
        {soloS, KEY_KEY_0, L"Refused: 0 is kept"},                     // the camera key
        {shared2Up, KEY_KEY_J, L"Refused: J already does"},            // team 1's half
    };
    for (const Refused& r : refused) {
        // A copy of all the bindings, so that a refused key which altered a different action would
        // show too.
        const grallow::Bindings before = settings.bindings;
        ASSERT_TRUE(click(receiver, d, r.binding));
        pressKey(receiver, r.key);
        EXPECT_EQ(settings.bindings, before) << r.binding << " " << int(r.key);
        const std::wstring said = status(d);
        // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
        // rest of the sentence free.
        EXPECT_EQ(said.rfind(r.why, 0), 0u) << std::string(said.begin(), said.end());
        EXPECT_FALSE(receiver.takeSettingsChanged());
    }

    // The pad's S moves on from a, past the buttons taken (x, b).
    ASSERT_TRUE(click(receiver, d, GUI_ID_BIND_PAD_FIRST));
    // The click alone changes a pad binding; no button press has to follow, unlike with a key.
    EXPECT_EQ(settings.bindings.pad.s, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(receiver.takeSettingsChanged());

    ASSERT_TRUE(click(receiver, d, GUI_ID_CONTROLS_BACK));
    EXPECT_NE(find(d, GUI_ID_CONTROLS, gui::EGUIET_BUTTON), nullptr) << "back on the Options screen";
}
