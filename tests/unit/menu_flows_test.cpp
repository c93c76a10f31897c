// The menus from the start screen to the match, clicked through the
// simulator: what each way through them plays, and what they leave alone.
#include <gtest/gtest.h>

#include <functional>

#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "SimFixture.h"
#include "ui/FindElement.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/InGameMenu.h"
#include "ui/MenuIds.h"

using namespace irr;

namespace {

// Opens the menus and runs the lines.
void runMenus(sim::Simulator& sim, const std::vector<const char*>& lines) {
    // Each caller hands in a simulator that has run nothing yet, because "menu" is refused unless
    // it is the first line a simulator gets.
    sim.execute(test::words("menu"));
    for (const char* line : lines)
        sim.execute(test::words(line));
}

} // namespace

TEST(MenuFlows, EachWayThroughTheMenusPlaysWhatItChose) {
    struct Case {
        std::vector<const char*> lines;
        gamemode mode;
        unsigned ground;
        int players;
    } cases[] = {
        {{"click 102", "click 110"}, CLASSIC, 1, 11},
        {{"click 102", "select 120 2", "click 110"}, CLASSIC, 3, 11},
        {{"click 102", "select 120 3", "select 120 1", "click 110"}, CLASSIC, 2, 11},
        {{"click 113", "click 110"}, STREET, 7, 3},
        {{"click 113", "select 121 2", "click 110"}, STREET, 7, 3},
        // The stadium list reopens on "Stadium 1", and so that is what is played.
        {{"click 113", "click 107", "click 102", "click 110"}, CLASSIC, 1, 11},
        {{"click 102", "select 120 3", "click 107", "click 102", "click 110"}, CLASSIC, 1, 11},
        {{"click 102", "select 120 2", "click 107", "click 113", "click 110"}, STREET, 7, 3},
        {{"click 103", "click 102", "click 110"}, CLASSIC, 1, 11},
    };
    for (const Case& c : cases) {
        std::string trace = "menu";
        for (const char* line : c.lines)
            trace += std::string(", ") + line;
        std::ostringstream out;
        sim::Simulator sim(out);
        runMenus(sim, c.lines);
        const auto& m = sim.match();
        EXPECT_EQ(m.mode, c.mode) << trace;
        EXPECT_EQ(m.ground, c.ground) << trace;
        EXPECT_EQ(m.pn, c.players) << trace;
        EXPECT_FALSE(sim.device()->getCursorControl()->isVisible()) << trace;
    }
}

// The Rules list of either set-up screen chooses the rules the match is
// played by; the choice holds from one screen to the other.
TEST(MenuFlows, TheRulesListChoosesTheRules) {
    // In list 122, index 0 is the designed rules and index 1 the full ones; with no pick the match
    // has the full rules. The last row picks 1 and then 0, so the later pick has to win.
    struct Case {
        std::vector<const char*> lines;
        grallow::Rules rules;
    } cases[] = {
        {{"click 102", "click 110"}, grallow::Rules::full},
        {{"click 102", "select 122 1", "click 110"}, grallow::Rules::full},
        {{"click 113", "select 122 1", "click 110"}, grallow::Rules::full},
        {{"click 102", "select 122 1", "click 107", "click 113", "click 110"}, grallow::Rules::full},
        {{"click 113", "select 122 1", "select 122 0", "click 110"}, grallow::Rules::designed},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator sim(out);
        runMenus(sim, c.lines);
        // Every row has at least two lines, so size minus 2 cannot wrap around. It skips the
        // closing "click 110" and names the line that sets the row apart, such as "select 122 1".
        EXPECT_EQ(sim.match().rules, c.rules) << c.lines.size() << " lines, the last but one " << c.lines[c.lines.size() - 2];
    }
}

// The Computer list of either set-up screen chooses how well the computer
// plays; the choice holds from one screen to the other.
TEST(MenuFlows, TheComputerListChoosesTheLevel) {
    using grallow::cpu::Level;
    // Index 0 of list 123 is easy and index 2 is hard; a list left alone means normal. The last
    // row picks on one set-up screen and starts from the other.
    struct Case {
        std::vector<const char*> lines;
        Level level;
    } cases[] = {
        {{"click 102", "click 110"}, Level::normal},
        {{"click 102", "select 123 0", "click 110"}, Level::easy},
        {{"click 113", "select 123 2", "click 110"}, Level::hard},
        {{"click 102", "select 123 2", "click 107", "click 113", "click 110"}, Level::hard},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator sim(out);
        runMenus(sim, c.lines);
        // The level is read from the menus' global and not from the match, so this shows what was
        // chosen, not how the computer then plays.
        EXPECT_EQ(grallow::levelselect, c.level) << c.lines.size() << " lines, the last but one " << c.lines[c.lines.size() - 2];
    }
}

