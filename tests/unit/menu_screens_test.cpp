// Every menu screen as the GUI environment holds it: the top-level elements in
// creation order with their kind, id, rectangle, text and list items.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "media/MediaPath.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/InGameMenu.h"
#include "ui/MenuIds.h"
#include "ui/UserInterface.h"
#include "TestSupport.h"

using namespace irr;
using gui::EGUI_ELEMENT_TYPE;

namespace {

using test::narrow;

// A copy of what one GUI element shows, holding no pointer into the GUI, so a snapshot taken
// before a click can still be compared after the screen has changed. The items default to none,
// which lets the tables below leave them out for everything but lists.
struct Element {
    EGUI_ELEMENT_TYPE type;
    s32 id;
    core::rect<s32> area;
    std::wstring text;
    std::vector<std::wstring> items = {};

    // Equality covers every member, and vectors compare in order, so a moved edge, a changed id or
    // two swapped list items each fail a screen.
    bool operator==(const Element&) const = default;
};

// GoogleTest finds this printer through the namespace of Element, so the two must stay together;
// without it a failed comparison would show raw bytes instead of readable elements.
[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const Element& e) {
    out << "{type " << e.type << ", id " << e.id << ", (" << e.area.UpperLeftCorner.X << ", "
        << e.area.UpperLeftCorner.Y << ", " << e.area.LowerRightCorner.X << ", " << e.area.LowerRightCorner.Y
        << "), \"" << narrow(e.text) << "\"";
    for (const std::wstring& item : e.items)
        out << " [" << narrow(item) << "]";
    return out << "}";
}

// A picture is told by its file name and its corner (the null driver does not
// keep picture sizes); a list shows its chosen item as its text.
Element describe(gui::IGUIElement* e) {
    // The rectangle is relative to the parent, here the root for each element that topLevel()
    // passes in.
    Element d{e->getType(), e->getID(), e->getRelativePosition(), e->getText()};
    if (d.type == gui::EGUIET_IMAGE) {
        video::ITexture* texture = static_cast<gui::IGUIImage*>(e)->getImage();
        const std::string path = texture ? texture->getName().getPath().c_str() : "";
        // With no slash in the path, rfind gives npos, and npos + 1 wraps to 0, so the whole name
        // is kept. With "media/a.jpg" the slash is at 5 and substr(6) leaves "a.jpg". A picture
        // without a texture ends up with an empty text.
        const std::string file = path.substr(path.rfind('/') + 1);
        // Each char is widened by itself, which is right for plain ASCII file names only.
        d.text = std::wstring(file.begin(), file.end());
        // Folding the rectangle onto its upper left corner gives the same empty area that
        // picture() expects.
        d.area.LowerRightCorner = d.area.UpperLeftCorner;
    } else if (d.type == gui::EGUIET_COMBO_BOX) {
        auto* list = static_cast<gui::IGUIComboBox*>(e);
        for (u32 i = 0; i < list->getItemCount(); ++i)
            d.items.push_back(list->getItem(i));
    }
    return d;
}

// Only the direct children of the root are taken, so the contents of a window are not listed and
// have to be looked at separately, as the credits test does.
std::vector<Element> topLevel(gui::IGUIEnvironment* gui) {
    std::vector<Element> out;
    for (gui::IGUIElement* e : gui->getRootGUIElement()->getChildren())
        out.push_back(describe(e));
    return out;
}

using Rect = core::rect<s32>;
constexpr auto IMAGE = gui::EGUIET_IMAGE, TEXT = gui::EGUIET_STATIC_TEXT, BUTTON = gui::EGUIET_BUTTON,
               COMBO = gui::EGUIET_COMBO_BOX, EDIT = gui::EGUIET_EDIT_BOX;

// The x and y given here are used for both corners, in step with describe(); a real width or
// height would never match.
Element picture(s32 x, s32 y) { return {IMAGE, -1, Rect(x, y, x, y), L"ece17de44843a5cf.jpg"}; }

// A list opens on its first item.
// A list showing `shown` of its items (the first unless told otherwise).
Element list(s32 id, const Rect& area, const std::vector<std::wstring>& items, const std::wstring& shown = L"") {
    // An empty `shown` stands for "the first item", so `items` must then hold at least one:
    // front() on an empty vector is undefined.
    return {COMBO, id, area, shown.empty() ? items.front() : shown, items};
}

// The ids matter beyond the comparison: the tests click 102, 113, 150 and 103 from this screen to
// get to the others.
std::vector<Element> startMenu() {
    return {
        picture(0, 0),
        {TEXT, -1, Rect(140, 100, 400, 132), L"Grallow by Vintrel"},
        {BUTTON, 102, Rect(10, 140, 110, 172), L"Exhibition"},
        {BUTTON, 113, Rect(10, 300, 110, 332), L"For Fun"},
        {BUTTON, 144, Rect(10, 340, 110, 372), L"Replays"},
        {BUTTON, 125, Rect(10, 380, 110, 412), L"Options"},
        {BUTTON, 103, Rect(10, 420, 110, 452), L"Credits"},
        {BUTTON, 116, Rect(10, 460, 110, 492), L"Quit To Linux"},
        {BUTTON, 150, Rect(10, 500, 110, 532), L"Network"},
    };
}

// Both team lists of the exhibition screen use these, and as neither names a shown item, "Arsenal"
// is the expected text of each.
const std::vector<std::wstring> teams = {L"Arsenal", L"Barcelona", L"Chelsea", L"Dortmund", L"Fenerbahce",
                                         L"Galatasaray"};
const std::vector<std::wstring> formations = {L"4-4-2", L"3-5-2", L"3-4-3", L"3-1-2-1-3", L"4-3-1-2", L"4-1-2-1-2"};

// An id alone does not tell an element here: 105 and 106 each belong to a button and to the list
// under it, so the kind is needed too. Rules, computer and length are expected to open on an item
// other than their first, which is why those lists name it.
const std::vector<Element> exhibition = {
    picture(0, 0),
    {BUTTON, 106, Rect(410, 200, 510, 232), L"Select Team 1"},
    {BUTTON, 105, Rect(540, 200, 640, 232), L"Select Team 2"},
    {BUTTON, 110, Rect(480, 420, 580, 452), L"START"},
    {BUTTON, 107, Rect(480, 460, 580, 492), L"Back"},
    list(106, Rect(410, 240, 510, 272), teams),
    list(105, Rect(540, 240, 640, 272), teams),
    list(109, Rect(410, 280, 510, 312), formations),
    list(108, Rect(540, 280, 640, 312), formations),
    {TEXT, -1, Rect(480, 320, 600, 352), L"Choose Stadium"},
    list(120, Rect(480, 360, 590, 392), {L"Stadium 1", L"Stadium 2", L"Stadium 3", L"Stadium 4"}),
    {TEXT, -1, Rect(610, 320, 730, 352), L"Rules"},
    list(122, Rect(610, 360, 720, 392), {L"Designed", L"Full"}, L"Full"),
    {TEXT, -1, Rect(740, 320, 860, 352), L"Computer"},
    list(123, Rect(740, 360, 850, 392), {L"Easy", L"Normal", L"Hard"}, L"Normal"),
    {TEXT, -1, Rect(870, 320, 990, 352), L"Length"},
    list(124, Rect(870, 360, 980, 392), {L"Endless", L"2 x 3 min", L"2 x 5 min", L"2 x 10 min"}, L"2 x 5 min"),
    {TEXT, -1, Rect(610, 410, 770, 442), L"Blue is played on"},
    list(140, Rect(610, 450, 770, 482), {L"Keyboard", L"Game pad", L"Computer"}, L"Keyboard"),
    {TEXT, -1, Rect(790, 410, 950, 442), L"Red is played on"},
    list(141, Rect(790, 450, 950, 482), {L"Pad, else computer", L"Computer", L"Game pad", L"Keyboard (W A S D)", L"Joystick 0"},
         L"Pad, else computer"),
};

// From the rules title on, the entries equal those of the exhibition screen, so a change to these
// shared boxes has to be made in both tables. START and Back have the same ids and places there,
// but come earlier in the order.
const std::vector<Element> forFun = {
    picture(0, 0),
    {TEXT, -1, Rect(480, 320, 600, 352), L"Select The Street"},
    list(121, Rect(480, 360, 590, 392), {L"Street 1", L"Street 2", L"Street 3", L"Street 4"}),
    {BUTTON, 110, Rect(480, 420, 580, 452), L"START"},
    {BUTTON, 107, Rect(480, 460, 580, 492), L"Back"},
    {TEXT, -1, Rect(610, 320, 730, 352), L"Rules"},
    list(122, Rect(610, 360, 720, 392), {L"Designed", L"Full"}, L"Full"),
    {TEXT, -1, Rect(740, 320, 860, 352), L"Computer"},
    list(123, Rect(740, 360, 850, 392), {L"Easy", L"Normal", L"Hard"}, L"Normal"),
    {TEXT, -1, Rect(870, 320, 990, 352), L"Length"},
    list(124, Rect(870, 360, 980, 392), {L"Endless", L"2 x 3 min", L"2 x 5 min", L"2 x 10 min"}, L"2 x 5 min"),
    {TEXT, -1, Rect(610, 410, 770, 442), L"Blue is played on"},
    list(140, Rect(610, 450, 770, 482), {L"Keyboard", L"Game pad", L"Computer"}, L"Keyboard"),
    {TEXT, -1, Rect(790, 410, 950, 442), L"Red is played on"},
    list(141, Rect(790, 450, 950, 482), {L"Pad, else computer", L"Computer", L"Game pad", L"Keyboard (W A S D)", L"Joystick 0"},
         L"Pad, else computer"),
};

// Without settings, the boxes show the default port and no address.
const std::vector<Element> network = {
    picture(0, 0),
    {TEXT, -1, Rect(410, 100, 880, 132), L"Network"},
    {TEXT, -1, Rect(410, 140, 880, 172), L"Host a match"},
    {TEXT, -1, Rect(410, 186, 510, 212), L"Port"},
    {EDIT, 151, Rect(520, 180, 640, 212), L"29460"},
    {BUTTON, 152, Rect(780, 180, 880, 212), L"Host"},
    {TEXT, -1, Rect(410, 240, 880, 272), L"Join a match"},
    {TEXT, -1, Rect(410, 286, 510, 312), L"Address"},
    {EDIT, 153, Rect(520, 280, 760, 312), L""},
    {BUTTON, 154, Rect(780, 280, 880, 312), L"Join"},
    {TEXT, 155, Rect(410, 330, 880, 370), L""},
    {BUTTON, 107, Rect(410, 390, 510, 422), L"Back"},
};

// These are only the menu's own elements; the test puts them after the match texts to get the full
// expected screen.
const std::vector<Element> inGameMenu = {
    picture(0, 0),
    {BUTTON, 118, Rect(10, 140, 140, 172), L"Return To Game"},
    {BUTTON, 119, Rect(10, 180, 140, 212), L"Substitutions"},
    {BUTTON, 116, Rect(10, 220, 140, 252), L"Quit To Linux"},
    {BUTTON, 126, Rect(10, 260, 140, 292), L"Main Menu"},
    {BUTTON, 125, Rect(10, 300, 140, 332), L"Options"},
};

// Both checks read the GUI as it stands when they are called, so a test runs its command first and
// checks afterwards.
class MenuScreens : public test::SimTest {
protected:
    gui::IGUIEnvironment* gui() { return sim.device()->getGUIEnvironment(); }

