// The menus by keyboard, on a small screen of buttons, a list, a check box
// and a scroll bar, with keys posted as the device posts them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/MenuIds.h"
#include "ui/MenuKeys.h"

using namespace irr;

namespace {

// Posts key presses to an Irrlicht device with the null driver and checks where the focus lands,
// which changes the controls report and what value they then hold. Screen::press hands a key to
// the device, which asks Receiver::OnEvent before the engine's own controls see it. The events the
// controls send in answer come back through the same OnEvent and pile up in `heard`, in order.
// Cases that change a control build a fresh Screen, so neither focus nor values carry over from
// one case to the next.
enum : s32 { ONE = 201, TWO, LIST, CHECK, BAR, THREE, HIDDEN, DISABLED };

// A change a control reported, with the value it had when reported.
struct Heard {
    s32 id;
    gui::EGUI_EVENT_TYPE type;
    s32 value;

    // Comparing whole vectors of Heard checks the order and the number of reports, so a change
    // reported twice fails too.
    bool operator==(const Heard&) const = default;
};

// Brings each kind of state down to one number: the chosen index of a list, the position of a bar,
// 0 or 1 for a check box. Anything else, such as a button, counts as 0. The casts rely on
// getType() naming the real class.
s32 valueOf(gui::IGUIElement* e) {
    switch (e->getType()) {
    case gui::EGUIET_COMBO_BOX:
        return static_cast<gui::IGUIComboBox*>(e)->getSelected();
    case gui::EGUIET_SCROLL_BAR:
        return static_cast<gui::IGUIScrollBar*>(e)->getPos();
    case gui::EGUIET_CHECK_BOX:
        return static_cast<gui::IGUICheckBox*>(e)->isChecked();
    default:
        return 0;
    }
}

// The counterpart of valueOf, for putting a control in its starting state. Setting a value from
// code sends no event, so `heard` holds only what the keys caused.
void setValue(gui::IGUIElement* e, s32 value) {
    switch (e->getType()) {
    case gui::EGUIET_COMBO_BOX:
        return static_cast<gui::IGUIComboBox*>(e)->setSelected(value);
    case gui::EGUIET_SCROLL_BAR:
        return static_cast<gui::IGUIScrollBar*>(e)->setPos(value);
    case gui::EGUIET_CHECK_BOX:
        return static_cast<gui::IGUICheckBox*>(e)->setChecked(value);
    default:
        return;
    }
}

// Asks menuKeyEvent first, as the menus' receiver does, and hears the
// changes; like the menus, it may clear the screen when Back is clicked.
class Receiver : public IEventReceiver {
public:
    bool OnEvent(const SEvent& event) override {
        // Returning true tells the device that the key is used up. Without that the engine would
        // also pass it to the focused control, and a list would change its choice while the focus
        // moves.
        if (grallow::menuKeyEvent(gui, event))
            return true;
        if (event.EventType != EET_GUI_EVENT)
            return false;
        // Only real changes are recorded. Focus and hover events also arrive here and would
        // otherwise spoil the exact comparisons.
        switch (event.GUIEvent.EventType) {
        case gui::EGET_BUTTON_CLICKED:
        case gui::EGET_COMBO_BOX_CHANGED:
        case gui::EGET_SCROLL_BAR_CHANGED:
        case gui::EGET_CHECKBOX_CHANGED:
            // The id and value are copied while the caller still exists, because the clear below
            // may remove it from the screen.
            heard.push_back({event.GUIEvent.Caller->getID(), event.GUIEvent.EventType, valueOf(event.GUIEvent.Caller)});
            break;
        default:
            return false;
        }
        // The screen goes while the click is still being delivered, so whoever sent the click must
        // not use the button afterwards.
        if (clearOnBack && event.GUIEvent.Caller->getID() == GUI_ID_BACK)
            gui->clear();
        return false;
    }