// Runs the same match twice, once plainly and once with team and formation picks scattered among
// the clicks, and compares all that the two runs print. Both pick index 1 in the stadium list, so
// the grounds agree and only the other picks could make a difference.
TEST(MenuFlows, TeamAndFormationPicksChangeNothing) {
    const std::vector<const char*> plain = {"click 102", "select 120 1", "click 110"};
    const std::vector<const char*> picky = {"click 102", "select 106 4", "click 106", "select 105 5",
                                            "click 105", "select 109 3", "select 108 5", "select 120 1",
                                            "select 106 2", "click 110"};
    std::string dumps[2];
    int i = 0;
    for (const auto* lines : {&plain, &picky}) {
        std::ostringstream out;
        sim::Simulator sim(out);
        runMenus(sim, *lines);
        // The key is held for 40 frames before the dump so that play has moved on; a difference in
        // how the teams behave would then show as well as one in how they are set up.
        for (const char* line : {"key KEY_LEFT down", "frames 40", "dump"})
            sim.execute(test::words(line));
        dumps[i++] = out.str();
    }
    // Two empty outputs would also be equal, so first make sure that a dump was written and that
    // it has the picked ground, index 1 plus one.
    EXPECT_NE(dumps[0].find("\"ground\": 2"), std::string::npos);
    EXPECT_EQ(dumps[0], dumps[1]);
}

// Follows one piece of music through several screens: moving between them must neither start it
// again nor stop it, and only the start of the match ends it.
TEST(MenuFlows, MenuMusicPlaysUntilTheMatchIsBuilt) {
    std::ostringstream out;
    sim::Simulator sim(out);
    runMenus(sim, {"click 113", "click 107", "click 102"});
    // A reference to the running record, so the calls made by the later "click 110" show up in it
    // without asking again.
    const auto& calls = sim.sounds().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (sound::PlayCall{"../../media/bocadale.mp3", false, false, true}));
    EXPECT_TRUE(sim.sounds().stops().empty());

    sim.execute(test::words("click 110"));
    ASSERT_GE(calls.size(), 2u);
    // The only stop is number 0, which is the music's place in the list of calls; nothing else was
    // stopped on the way into the match.
    EXPECT_EQ(sim.sounds().stops(), std::vector<std::size_t>{0});
    EXPECT_EQ(calls[1].file, "../../media/stad.wav");  // the match's sounds come after
    // The music's handle is gone; the ambience's is kept, to stop it when the match ends.
    EXPECT_EQ(sim.sounds().liveHandles(), 1);
}

// Lines that follow the quit must not run. In the second script "frames 1" would be refused while
// the menus show, and the run would end with 2, so an exit code of 0 proves it was not reached.
TEST(MenuFlows, QuitToLinuxEndsTheRunWithExitZero) {
    for (const char* script : {"menu\nclick 116\ndump\nfly away\n", "menu\nclick 103\nclick 116\nframes 1\n"}) {
        const test::ProcessResult r = test::runSim(script, "2>&1");
        EXPECT_EQ(r.exitCode, 0) << script << r.out;
        // A dump is written in braces, so a single one in the output would mean that the script
        // went on after the quit.
        EXPECT_EQ(r.out.find('{'), std::string::npos) << "the dump after quitting ran: " << r.out;
    }
}

