#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "pitch/Squads.h"

using namespace irr;

namespace {
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
class TextsTest : public test::ActionTest {};
} // namespace

TEST_F(TextsTest, OnlyTheSelectedPlayersCarryNames) {
    run("frames 1");
    const grallow::MatchScene& sc = match().scene;
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(sc.playernames[i]->getText(), i == 0 ? sc.namearray1[0] : L"") << i;
        EXPECT_EQ(sc.playernames2[i]->getText(), i == 0 ? sc.namearray2[0] : L"") << i;
    }
}

TEST_F(TextsTest, APassMovesTheNameInTheSameFrame) {
    giveBall1(0, 0, 0, 90);
    run("place t1 4 300 0 0");
    run("key KEY_KEY_S down");
    run("frames 1");
    const grallow::MatchScene& sc = match().scene;
    ASSERT_EQ(state().selectedplayer, 4);
    EXPECT_EQ(sc.playernames[0]->getText(), L"");
    EXPECT_EQ(sc.playernames[4]->getText(), sc.namearray1[4]);
    EXPECT_STREQ(sc.playerlabel->getText(), sc.namearray1[4]);
    EXPECT_EQ(narrow(sc.playerlabel->getText()), narrow(grallow::team1Names[4]));
}