    // Every title floats over the picture in light, slightly see-through
    // text, and the picture keeps its transparency.
    void expectTitlesAndPictureLookRight() {
        // Elements of other kinds are passed over, and so is text inside a window, since only the
        // root's direct children are visited.
        for (gui::IGUIElement* e : gui()->getRootGUIElement()->getChildren()) {
            if (e->getType() == IMAGE) {
                EXPECT_TRUE(static_cast<gui::IGUIImage*>(e)->isAlphaChannelUsed());
            } else if (e->getType() == TEXT) {
                auto* title = static_cast<gui::IGUIStaticText*>(e);
                EXPECT_FALSE(title->isDrawBorderEnabled()) << narrow(e->getText());
                EXPECT_TRUE(title->isWordWrapEnabled()) << narrow(e->getText());
                EXPECT_FALSE(title->isDrawBackgroundEnabled()) << narrow(e->getText());
                // The override colour has effect only while it is enabled, so the flag is checked
                // as well as the value.
                EXPECT_TRUE(title->isOverrideColorEnabled()) << narrow(e->getText());
                // SColor takes alpha first: 200 of 255 is about 78 percent opaque, over white.
                EXPECT_EQ(title->getOverrideColor(), video::SColor(200, 255, 255, 255)) << narrow(e->getText());
            }
        }
    }
    void expectMenuFont() {
        gui::IGUIFont* menuFont = gui()->getFont(grallow::mediaFile("fontlucida.png").c_str());
        // A failed assertion leaves this helper only; the calling test goes on with its next
        // check.
        ASSERT_NE(menuFont, nullptr);
        // The environment keeps loaded fonts by name, so asking for the same file again gives the
        // same object and comparing pointers is enough.
        EXPECT_EQ(gui()->getSkin()->getFont(), menuFont);
    }
};

} // namespace