TEST(MenuFlows, BadMenuLinesStopTheRunNamingTheLine) {
    // Lines count from 1, with "menu" as the first. Each message need only appear somewhere in
    // what is said, so some rows give just its beginning. Buttons and lists are told apart even
    // when the id is on screen: 110 is a button there, so "select 110 0" finds no list. The
    // stadium list has four entries, which makes 4 the first index out of range.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"menu\nframes 1\n", "script line 2: the menus are showing: the match starts when START is clicked"},
        {"menu\ndump\n", "script line 2: the menus are showing"},
        {"menu\nplace ball 0 0 0\n", "script line 2: the menus are showing"},
        {"menu\nclick 999\n", "script line 2: no button with id 999 is showing"},
        {"menu\nclick 120\n", "script line 2: no button with id 120 is showing"},
        {"menu\nselect 120 0\n", "script line 2: no list with id 120 is showing"},
        {"menu\nclick 102\nselect 120 4\n", "script line 3: '4' is not a whole number from 0 to 3"},
        {"menu\nclick 102\nselect 110 0\n", "script line 3: no list with id 110 is showing"},
        {"menu\nclick 102\nclick 110\nclick 110\n", "script line 4: no button with id 110 is showing"},
        {"menu\nground 3\n", "script line 2: 'ground' is chosen in the menus"},
        {"mode street\nmenu\n", "script line 2: 'menu' must come first"},
        {"frames 1\nmenu\n", "script line 2: 'menu' must come first"},
        {"menu\nmenu\n", "script line 2: 'menu' must come first"},
        {"menu\nclick\n", "script line 2: wrong number of arguments for 'click'"},
    };
    for (const auto& c : cases) {
        // The order of the redirections matters: errors are sent to the captured output first, and
        // only then is normal output thrown away. The other way round both would be lost and r.out
        // would be empty.
        const test::ProcessResult r = test::runSim(c.script, "2>&1 >/dev/null");
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " said: " << r.out;
    }
}

// Escape's menu in a running match: Substitutions does nothing, Return To
// Game resumes with Escape forgotten, Quit To Linux closes the device.
TEST(MenuFlows, InGameMenuResumesOrQuits) {
    std::ostringstream out;
    sim::Simulator sim(out);
    runMenus(sim, {"click 113", "click 110", "frames 10", "key KEY_ESCAPE down"});
    grallow::GUIEventReceiver menuReceiver;
    const u32 before = sim.match().state.now;

    grallow::OpenInGameMenu menu = grallow::openInGameMenu(menuReceiver, sim.receiver());
    const std::size_t shown = sim.device()->getGUIEnvironment()->getRootGUIElement()->getChildren().size();
    sim.execute(test::words("click 119"));
    EXPECT_TRUE(grallow::pausegame);
    EXPECT_EQ(sim.device()->getGUIEnvironment()->getRootGUIElement()->getChildren().size(), shown);
    sim.execute(test::words("click 118"));
    EXPECT_FALSE(grallow::pausegame);
    EXPECT_FALSE(sim.device()->getCursorControl()->isVisible());
    grallow::closeInGameMenu(menu, sim.receiver());
    EXPECT_FALSE(sim.receiver().IsKeyDown(KEY_ESCAPE));
    sim.execute(test::words("frames 5"));
    EXPECT_EQ(sim.match().state.now, before + 5 * 16);
    EXPECT_EQ(sim.match().mode, STREET);

    // Quit To Linux asks first; Yes ends the game.
    menu = grallow::openInGameMenu(menuReceiver, sim.receiver());
    EXPECT_TRUE(grallow::pausegame);
    sim.execute(test::words("click 116"));
    EXPECT_FALSE(sim.closed());
    for (const char* line : {"key KEY_RETURN down", "key KEY_RETURN up"})  // Yes, focused as the question opens
        sim.execute(test::words(line));
    EXPECT_FALSE(sim.device()->run());
}

// Keys let go or pressed while the menu is open are up or down as they
// really are when play resumes; Escape held through Return To Game does not
// open the menu again until it is pressed anew.
TEST(MenuFlows, AfterThePauseTheMatchSeesTheKeysAsTheyAre) {
    std::ostringstream out;
    sim::Simulator sim(out);
    runMenus(sim, {"click 113", "click 110", "frames 10", "key KEY_LEFT down", "key KEY_ESCAPE down"});
    grallow::GUIEventReceiver menuReceiver;
    const grallow::MyEventReceiver& keys = sim.receiver();

    grallow::OpenInGameMenu menu = grallow::openInGameMenu(menuReceiver, sim.receiver());
    for (const char* line : {"key KEY_LEFT up", "key KEY_UP down", "key KEY_ESCAPE down", "click 118"})
        sim.execute(test::words(line));
    grallow::closeInGameMenu(menu, sim.receiver());
    EXPECT_FALSE(keys.IsKeyDown(KEY_LEFT));
    EXPECT_TRUE(keys.IsKeyDown(KEY_UP));
    EXPECT_FALSE(keys.IsKeyDown(KEY_ESCAPE));

    // The selected player runs up only, as the keys say.
    const core::vector3df before = sim.match().t1players()[sim.match().state.selectedplayer()].getPosition();
    sim.execute(test::words("set goalguard false"));
    sim.execute(test::words("frames 10"));
    const core::vector3df after = sim.match().t1players()[sim.match().state.selectedplayer()].getPosition();
    EXPECT_GT(after.X, before.X);
    EXPECT_EQ(after.Z, before.Z);

    sim.execute(test::words("key KEY_ESCAPE down"));  // the held key repeating
    EXPECT_FALSE(keys.IsKeyDown(KEY_ESCAPE));
    sim.execute(test::words("key KEY_ESCAPE up"));
    sim.execute(test::words("key KEY_ESCAPE down"));
    EXPECT_TRUE(keys.IsKeyDown(KEY_ESCAPE));
}

