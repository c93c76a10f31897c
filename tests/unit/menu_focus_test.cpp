// Every screen by keyboard: where the focus opens, that the frame round it
// follows it through every control, that the mouse moves the same focus,
// and that Escape goes back one screen from each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "TestSupport.h"
#include "ui/FindElement.h"
#include "ui/FocusFrame.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/InGameMenu.h"
#include "ui/MenuIds.h"
#include "ui/MenuKeys.h"
#include "ui/UserInterface.h"

using namespace irr;

namespace menu_focus {

using Request = grallow::GUIEventReceiver::Request;

// The game's menus in the simulator, answered by a receiver that has
// settings (the Options and Controls screens need them); in a match, the
// in-game menu is opened over it as the frame loop opens it.
class Menus {
public:
    Menus() {
        sim.execute(test::words("menu"));
        receiver.useSettings(&settings);
        sim.device()->setEventReceiver(&receiver);
        grallow::focusFirst(gui());
    }
    ~Menus() { receiver.useScreenClearer({}); }

    gui::IGUIEnvironment* gui() { return sim.device()->getGUIEnvironment(); }
    gui::IGUIElement* element(s32 id, gui::EGUI_ELEMENT_TYPE type = gui::EGUIET_BUTTON) {
        return grallow::findElement(gui()->getRootGUIElement(), id, type);
    }
    bool shows(s32 id) { return element(id) != nullptr; }
    void click(s32 id) { sim.execute(test::words("click " + std::to_string(id))); }
    void key(EKEY_CODE key, bool down) {
        SEvent e{};
        e.EventType = EET_KEY_INPUT_EVENT;
        e.KeyInput.Key = key;
        e.KeyInput.PressedDown = down;
        sim.device()->postEventFromUser(e);
    }
    void press(EKEY_CODE k) {
        key(k, true);
        key(k, false);
    }

    // START, then Escape in the match: the in-game menu.
    void pause() {
        click(GUI_ID_EXHIBITION);
        click(GUI_ID_START_MATCH);
        menu = std::make_unique<grallow::OpenInGameMenu>(grallow::openInGameMenu(receiver, sim.receiver()));
        receiver.useScreenClearer([this] { grallow::clearInGameMenu(*menu); });
        grallow::focusFirst(gui());
    }
    // The result screen's buttons over the match, as full time shows them.
    void result() {
        click(GUI_ID_EXHIBITION);
        click(GUI_ID_START_MATCH);
        grallow::Gamemenu.loadResultButtons(gui());
        sim.device()->setEventReceiver(&receiver);
        grallow::focusFirst(gui());
    }

    std::ostringstream out;
    sim::Simulator sim{out};
    grallow::Settings settings;
    grallow::GUIEventReceiver receiver;
    std::unique_ptr<grallow::OpenInGameMenu> menu;
};

// The ways to each screen, and what shows there.
struct Screen {
    const char* name;
    std::function<void(Menus&)> open;
    s32 opensOn;  // the control focused when it opens: its main action
};

const Screen screens[] = {
    {"start menu", [](Menus&) {}, GUI_ID_EXHIBITION},
    {"Exhibition", [](Menus& m) { m.click(GUI_ID_EXHIBITION); }, GUI_ID_START_MATCH},
    {"For Fun", [](Menus& m) { m.click(GUI_ID_FUN_MODES); }, GUI_ID_START_MATCH},
    {"Options", [](Menus& m) { m.click(GUI_ID_OPTIONS); }, GUI_ID_SELECTRULES},
    {"Controls", [](Menus& m) { m.click(GUI_ID_OPTIONS); m.click(GUI_ID_CONTROLS); }, GUI_ID_BIND_KEY_FIRST},
    {"Network", [](Menus& m) { m.click(GUI_ID_NETWORK); }, GUI_ID_NET_PORT},
    {"in-game menu", [](Menus& m) { m.pause(); }, GUI_ID_RETURNTOGAME},
    {"Options in a match", [](Menus& m) { m.pause(); m.click(GUI_ID_OPTIONS); }, GUI_ID_SELECTRULES},
    {"Controls in a match", [](Menus& m) { m.pause(); m.click(GUI_ID_OPTIONS); m.click(GUI_ID_CONTROLS); },
     GUI_ID_BIND_KEY_FIRST},
    {"result screen", [](Menus& m) { m.result(); }, GUI_ID_REMATCH},
};

} // namespace menu_focus