    gui::IGUIEnvironment* gui = nullptr;
    bool clearOnBack = false;
    std::vector<Heard> heard;
};

// The screen, on a null device whose receiver is `receiver`.
class Screen {
public:
    Screen() {
        device_ = createDevice(video::EDT_NULL, core::dimension2d<u32>(640, 480));
        gui = device_->getGUIEnvironment();
        // OnEvent passes this pointer on to menuKeyEvent, so it is set before the device can call
        // the receiver.
        receiver.gui = gui;
        device_->setEventReceiver(&receiver);

        // Made out of reading order, so that only the places give the order.
        using R = core::rect<s32>;
        // The title lies above all the controls, yet it takes no focus: the walks and focusFirst
        // must pass over it.
        gui->addStaticText(L"Title", R(10, 0, 300, 30));
        // Two is added before One but stands to its right in the same row, so creation order would
        // give the wrong walk.
        gui->addButton(R(120, 40, 220, 70), nullptr, TWO, L"Two");
        gui->addButton(R(10, 40, 110, 70), nullptr, ONE, L"One");
        gui->addButton(R(120, 160, 220, 190), nullptr, THREE, L"Three");
        gui->addButton(R(10, 160, 110, 190), nullptr, GUI_ID_BACK, L"Back");
        // The hidden and the disabled button end the bottom row. A walk must go from THREE
        // straight round to ONE without stopping at either.
        gui->addButton(R(230, 160, 330, 190), nullptr, HIDDEN, L"Hidden")->setVisible(false);
        gui->addButton(R(340, 160, 440, 190), nullptr, DISABLED, L"Disabled")->setEnabled(false);
        // The first item added becomes the chosen one, so the list starts at index 0.
        gui::IGUIComboBox* list = gui->addComboBox(R(10, 80, 110, 110), nullptr, LIST);
        for (const wchar_t* item : {L"a", L"b", L"c"})
            list->addItem(item);
        gui->addCheckBox(false, R(120, 80, 220, 110), nullptr, CHECK, L"Check");
        gui::IGUIScrollBar* bar = gui->addScrollBar(true, R(10, 120, 220, 140), nullptr, BAR);
        // With a step of 10 and an end of 100, Right takes 50 to 60, but 95 only to 100.
        bar->setMax(100);
        bar->setSmallStep(10);
    }
    // Drops the one reference held from createDevice. The receiver is a member, so it is still
    // alive while the device shuts down.
    ~Screen() { device_->drop(); }
    // A copy would drop the same device a second time, and the device would still point to the
    // first object's receiver.
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Presses and lets go of `key`; true when the press was used.
    bool press(EKEY_CODE key) {
        SEvent event{};
        event.EventType = EET_KEY_INPUT_EVENT;
        event.KeyInput.Key = key;
        event.KeyInput.Char = 0;
        event.KeyInput.PressedDown = true;
        const bool used = device_->postEventFromUser(event);
        // The release matters as much as the press: the engine's buttons and check boxes act on
        // Enter when it is let go.
        event.KeyInput.PressedDown = false;
        device_->postEventFromUser(event);
        return used;
    }

    gui::IGUIElement* element(s32 id) { return gui->getRootGUIElement()->getElementFromId(id, true); }
    // Gives -1 when nothing has the focus, which is also the id of elements made without one.
    s32 focusId() { return gui->getFocus() ? gui->getFocus()->getID() : -1; }