// This suite has a name of its own because GoogleTest does not let TEST and TEST_F share one.
TEST(MenuScreenElements, EachScreenHoldsItsElementsInCreationOrder) {
    // Each case lists the clicks made after "menu" and the screen they must end on. The cases with
    // click 107 go back, and so show that the screen left behind leaves no elements on the next
    // one.
    struct Case {
        std::vector<const char*> clicks;
        std::vector<Element> screen;
    } cases[] = {
        {{}, startMenu()},
        {{"click 102"}, exhibition},
        {{"click 113"}, forFun},
        {{"click 113", "click 107"}, startMenu()},
        {{"click 102", "click 107", "click 113"}, forFun},
        {{"click 150"}, network},
        {{"click 150", "click 107"}, startMenu()},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // A new simulator for each case keeps one case's clicks from affecting the next. The
        // stream is declared before it and is therefore destroyed after it.
        sim::Simulator sim(out);
        sim.execute(test::words("menu"));
        // The trace names the path in a failure, for example "menu, click 113, click 107".
        std::string trace = "menu";
        for (const char* line : c.clicks) {
            sim.execute(test::words(line));
            trace += std::string(", ") + line;
        }
        EXPECT_EQ(topLevel(sim.device()->getGUIEnvironment()), c.screen) << trace;
    }
}