using namespace menu_focus;

// Each screen opens on its main action; Down visits every control once
// before it comes round again, and the frame stands round each in turn.
TEST(MenuFocus, EachScreenOpensOnItsMainActionAndTheFrameFollowsTheKeys) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Menus m;
        screen.open(m);
        gui::IGUIElement* first = grallow::focusedControl(m.gui()->getFocus());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getID(), screen.opensOn);
        std::set<gui::IGUIElement*> visited;
        std::set<gui::EGUI_ELEMENT_TYPE> kinds;
        for (int step = 0; step < 60; ++step) {
            gui::IGUIElement* focused = grallow::focusedControl(m.gui()->getFocus());
            ASSERT_NE(focused, nullptr) << "step " << step;
            if (!visited.insert(focused).second) {
                EXPECT_EQ(focused, first) << "came round to another control than the first";
                break;
            }
            kinds.insert(focused->getType());
            const std::optional<core::rect<s32>> frame = grallow::focusFrameArea(m.gui());
            ASSERT_TRUE(frame.has_value());
            core::rect<s32> inner = *frame;
            inner.UpperLeftCorner += core::position2d<s32>(grallow::focusFrameMargin, grallow::focusFrameMargin);
            inner.LowerRightCorner -= core::position2d<s32>(grallow::focusFrameMargin, grallow::focusFrameMargin);
            EXPECT_EQ(inner, focused->getAbsolutePosition()) << "step " << step;
            m.press(KEY_DOWN);
        }
        EXPECT_GE(visited.size(), 3u);
        if (std::string(screen.name).starts_with("Options")) {
            EXPECT_EQ(kinds, (std::set<gui::EGUI_ELEMENT_TYPE>{gui::EGUIET_BUTTON, gui::EGUIET_COMBO_BOX,
                                                                 gui::EGUIET_SCROLL_BAR, gui::EGUIET_CHECK_BOX}))
                << "every kind of control takes the focus";
        }
    }
}

TEST(MenuFocus, NoFrameWithoutAFocusedControl) {
    Menus m;
    m.gui()->setFocus(nullptr);
    EXPECT_FALSE(grallow::focusFrameArea(m.gui()).has_value());
    m.gui()->setFocus(*m.gui()->getRootGUIElement()->getChildren().getLast());  // the last button
    EXPECT_TRUE(grallow::focusFrameArea(m.gui()).has_value());
}

// The pointer over a control gives it the focus the keys move: Enter then
// presses what the mouse points at.  An open list keeps the focus.
TEST(MenuFocus, TheMouseMovesTheSameFocus) {
    Menus m;
    m.click(GUI_ID_OPTIONS);
    auto hover = [&](gui::IGUIElement* e) {
        SEvent event{};
        event.EventType = EET_GUI_EVENT;
        event.GUIEvent.Caller = e;
        event.GUIEvent.EventType = gui::EGET_ELEMENT_HOVERED;
        m.receiver.OnEvent(event);
    };
    auto focusedId = [&] { return grallow::focusedControl(m.gui()->getFocus())->getID(); };
    hover(m.element(GUI_ID_CONTROLS));
    EXPECT_EQ(focusedId(), GUI_ID_CONTROLS);
    gui::IGUIElement* bar = m.element(GUI_ID_MUSIC_VOLUME, gui::EGUIET_SCROLL_BAR);
    hover(*bar->getChildren().begin());  // one of its arrows
    EXPECT_EQ(focusedId(), GUI_ID_MUSIC_VOLUME);
    hover(m.element(-1, gui::EGUIET_IMAGE));  // the picture takes no focus
    EXPECT_EQ(focusedId(), GUI_ID_MUSIC_VOLUME);

    gui::IGUIElement* list = m.element(GUI_ID_SELECTLENGTH, gui::EGUIET_COMBO_BOX);
    m.gui()->setFocus(list);
    m.press(KEY_RETURN);  // opens it
    ASSERT_NE(m.gui()->getFocus(), list);
    hover(m.element(GUI_ID_CONTROLS));
    EXPECT_EQ(m.gui()->getFocus()->getParent(), list) << "the open list lost the focus";
}