    Receiver receiver;
    gui::IGUIEnvironment* gui = nullptr;

private:
    IrrlichtDevice* device_ = nullptr;
};

// Eight presses over seven controls, so the last one shows the wrap. With no focus at the start,
// Down enters at the first control and Up at the last.
TEST(MenuKeys, UpAndDownWalkTheControlsInReadingOrderAndWrap) {
    struct Case {
        EKEY_CODE key;
        std::vector<s32> focus;
    } cases[] = {
        {KEY_DOWN, {ONE, TWO, LIST, CHECK, BAR, GUI_ID_BACK, THREE, ONE}},
        {KEY_UP, {THREE, GUI_ID_BACK, BAR, CHECK, LIST, TWO, ONE, THREE}},
    };
    for (const Case& c : cases) {
        Screen s;
        std::vector<s32> walked;
        for (std::size_t i = 0; i < c.focus.size(); ++i) {
            EXPECT_TRUE(s.press(c.key)) << "key " << c.key << ", press " << i;
            walked.push_back(s.focusId());
        }
        EXPECT_EQ(walked, c.focus) << "key " << c.key;
        EXPECT_TRUE(s.receiver.heard.empty()) << "key " << c.key << ": a control changed in passing";
    }
}

// Left to itself, the engine's list takes Up and Down as a change of choice. From LIST, Down must
// go to CHECK beside it and Up to TWO in the row above.
TEST(MenuKeys, UpAndDownLeaveAFocusedListUnchanged) {
    for (auto [key, next] : {std::pair{KEY_DOWN, CHECK}, std::pair{KEY_UP, TWO}}) {
        Screen s;
        s.gui->setFocus(s.element(LIST));
        EXPECT_TRUE(s.press(key));
        EXPECT_EQ(s.focusId(), next) << "key " << key;
        EXPECT_EQ(valueOf(s.element(LIST)), 0) << "key " << key;
        EXPECT_TRUE(s.receiver.heard.empty()) << "key " << key;
    }
}

TEST(MenuKeys, LeftAndRightStepAListOrScrollBarWithinItsEnds) {
    // EGET_COUNT is no event a control sends, so it can stand for "no report expected".
    constexpr auto NOTHING = gui::EGET_COUNT;
    struct Case {
        s32 id;
        s32 from;
        EKEY_CODE key;
        s32 to;
        gui::EGUI_EVENT_TYPE reported;
    } cases[] = {
        {LIST, 0, KEY_RIGHT, 1, gui::EGET_COMBO_BOX_CHANGED},
        {LIST, 1, KEY_RIGHT, 2, gui::EGET_COMBO_BOX_CHANGED},
        {LIST, 2, KEY_LEFT, 1, gui::EGET_COMBO_BOX_CHANGED},
        {LIST, 2, KEY_RIGHT, 2, NOTHING},
        {LIST, 0, KEY_LEFT, 0, NOTHING},
        {BAR, 50, KEY_RIGHT, 60, gui::EGET_SCROLL_BAR_CHANGED},
        {BAR, 50, KEY_LEFT, 40, gui::EGET_SCROLL_BAR_CHANGED},
        {BAR, 95, KEY_RIGHT, 100, gui::EGET_SCROLL_BAR_CHANGED},
        {BAR, 100, KEY_RIGHT, 100, NOTHING},
        {BAR, 0, KEY_LEFT, 0, NOTHING},
        {CHECK, 0, KEY_RIGHT, 0, NOTHING},
        {CHECK, 1, KEY_LEFT, 1, NOTHING},
    };
    for (const Case& c : cases) {
        Screen s;
        gui::IGUIElement* control = s.element(c.id);
        // The start value is set before the key, so a row such as BAR from 95 tests the shortened
        // step: it ends at 100 and is still reported. From 100 nothing moves and nothing is
        // reported.
        setValue(control, c.from);
        s.gui->setFocus(control);
        s.press(c.key);
        const std::string what = "control " + std::to_string(c.id) + " from " + std::to_string(c.from) +
                                 ", key " + std::to_string(c.key);
        EXPECT_EQ(valueOf(control), c.to) << what;
        EXPECT_EQ(s.focusId(), c.id) << what;
        // The report must already carry the new value, so the control has to be changed before its
        // event is sent.
        const std::vector<Heard> expected =
            c.reported == NOTHING ? std::vector<Heard>{} : std::vector<Heard>{{c.id, c.reported, c.to}};
        EXPECT_EQ(s.receiver.heard, expected) << what;
    }
}

// The engine's own button and check box answer Enter.
TEST(MenuKeys, EnterClicksAButtonOnceOrTogglesACheckBox) {
    // Each entry serves twice: its id says what to focus, and the whole of it is the single report
    // expected. The check box starts unchecked, so it reports 1.
    const Heard cases[] = {
        {TWO, gui::EGET_BUTTON_CLICKED, 0},
        {GUI_ID_BACK, gui::EGET_BUTTON_CLICKED, 0},
        {CHECK, gui::EGET_CHECKBOX_CHANGED, 1},
    };
    for (const Heard& c : cases) {
        Screen s;
        s.gui->setFocus(s.element(c.id));
        s.press(KEY_RETURN);
        EXPECT_EQ(s.receiver.heard, std::vector<Heard>{c}) << "control " << c.id;
    }
}

TEST(MenuKeys, AnOpenListKeepsTheOtherKeysAndEscapeClosesIt) {
    Screen s;
    gui::IGUIElement* list = s.element(LIST);
    s.gui->setFocus(list);
    s.press(KEY_RETURN);
    // The open list is a child of the combo box and holds the focus. The rest of the test means
    // nothing unless it opened, hence the ASSERTs.
    ASSERT_NE(s.gui->getFocus(), list) << "Enter did not open the list";
    ASSERT_EQ(s.gui->getFocus()->getParent(), list);

    for (EKEY_CODE key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_RETURN}) {
        SEvent event{};
        event.EventType = EET_KEY_INPUT_EVENT;
        event.KeyInput.Key = key;
        event.KeyInput.PressedDown = true;
        // Asks menuKeyEvent directly instead of pressing, so the list never receives these keys; a
        // real Enter would close it before the loop ended. False means the key is left to the
        // list.
        EXPECT_FALSE(grallow::menuKeyEvent(s.gui, event)) << "key " << key;
    }

    // The first Escape belongs to the open list: it closes it and gives the focus back, without
    // also clicking Back.
    EXPECT_TRUE(s.press(KEY_ESCAPE));
    EXPECT_EQ(s.gui->getFocus(), list);
    for (gui::IGUIElement* child : list->getChildren())
        EXPECT_NE(child->getType(), gui::EGUIET_LIST_BOX) << "the list is still open";
    EXPECT_TRUE(s.receiver.heard.empty()) << "Back was clicked";
}