// The receiver's answer to each button: true where the event must go no
// further, false where the engine may pass it on.
TEST(MenuReceiver, ButtonsAnswerAndActAsTheirTableSays) {
    using Request = grallow::GUIEventReceiver::Request;
    using Receiver = grallow::GUIEventReceiver;
    auto children = [](IrrlichtDevice* d) { return d->getGUIEnvironment()->getRootGUIElement()->getChildren().size(); };
    struct Case {
        s32 id;
        bool answer;
        std::function<bool(IrrlichtDevice*, const Receiver&)> acted;
        bool inMatch = true;
    } cases[] = {
        {GUI_ID_EXHIBITION, true, [](IrrlichtDevice*, const Receiver&) { return grallow::mode == CLASSIC && grallow::stadiumselect == 1; }},
        {GUI_ID_FUN_MODES, false, [](IrrlichtDevice*, const Receiver&) { return grallow::mode == STREET && grallow::stadiumselect == 7; }},
        {GUI_ID_START_MATCH, false, [](IrrlichtDevice*, const Receiver&) { return grallow::startgame; }},
        {GUI_ID_BACK, true, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 9; }},
        {GUI_ID_NETWORK, true, [&](IrrlichtDevice* d, const Receiver& r) {
             return children(d) == 12 && r.request() == Request::none &&
                    grallow::findElement(d->getGUIEnvironment()->getRootGUIElement(), GUI_ID_NET_PORT, gui::EGUIET_EDIT_BOX);
         }, false},
        // Host and Join without their boxes have nothing to read: nothing happens.
        {GUI_ID_NET_HOST, true, [&](IrrlichtDevice* d, const Receiver& r) { return children(d) == 2 && r.request() == Request::none; }, false},
        {GUI_ID_NET_JOIN, true, [&](IrrlichtDevice* d, const Receiver& r) { return children(d) == 2 && r.request() == Request::none; }, false},
        {GUI_ID_TRAINING, true, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 3; }},
        {GUI_ID_EXITLINUX, true, [](IrrlichtDevice* d, const Receiver&) { return !d->run(); }, false},
        // Quit To Linux in a match asks first, as Main Menu does.
        {GUI_ID_EXITLINUX, true, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 3 && d->run(); }},
        {GUI_ID_RETURNTOGAME, false, [](IrrlichtDevice* d, const Receiver&) { return !grallow::pausegame && !d->getCursorControl()->isVisible(); }},
        {GUI_ID_SUBS, true, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 2; }},
        {GUI_ID_TEAM_SELECT_1, false, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 2; }},
        {GUI_ID_TEAM_SELECT_2, false, [&](IrrlichtDevice* d, const Receiver&) { return children(d) == 2; }},
        // Main Menu in a match asks first: a question over the menu, no request yet.
        {GUI_ID_MAINMENU, true, [&](IrrlichtDevice* d, const Receiver& r) { return children(d) == 3 && r.request() == Request::none; }},
        {GUI_ID_RESULT_MAINMENU, true, [](IrrlichtDevice*, const Receiver& r) { return r.request() == Request::mainMenu; }},
        {GUI_ID_REMATCH, true, [](IrrlichtDevice*, const Receiver& r) { return r.request() == Request::rematch; }},
        // Back from the Options of a match: the in-game menu, in place of the screen.
        {GUI_ID_OPTIONS_DONE, true, [&](IrrlichtDevice* d, const Receiver& r) { return children(d) == 6 && r.request() == Request::none && grallow::pausegame; }},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        sim::Simulator sim(out);
        sim.execute(test::words("menu"));
        gui::IGUIEnvironment* gui = sim.device()->getGUIEnvironment();
        gui->clear();
        // A lone button stands for the one on screen; a second element shows
        // whether the screen was cleared.
        gui::IGUIButton* button = gui->addButton(core::rect<s32>(0, 0, 10, 10), nullptr, c.id);
        gui->addStaticText(L"", core::rect<s32>(0, 0, 1, 1));
        grallow::pausegame = c.inMatch;
        grallow::stadiumselect = 4;
        grallow::mode = c.id == GUI_ID_EXHIBITION ? STREET : CLASSIC;
        sim.device()->getCursorControl()->setVisible(true);

        SEvent click{};
        click.EventType = EET_GUI_EVENT;
        click.GUIEvent.Caller = button;
        click.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
        grallow::GUIEventReceiver receiver;
        button->grab();
        EXPECT_EQ(receiver.OnEvent(click), c.answer) << c.id;
        button->drop();
        EXPECT_TRUE(c.acted(sim.device(), receiver)) << c.id;
        // Whatever the click did to the screen, the menu is drawn again.
        EXPECT_TRUE(receiver.activity().takeFresh()) << c.id;
    }
}

