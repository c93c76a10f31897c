// The Replays screen: the kept replays newest first, Watch asks the game to
// play the chosen one, a damaged one stays on the screen with its reason,
// and Delete removes the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "SimFixture.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayFiles.h"
#include "ui/FindElement.h"
#include "ui/GUIEventReceiver.h"
#include "ui/MenuIds.h"

namespace fs = std::filesystem;
using namespace irr;
using namespace grallow;

namespace {

// Each test gets its own folder holding two replay files. Their contents come from one Replay, so
// the differing grounds and scores in the list rows can only come from the file names.
class ReplaysScreen : public ::testing::Test {
protected:
    std::ostringstream out;
    sim::Simulator sim{out};
    GUIEventReceiver receiver;
    fs::path dir;
    std::string older, newer;

    void SetUp() override {
        // mkdtemp writes over the trailing XXXXXX in place, so it needs a writable string. The
        // folder is new on each run, which lets TearDown remove it whole.
        std::string name = (fs::temp_directory_path() / "grallow-replays-screen-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
        Replay r;
        r.ticks.assign(100, 0);
        older = (dir / replayFileName(1'800'000'000, 1, 0, 2)).string();
        // The time is 3600 seconds after the older file's, so this one must be row 0.
        newer = (dir / replayFileName(1'800'003'600, streetGround, 3, 1)).string();
        std::ofstream(older, std::ios::binary) << encodeReplay(r);
        // The file name stays whole and only the content breaks off after 20 bytes: the replay is
        // still listed, and fails only when Watch reads it.
        std::ofstream(newer, std::ios::binary) << encodeReplay(r).substr(0, 20);  // cut short
        sim.execute(test::words("menu"));
        receiver.useReplayFolder(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }

    gui::IGUIElement* element(s32 id, gui::EGUI_ELEMENT_TYPE type) {
        return findElement(sim.device()->getGUIEnvironment()->getRootGUIElement(), id, type);
    }
    gui::IGUIListBox* list() { return static_cast<gui::IGUIListBox*>(element(GUI_ID_REPLAY_LIST, gui::EGUIET_LIST_BOX)); }
    std::wstring status() { return element(GUI_ID_REPLAY_STATUS, gui::EGUIET_STATIC_TEXT)->getText(); }
    void key(EKEY_CODE k) {
        SEvent e{};
        e.EventType = EET_KEY_INPUT_EVENT;
        e.KeyInput.Key = k;
        e.KeyInput.PressedDown = true;
        receiver.OnEvent(e);
    }
    // Hands the receiver the event Irrlicht raises for a pressed button. The ASSERT leaves only
    // this helper, not the test that called it.
    void click(s32 id) {
        gui::IGUIElement* button = element(id, gui::EGUIET_BUTTON);
        ASSERT_NE(button, nullptr) << id;
        SEvent e{};
        e.EventType = EET_GUI_EVENT;
        e.GUIEvent.Caller = button;
        e.GUIEvent.EventType = gui::EGET_BUTTON_CLICKED;
        // The handler may take the screen down, and the button with it. The extra reference keeps
        // Caller valid until OnEvent returns.
        button->grab();
        receiver.OnEvent(e);
        button->drop();
    }
};

} // namespace

TEST_F(ReplaysScreen, ListsWatchesRefusesAndDeletes) {
    click(GUI_ID_REPLAYS);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->getItemCount(), 2u);
    EXPECT_NE(std::wstring(list()->getListItem(0)).find(L"Street    Red 3 - 1 Blue"), std::wstring::npos);
    EXPECT_NE(std::wstring(list()->getListItem(1)).find(L"Stadium 1    Red 0 - 2 Blue"), std::wstring::npos);
    EXPECT_EQ(list()->getSelected(), 0);
    // Up and Down choose among the replays; past the last, the focus moves on.
    gui::IGUIEnvironment* gui = sim.device()->getGUIEnvironment();
    ASSERT_EQ(gui->getFocus(), list());
    // With two rows, the first Down goes from 0 to 1; the second has no row 2, so the selection
    // stays at 1.
    key(KEY_DOWN);
    EXPECT_EQ(list()->getSelected(), 1);
    key(KEY_DOWN);
    EXPECT_EQ(list()->getSelected(), 1);
    EXPECT_NE(gui->getFocus(), list());
    list()->setSelected(0);

    // The newest is cut short: its reason shows, and the screen stays.
    click(GUI_ID_REPLAY_WATCH);
    EXPECT_EQ(receiver.request(), GUIEventReceiver::Request::none);
    EXPECT_NE(status().find(L"ends inside the seed"), std::wstring::npos) << std::string(status().begin(), status().end());
    ASSERT_NE(list(), nullptr);

    // Row 1 is the whole file, and the path handed over must be exactly the one SetUp wrote.
    list()->setSelected(1);
    click(GUI_ID_REPLAY_WATCH);
    EXPECT_EQ(receiver.takeRequest(), GUIEventReceiver::Request::watchReplay);
    EXPECT_EQ(receiver.takeReplayToWatch(), older);

    receiver.showReplays(L"");
    // Row 0 is the damaged replay: Delete must work on a file that cannot be played.
    list()->setSelected(0);
    click(GUI_ID_REPLAY_DELETE);
    EXPECT_FALSE(fs::exists(newer));
    EXPECT_TRUE(fs::exists(older));
    ASSERT_EQ(list()->getItemCount(), 1u);
    EXPECT_NE(status().find(L"Deleted"), std::wstring::npos);

    // Removed without the screen's help, so the empty list shows that showReplays reads the folder
    // again.
    fs::remove(older);
    receiver.showReplays(L"");
    EXPECT_EQ(list()->getItemCount(), 0u);
    EXPECT_NE(status().find(L"No replays yet"), std::wstring::npos);
}
