// The Network screen: Host with a good port and Join with a good address
// ask the frame loop for a network match and keep what was typed in the
// settings; a bad one stays on the screen, saying why; Back keeps nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimFixture.h"
#include "TestSupport.h"
#include "ui/FindElement.h"
#include "ui/GUIEventReceiver.h"
#include "ui/MenuIds.h"
#include "ui/MenuKeys.h"

using namespace irr;

namespace network_screen {

using Request = grallow::GUIEventReceiver::Request;

const grallow::Settings remembered{.joinAddress = "pitch.example:4000", .hostPort = 30001};

// The start menu in the simulator with a receiver that keeps settings, and
// the Network screen opened from it.
class OnNetworkScreen {
public:
    OnNetworkScreen() {
        sim.execute(test::words("menu"));
        receiver.useSettings(&settings);
        sim.device()->setEventReceiver(&receiver);
        click(GUI_ID_NETWORK);
    }

    gui::IGUIEnvironment* gui() { return sim.device()->getGUIEnvironment(); }
    gui::IGUIElement* element(s32 id, gui::EGUI_ELEMENT_TYPE type = gui::EGUIET_BUTTON) {
        return grallow::findElement(gui()->getRootGUIElement(), id, type);
    }
    gui::IGUIElement* box(s32 id) { return element(id, gui::EGUIET_EDIT_BOX); }
    std::wstring status() { return element(GUI_ID_NET_STATUS, gui::EGUIET_STATIC_TEXT)->getText(); }
    s32 focused() {
        gui::IGUIElement* control = grallow::focusedControl(gui()->getFocus());
        return control ? control->getID() : -1;
    }
    void click(s32 id) { sim.execute(test::words("click " + std::to_string(id))); }
    // A key as the window delivers it: to the receiver, then to the focused
    // control; then the frame's end, as the menu loop has it.
    void press(EKEY_CODE key, wchar_t typed = 0) {
        SEvent e{};
        e.EventType = EET_KEY_INPUT_EVENT;
        e.KeyInput.Key = key;
        e.KeyInput.Char = typed;
        for (bool down : {true, false}) {
            e.KeyInput.PressedDown = down;
            sim.device()->postEventFromUser(e);
        }
        receiver.afterEvents();
    }
    void type(const std::wstring& text) {
        for (wchar_t c : text)
            press(c >= L'0' && c <= L'9' ? EKEY_CODE(KEY_KEY_0 + (c - L'0')) : KEY_KEY_A, c);
    }

    grallow::Settings settings = remembered;
    grallow::GUIEventReceiver receiver;
    std::ostringstream out;
    sim::Simulator sim{out};
};

} // namespace network_screen

using namespace network_screen;

TEST(NetworkScreen, OpensOnTheRememberedPortAndAddress) {
    OnNetworkScreen s;
    ASSERT_NE(s.box(GUI_ID_NET_PORT), nullptr);
    EXPECT_STREQ(s.box(GUI_ID_NET_PORT)->getText(), L"30001");
    EXPECT_STREQ(s.box(GUI_ID_NET_ADDRESS)->getText(), L"pitch.example:4000");
    EXPECT_EQ(s.status(), L"");
    EXPECT_EQ(s.focused(), GUI_ID_NET_PORT);
    EXPECT_EQ(s.receiver.request(), Request::none);
    // The cursor waits after the text, to mend it.
    s.press(KEY_BACK);
    EXPECT_STREQ(s.box(GUI_ID_NET_PORT)->getText(), L"3000");
}