// Sends changes from several lists to one receiver and watches two globals, then checks which key
// and log events it keeps for itself.
TEST(MenuReceiver, OnlyTheStadiumListChoosesAndOtherEventsPassOn) {
    std::ostringstream out;
    sim::Simulator sim(out);
    sim.execute(test::words("menu"));
    gui::IGUIEnvironment* gui = sim.device()->getGUIEnvironment();
    grallow::GUIEventReceiver receiver;

    // Builds a four-entry list with the given id, sets its selection and hands the receiver a
    // change event for it, returning the receiver's answer.
    auto change = [&](s32 id, s32 selected) {
        gui::IGUIComboBox* list = gui->addComboBox(core::rect<s32>(0, 0, 10, 10), nullptr, id);
        for (const wchar_t* item : {L"a", L"b", L"c", L"d"})
            list->addItem(item);
        list->setSelected(selected);
        SEvent e{};
        e.EventType = EET_GUI_EVENT;
        e.GUIEvent.Caller = list;
        e.GUIEvent.EventType = gui::EGET_COMBO_BOX_CHANGED;
        return receiver.OnEvent(e);
    };
    // A pick in the stadium list stores its index plus one and sets streetselect to 1: index 3
    // gives 4 and 1. An index of -1, meaning nothing selected, and the other lists leave the
    // starting 7 and 0 as they were.
    struct Case {
        s32 id, selected;
        u32 stadium, street;
    } cases[] = {
        {GUI_ID_SELECTSTADIUM, 0, 1, 1}, {GUI_ID_SELECTSTADIUM, 1, 2, 1}, {GUI_ID_SELECTSTADIUM, 2, 3, 1},
        {GUI_ID_SELECTSTADIUM, 3, 4, 1}, {GUI_ID_SELECTSTADIUM, -1, 7, 0}, {GUI_ID_SELECTSTREET, 2, 7, 0},
        {GUI_ID_TEAM_SELECT_1, 3, 7, 0}, {GUI_ID_SELECT_FORMATION_2, 1, 7, 0},
    };
    for (const Case& c : cases) {
        // Both are globals that keep the previous row's result, so they are put back each time; 7
        // and 0 are values that no stadium pick here produces.
        grallow::stadiumselect = 7;
        grallow::streetselect = 0;
        EXPECT_FALSE(change(c.id, c.selected)) << c.id << " " << c.selected;
        EXPECT_EQ(grallow::stadiumselect, c.stadium) << c.id << " " << c.selected;
        EXPECT_EQ(grallow::streetselect, c.street) << c.id << " " << c.selected;
    }

    SEvent key{};
    key.EventType = EET_KEY_INPUT_EVENT;
    key.KeyInput.Key = KEY_ESCAPE;
    key.KeyInput.PressedDown = true;
    EXPECT_FALSE(receiver.OnEvent(key));
    // F12 ends the game on any screen: the window closes.
    key.KeyInput.Key = KEY_F12;
    // The release goes first, while the device still runs, to show that only the press closes it;
    // after the press run() returns false for good.
    key.KeyInput.PressedDown = false;
    EXPECT_FALSE(receiver.OnEvent(key));
    EXPECT_TRUE(sim.device()->run());
    key.KeyInput.PressedDown = true;
    EXPECT_TRUE(receiver.OnEvent(key));
    EXPECT_FALSE(sim.device()->run());
    SEvent log{};
    log.EventType = EET_LOG_TEXT_EVENT;
    log.LogEvent.Text = "engine says";
    log.LogEvent.Level = ELL_WARNING;
    // Answering true tells Irrlicht that the message has been dealt with, so the engine does not
    // print it as well.
    EXPECT_TRUE(receiver.OnEvent(log));
}