TEST(MenuKeys, EscapeClicksBack) {
    for (bool clearOnBack : {false, true}) {
        // Escape must find Back whether nothing, a button or a closed list has the focus.
        for (s32 focus : {s32(-1), s32(ONE), s32(LIST)}) {
            Screen s;
            s.receiver.clearOnBack = clearOnBack;
            s.gui->setFocus(focus < 0 ? nullptr : s.element(focus));
            const std::string what = "focus " + std::to_string(focus) + (clearOnBack ? ", clearing" : "");
            EXPECT_TRUE(s.press(KEY_ESCAPE)) << what;
            EXPECT_EQ(s.receiver.heard, (std::vector<Heard>{{GUI_ID_BACK, gui::EGET_BUTTON_CLICKED, 0}})) << what;
            // With clearing on, the root must be empty afterwards, and the key's release has then
            // been posted to a screen without controls.
            EXPECT_EQ(s.gui->getRootGUIElement()->getChildren().empty(), clearOnBack) << what;
        }
    }
}

TEST(MenuKeys, EscapeWithoutAUsableBackIsLeftToTheCaller) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(gui::IGUIElement* back);
    } cases[] = {
        {"removed", [](gui::IGUIElement* back) { back->remove(); }},
        {"hidden", [](gui::IGUIElement* back) { back->setVisible(false); }},
        {"disabled", [](gui::IGUIElement* back) { back->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        Screen s;
        c.change(s.element(GUI_ID_BACK));
        // False shows that neither menuKeyEvent nor the engine used the key, so a caller can give
        // Escape a meaning of its own.
        EXPECT_FALSE(s.press(KEY_ESCAPE)) << c.what;
        EXPECT_TRUE(s.receiver.heard.empty()) << c.what;
    }
}

TEST(MenuKeys, FocusFirstFocusesTheTopLeftControl) {
    Screen s;
    grallow::focusFirst(s.gui);
    EXPECT_EQ(s.focusId(), ONE);
    // Enter shows that the focus is one the engine acts on, not merely a matching id.
    s.press(KEY_RETURN);
    EXPECT_EQ(s.receiver.heard, (std::vector<Heard>{{ONE, gui::EGET_BUTTON_CLICKED, 0}}));

    // With no controls left, focusFirst must cope and leave the focus empty.
    s.gui->clear();
    grallow::focusFirst(s.gui);
    EXPECT_EQ(s.gui->getFocus(), nullptr);
}

TEST(MenuKeys, ListsAreDrawnOpaqueInTheirOwnColours) {
    const gui::EGUI_DEFAULT_COLOR drawnWith[] = {
        gui::EGDC_3D_HIGH_LIGHT,    gui::EGDC_3D_FACE,     gui::EGDC_3D_SHADOW,      gui::EGDC_3D_DARK_SHADOW,
        gui::EGDC_3D_LIGHT,         gui::EGDC_HIGH_LIGHT,  gui::EGDC_WINDOW,         gui::EGDC_EDITABLE,
        gui::EGDC_GRAY_EDITABLE,    gui::EGDC_SCROLLBAR,   gui::EGDC_BUTTON_TEXT,    gui::EGDC_HIGH_LIGHT_TEXT,
        gui::EGDC_FOCUSED_EDITABLE, gui::EGDC_WINDOW_SYMBOL, gui::EGDC_GRAY_WINDOW_SYMBOL,
    };
    // Every colour see-through and told apart by its hue.
    auto colour = [](u32 i, u32 alpha) { return video::SColor(alpha, 5 * i, 7 * i + 1, 11 * i + 2); };
    Screen s;
    gui::IGUISkin* skin = s.gui->getSkin();
    // Colour 2, for example, gets alpha 102 and red, green and blue of 10, 15 and 24. Distinct
    // values reveal a colour that was swapped for another, not just one left see-through.
    for (u32 i = 0; i < gui::EGDC_COUNT; ++i)
        skin->setColor(gui::EGUI_DEFAULT_COLOR(i), colour(i, 100 + i));

    grallow::makeListsOpaque(skin);

    // Only the alpha may change, to 255; the hue must stay the colour's own.
    for (gui::EGUI_DEFAULT_COLOR which : drawnWith)
        EXPECT_EQ(skin->getColor(which), colour(which, 255)) << gui::GUISkinColorNames[which];
    EXPECT_EQ(skin->getColor(gui::EGDC_TOOLTIP), colour(gui::EGDC_TOOLTIP, 100 + gui::EGDC_TOOLTIP))
        << "the tooltip is not drawn in a list";
}

} // namespace