// What each button makes of its box: the request and the choice, kept in
// the settings; or the reason on the status line, the box focused to be
// mended, and the settings as they were.
TEST(NetworkScreen, HostAndJoinTakeGoodTextsOnly) {
    struct Case {
        s32 button;
        std::wstring text;
        Request request;  // none: refused
        grallow::NetChoice choice = {};
    };
    const Case cases[] = {
        {GUI_ID_NET_HOST, L"29461", Request::hostMatch, {.host = true, .port = 29461}},
        {GUI_ID_NET_HOST, L"1", Request::hostMatch, {.host = true, .port = 1}},
        {GUI_ID_NET_HOST, L"65535", Request::hostMatch, {.host = true, .port = 65535}},
        {GUI_ID_NET_HOST, L"0", Request::none},
        {GUI_ID_NET_HOST, L"65536", Request::none},
        {GUI_ID_NET_HOST, L"", Request::none},
        {GUI_ID_NET_HOST, L"80a", Request::none},
        {GUI_ID_NET_HOST, L" 80", Request::none},
        {GUI_ID_NET_JOIN, L"127.0.0.1:29470", Request::joinMatch,
         {.host = false, .port = 29470, .address = "127.0.0.1:29470"}},
        {GUI_ID_NET_JOIN, L"Pitch-2.Example", Request::joinMatch,
         {.host = false, .port = 29460, .address = "Pitch-2.Example"}},
        {GUI_ID_NET_JOIN, L"", Request::none},
        {GUI_ID_NET_JOIN, L"far host", Request::none},
        {GUI_ID_NET_JOIN, L"far.example:0", Request::none},
        {GUI_ID_NET_JOIN, L"far.example:", Request::none},
        {GUI_ID_NET_JOIN, L"[::1]:80", Request::none},
        {GUI_ID_NET_JOIN, L"h\u00e9te.example", Request::none},
        {GUI_ID_NET_JOIN, std::wstring(254, L'a'), Request::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::narrow(c.text));
        OnNetworkScreen s;
        const bool host = c.button == GUI_ID_NET_HOST;
        const s32 boxId = host ? GUI_ID_NET_PORT : GUI_ID_NET_ADDRESS;
        s.box(boxId)->setText(c.text.c_str());
        s.click(c.button);
        EXPECT_EQ(s.receiver.request(), c.request);
        if (c.request == Request::none) {
            EXPECT_EQ(s.status(), host ? L"Ports are 1 to 65535" : L"An address is a host name or numbers with dots, maybe :PORT");
            ASSERT_NE(s.box(boxId), nullptr) << "the screen went";
            EXPECT_EQ(s.box(boxId)->getText(), c.text);
            EXPECT_EQ(s.focused(), boxId);
            EXPECT_EQ(s.settings, remembered);
            EXPECT_FALSE(s.receiver.takeSettingsChanged());
            continue;
        }
        const grallow::NetChoice got = s.receiver.takeNetChoice();
        EXPECT_EQ(got.host, c.choice.host);
        EXPECT_EQ(got.port, c.choice.port);
        EXPECT_EQ(got.address, c.choice.address);
        grallow::Settings kept = remembered;
        if (host)
            kept.hostPort = c.choice.port;
        else
            kept.joinAddress = c.choice.address;
        EXPECT_EQ(s.settings, kept);
        EXPECT_TRUE(s.receiver.takeSettingsChanged());
        EXPECT_EQ(s.gui()->getRootGUIElement()->getChildren().size(), 0u) << "the screen was left for the match";
    }
}

// By keys alone: Up and Down walk port, Host, address, Join and Back; in a
// box Left, Right and the typed keys edit it; Enter there presses its button.
TEST(NetworkScreen, WorksByKeysAlone) {
    OnNetworkScreen s;
    for (s32 next : {GUI_ID_NET_HOST, GUI_ID_NET_ADDRESS, GUI_ID_NET_JOIN, GUI_ID_BACK, GUI_ID_NET_PORT}) {
        s.press(KEY_DOWN);
        EXPECT_EQ(s.focused(), next);
    }
    // Left and Right move the cursor, not the focus: the 0 before the 1 goes.
    s.press(KEY_LEFT);
    s.press(KEY_BACK);
    s.press(KEY_RIGHT);
    s.type(L"7");
    EXPECT_EQ(s.focused(), GUI_ID_NET_PORT);
    EXPECT_STREQ(s.box(GUI_ID_NET_PORT)->getText(), L"30017");
    s.press(KEY_HOME);
    for (int i = 0; i < 5; ++i)
        s.press(KEY_DELETE);
    s.press(KEY_RETURN);
    EXPECT_EQ(s.receiver.request(), Request::none);
    EXPECT_EQ(s.status(), L"Ports are 1 to 65535");
    s.type(L"29470");
    s.press(KEY_RETURN);
    EXPECT_EQ(s.receiver.takeRequest(), Request::hostMatch);
    EXPECT_EQ(s.receiver.takeNetChoice().port, 29470u);
    EXPECT_EQ(s.settings.hostPort, 29470u);

    OnNetworkScreen joining;
    joining.press(KEY_UP);
    joining.press(KEY_UP);
    joining.press(KEY_UP);
    ASSERT_EQ(joining.focused(), GUI_ID_NET_ADDRESS);
    for (int i = 0; i < 4; ++i)  // the port's digits
        joining.press(KEY_BACK);
    joining.type(L"29999");
    joining.press(KEY_RETURN);
    EXPECT_EQ(joining.receiver.takeRequest(), Request::joinMatch);
    EXPECT_EQ(joining.receiver.takeNetChoice().address, "pitch.example:29999");
    EXPECT_EQ(joining.settings.joinAddress, "pitch.example:29999");
}

// Back and Escape go to the start menu and keep nothing typed.
TEST(NetworkScreen, BackKeepsNothing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        OnNetworkScreen s;
        s.box(GUI_ID_NET_PORT)->setText(L"4000");
        s.box(GUI_ID_NET_ADDRESS)->setText(L"other.example");
        if (escape)
            s.press(KEY_ESCAPE);
        else
            s.click(GUI_ID_BACK);
        EXPECT_NE(s.element(GUI_ID_NETWORK), nullptr);
        EXPECT_EQ(s.box(GUI_ID_NET_PORT), nullptr);
        EXPECT_EQ(s.focused(), GUI_ID_EXHIBITION);
        EXPECT_EQ(s.receiver.request(), Request::none);
        EXPECT_EQ(s.settings, remembered);
        EXPECT_FALSE(s.receiver.takeSettingsChanged());
    }
}
