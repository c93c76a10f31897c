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
    SEvent e{};
    e.EventType = EET_GUI_EVENT;
    e.GUIEvent.Caller = caller;
    e.GUIEvent.EventType = type;
    return receiver.OnEvent(e);
}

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
    settings.length = grallow::MatchLength::ten;
    settings.musicVolume = 40;
    grallow::GUIEventReceiver receiver;
    receiver.useSettings(&settings);

    gui::IGUIElement* options = find(d, GUI_ID_OPTIONS, gui::EGUIET_BUTTON);
    ASSERT_NE(options, nullptr);
    options->grab();
    send(receiver, options, gui::EGET_BUTTON_CLICKED);
    options->drop();
    auto* length = static_cast<gui::IGUIComboBox*>(find(d, GUI_ID_SELECTLENGTH, gui::EGUIET_COMBO_BOX));
    auto* music = static_cast<gui::IGUIScrollBar*>(find(d, GUI_ID_MUSIC_VOLUME, gui::EGUIET_SCROLL_BAR));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_STREQ(length->getItem(u32(length->getSelected())), L"2 x 10 min");
    EXPECT_EQ(music->getPos(), 40);
    EXPECT_FALSE(receiver.takeSettingsChanged()) << "showing is not changing";

    struct Case {
        s32 id;
        gui::EGUI_ELEMENT_TYPE type;
        std::function<void(gui::IGUIElement*)> change;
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
    };
    const gui::EGUI_EVENT_TYPE eventOf[] = {gui::EGET_COMBO_BOX_CHANGED, gui::EGET_SCROLL_BAR_CHANGED,
                                            gui::EGET_CHECKBOX_CHANGED};
    for (const Case& c : cases) {
        gui::IGUIElement* element = find(d, c.id, c.type);
        ASSERT_NE(element, nullptr) << c.id;
        c.change(element);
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
    EXPECT_EQ(settings.length, grallow::MatchLength::three);
}

// The figures as the screens print them, Red's column before Blue's.
TEST(StatsTable, PrintsEachFigureForEachTeam) {
    grallow::MatchStats stats;
    stats.teams[0] = {4, 2, 9, 7, 3, 1, 100};
    stats.teams[1] = {1, 0, 5, 2, 6, 0, 200};
    const grallow::StatsColumns columns = grallow::statsColumns(stats);
    EXPECT_EQ(columns.names, L"\nShots\nOn target\nPossession\nPasses\nTackles won\nCorners\n");
    EXPECT_EQ(columns.blue, L"Blue\n4\n2\n33%\n7 of 9\n3\n1\n");
    EXPECT_EQ(columns.red, L"Red\n1\n0\n67%\n2 of 5\n6\n0\n");

    const grallow::MatchStats none;
    EXPECT_EQ(grallow::possessionPercent(none, 1), 50);
    EXPECT_EQ(grallow::possessionPercent(none, 2), 50);
}