// Escape goes back one screen from every screen and window; from a screen
// opened in the in-game menu it goes back to that menu, never into the match.
TEST(MenuEscape, GoesBackOneScreenFromEachScreen) {
    struct Case {
        const char* from;
        std::function<void(Menus&)> open;
        std::function<bool(Menus&)> back;  // what shows after Escape
    } cases[] = {
        {"start menu (nothing to go back to)", [](Menus&) {},
         [](Menus& m) { return m.shows(GUI_ID_EXHIBITION) && m.sim.device()->run(); }},
        {"Exhibition", [](Menus& m) { m.click(GUI_ID_EXHIBITION); }, [](Menus& m) { return m.shows(GUI_ID_EXHIBITION); }},
        {"For Fun", [](Menus& m) { m.click(GUI_ID_FUN_MODES); }, [](Menus& m) { return m.shows(GUI_ID_EXHIBITION); }},
        {"Options", [](Menus& m) { m.click(GUI_ID_OPTIONS); }, [](Menus& m) { return m.shows(GUI_ID_EXHIBITION); }},
        {"Controls", [](Menus& m) { m.click(GUI_ID_OPTIONS); m.click(GUI_ID_CONTROLS); },
         [](Menus& m) { return m.shows(GUI_ID_CONTROLS) && m.shows(GUI_ID_BACK); }},
        {"Network", [](Menus& m) { m.click(GUI_ID_NETWORK); },
         [](Menus& m) { return m.shows(GUI_ID_EXHIBITION) && m.receiver.request() == Request::none; }},
        {"Credits over the start menu", [](Menus& m) { m.click(GUI_ID_TRAINING); },
         [](Menus& m) {
             return m.shows(GUI_ID_EXHIBITION) && !grallow::findElement(m.gui()->getRootGUIElement(), -1, gui::EGUIET_WINDOW);
         }},
        {"in-game menu", [](Menus& m) { m.pause(); }, [](Menus&) { return !grallow::pausegame; }},
        {"Options in a match", [](Menus& m) { m.pause(); m.click(GUI_ID_OPTIONS); },
         [](Menus& m) { return grallow::pausegame && m.shows(GUI_ID_RETURNTOGAME); }},
        {"Controls in a match", [](Menus& m) { m.pause(); m.click(GUI_ID_OPTIONS); m.click(GUI_ID_CONTROLS); },
         [](Menus& m) { return grallow::pausegame && m.shows(GUI_ID_OPTIONS_DONE); }},
        {"Main Menu's question", [](Menus& m) { m.pause(); m.click(GUI_ID_MAINMENU); },
         [](Menus& m) {
             return grallow::pausegame && m.receiver.request() == Request::none && m.shows(GUI_ID_RETURNTOGAME) &&
                    !grallow::findElement(m.gui()->getRootGUIElement(), GUI_ID_CONFIRM_MAINMENU, gui::EGUIET_MESSAGE_BOX);
         }},
        {"Quit To Linux's question", [](Menus& m) { m.pause(); m.click(GUI_ID_EXITLINUX); },
         [](Menus& m) {
             return grallow::pausegame && m.sim.device()->run() &&
                    !grallow::findElement(m.gui()->getRootGUIElement(), GUI_ID_CONFIRM_QUIT, gui::EGUIET_MESSAGE_BOX);
         }},
        {"result screen", [](Menus& m) { m.result(); }, [](Menus& m) { return m.receiver.request() == Request::mainMenu; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Menus m;
        c.open(m);
        m.press(KEY_ESCAPE);
        EXPECT_TRUE(c.back(m));
        // The match's texts are still there under a screen of the in-game menu.
        if (m.menu) {
            for (gui::IGUIElement* text : m.menu->matchTexts)
                EXPECT_EQ(text->getParent(), m.gui()->getRootGUIElement());
        }
    }
}

// A held Escape repeats its press without a release; it goes back once.
// The press that opened the in-game menu is still down as the menu opens.
TEST(MenuEscape, AHeldEscapeGoesBackOnce) {
    Menus m;
    m.click(GUI_ID_OPTIONS);
    m.click(GUI_ID_CONTROLS);
    m.key(KEY_ESCAPE, true);
    m.key(KEY_ESCAPE, true);
    m.key(KEY_ESCAPE, true);
    EXPECT_TRUE(m.shows(GUI_ID_CONTROLS)) << "went back past Options";
    m.key(KEY_ESCAPE, false);
    m.press(KEY_ESCAPE);
    EXPECT_TRUE(m.shows(GUI_ID_EXHIBITION));

    Menus paused;
    paused.pause();
    paused.receiver.escapeHeld(true);
    paused.key(KEY_ESCAPE, true);
    EXPECT_TRUE(grallow::pausegame) << "the repeat of the opening press closed the menu";
    paused.key(KEY_ESCAPE, false);
    paused.press(KEY_ESCAPE);
    EXPECT_FALSE(grallow::pausegame);
}

// Quit To Linux in a match asks.  The keys move between its answers only,
// the frame stands round the answer focused, No plays on and Yes quits.
TEST(MenuEscape, QuitInAMatchAsksAndTheKeysChooseTheAnswer) {
    Menus m;
    m.pause();
    m.click(GUI_ID_EXITLINUX);
    ASSERT_TRUE(m.sim.device()->run());
    auto focusedText = [&] { return std::wstring(m.gui()->getFocus()->getText()); };
    ASSERT_NE(m.gui()->getFocus(), nullptr);
    EXPECT_EQ(focusedText(), L"Yes");
    core::rect<s32> yes = m.gui()->getFocus()->getAbsolutePosition();
    yes.UpperLeftCorner -= core::position2d<s32>(grallow::focusFrameMargin, grallow::focusFrameMargin);
    yes.LowerRightCorner += core::position2d<s32>(grallow::focusFrameMargin, grallow::focusFrameMargin);
    EXPECT_EQ(grallow::focusFrameArea(m.gui()), yes);
    for (EKEY_CODE key : {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP, KEY_DOWN}) {
        m.press(key);
        EXPECT_TRUE(focusedText() == L"Yes" || focusedText() == L"No") << "the focus left the question";
    }
    EXPECT_EQ(focusedText(), L"No");
    m.press(KEY_RETURN);
    EXPECT_TRUE(m.sim.device()->run());
    EXPECT_TRUE(grallow::pausegame);
    EXPECT_FALSE(grallow::findElement(m.gui()->getRootGUIElement(), GUI_ID_CONFIRM_QUIT, gui::EGUIET_MESSAGE_BOX));
    m.receiver.afterEvents();
    EXPECT_EQ(grallow::focusedControl(m.gui()->getFocus()), m.element(GUI_ID_EXITLINUX))
        << "the focus did not go back to the button that asked";

    // Escape answers No too.
    m.click(GUI_ID_EXITLINUX);
    m.press(KEY_ESCAPE);
    m.receiver.afterEvents();
    EXPECT_TRUE(m.sim.device()->run());
    EXPECT_EQ(grallow::focusedControl(m.gui()->getFocus()), m.element(GUI_ID_EXITLINUX));

    m.click(GUI_ID_EXITLINUX);
    m.press(KEY_RETURN);
    EXPECT_FALSE(m.sim.device()->run());
}

// Keys can be changed from a match's Options; the screen says they count
// from the next match, and the match's own keyboard keeps its keys.
TEST(MenuEscape, ControlsInAMatchSayKeysCountFromTheNextMatch) {
    Menus m;
    m.pause();
    m.click(GUI_ID_OPTIONS);
    m.click(GUI_ID_CONTROLS);
    gui::IGUIElement* status = m.element(GUI_ID_CONTROLS_STATUS, gui::EGUIET_STATIC_TEXT);
    ASSERT_NE(status, nullptr);
    EXPECT_NE(std::wstring(status->getText()).find(L"from the next match"), std::wstring::npos)
        << test::narrow(status->getText());
    m.click(GUI_ID_BIND_KEY_FIRST + 4);  // team 1 alone's S
    auto* waiting = static_cast<gui::IGUIButton*>(m.element(GUI_ID_BIND_KEY_FIRST + 4));
    EXPECT_TRUE(waiting->isPressed()) << "the button waiting for its key looks like the others";
    m.press(KEY_KEY_Q);
    EXPECT_EQ(m.settings.bindings.solo.s, KEY_KEY_Q);
    EXPECT_EQ(grallow::focusedControl(m.gui()->getFocus()), m.element(GUI_ID_BIND_KEY_FIRST + 4))
        << "the focus stays on the binding just changed";
    for (gui::IGUIElement* text : m.menu->matchTexts)
        EXPECT_EQ(text->getParent(), m.gui()->getRootGUIElement()) << "the match's texts went";
}