TEST_F(MenuScreens, TitlesPictureAndFontLookTheSameOnEveryScreen) {
    // One simulator runs through all five steps, so each screen is checked as it replaces the one
    // before: start, exhibition, start, for fun, start.
    for (const char* line : {"menu", "click 102", "click 107", "click 113", "click 107"}) {
        SCOPED_TRACE(line);
        run(line);
        expectMenuFont();
        expectTitlesAndPictureLookRight();
    }
}

TEST_F(MenuScreens, CreditsOpenANewWindowOnEveryClick) {
    run("menu");
    const std::vector<Element> before = topLevel(gui());
    run("click 103");
    run("click 103");
    std::vector<Element> now = topLevel(gui());
    // This has to stop the test on a mismatch: the std::equal below takes no end for `now` and
    // would read past it if it were shorter than `before`.
    ASSERT_EQ(now.size(), before.size() + 2);
    // The earlier elements must still be there unchanged and in front, with the two windows added
    // behind them.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), now.begin()));

    int windows = 0;
    for (gui::IGUIElement* e : gui()->getRootGUIElement()->getChildren()) {
        if (e->getType() != gui::EGUIET_WINDOW)  // a modal one would sit in a modal screen
            continue;
        ++windows;
        EXPECT_EQ(e->getRelativePosition(), Rect(100, 100, 400, 500));
        EXPECT_STREQ(e->getText(), L"And the whole credit goes to...");
        gui::IGUIStaticText* text = nullptr;
        // A window has other children too, so its text is searched for by kind; were there
        // several, the last would be taken.
        for (gui::IGUIElement* child : e->getChildren())
            if (child->getType() == TEXT)
                text = static_cast<gui::IGUIStaticText*>(child);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getRelativePosition(), Rect(15, 30, 275, 400));
        EXPECT_TRUE(text->isDrawBorderEnabled());
        EXPECT_FALSE(text->isWordWrapEnabled());
        EXPECT_FALSE(text->isDrawBackgroundEnabled());
        // One line per role, in this order, each naming somebody.
        std::wstring lines = text->getText();
        const wchar_t* roles[] = {L"Modeling: ", L"User interface: ", L"Sound: ", L"Graphics and game play: ",
                                  L"Artificial intelligence: ", L"Database: ", L"Networking: "};
        // Each pass cuts one line off the front of `lines`. A missing line leaves an empty string,
        // which fails the role check, and a line too many is still there after the loop.
        for (const wchar_t* role : roles) {
            const std::size_t end = lines.find(L'\n');
            const std::wstring line = lines.substr(0, end);
            // Searching backwards from position 0 can match only at the start, so 0 means the line
            // begins with the role.
            EXPECT_EQ(line.rfind(role, 0), 0u) << narrow(line);
            // At least three characters must follow the role: "Sound: " has 7, so its line needs
            // 10 or more.
            EXPECT_GT(line.size(), std::wstring(role).size() + 2) << narrow(line);
            // The last line may end with or without a newline; either way nothing is left over.
            lines = end == std::wstring::npos ? L"" : lines.substr(end + 1);
        }
        EXPECT_TRUE(lines.empty()) << narrow(lines);
    }
    EXPECT_EQ(windows, 2);
}

// The in-game menu goes over the match texts without clearing them, and
// leaves only them behind when play resumes.
TEST_F(MenuScreens, InGameMenuLiesOverTheMatchTextsAndGoesAgain) {
    run("menu");
    run("click 102");
    run("click 110");
    const std::vector<Element> matchTexts = topLevel(gui());
    // Without any match texts, the comparisons below could not show that the menu leaves them
    // alone.
    ASSERT_FALSE(matchTexts.empty());

    grallow::GUIEventReceiver menuReceiver;
    const grallow::OpenInGameMenu menu = grallow::openInGameMenu(menuReceiver, sim.receiver());
    EXPECT_TRUE(grallow::pausegame);
    EXPECT_TRUE(sim.device()->getCursorControl()->isVisible());
    // The menu's elements are created later than the texts, so they are expected behind them in
    // the list.
    std::vector<Element> expected = matchTexts;
    expected.insert(expected.end(), inGameMenu.begin(), inGameMenu.end());
    EXPECT_EQ(topLevel(gui()), expected);
    expectMenuFont();

    run("click 118");
    // Closing needs the value that opening returned and the same simulator receiver that was
    // passed then.
    grallow::closeInGameMenu(menu, sim.receiver());
    EXPECT_EQ(topLevel(gui()), matchTexts);
}
