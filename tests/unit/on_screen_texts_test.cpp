#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "pitch/Squads.h"
#include "shell/OutlinedLabel.h"
#include "TestSupport.h"

using namespace irr;

namespace {

using test::narrow;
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

// The nodes that draw the names carry what the labels say, over the
// figures as drawn, for both teams, after a pass moved team 1's name.
TEST_F(TextsTest, TheDrawnNamesAreTheLabelsOverTheFigures) {
    giveBall1(0, 0, 0, 90);
    run("place t1 4 300 0 0");
    press("KEY_KEY_S");
    ASSERT_EQ(state().selectedplayer, 4);
    const grallow::MatchScene& sc = match().scene;
    auto check = [](scene::ITextSceneNode* node, const grallow::NameLabel* label, scene::ISceneNode* figure,
                    int team, int i) {
        const auto* drawn = static_cast<const grallow::OutlinedLabel*>(node);
        EXPECT_EQ(drawn->getText(), label->getText()) << team << ", " << i;
        const core::vector3df feet = figure->getPosition();
        EXPECT_EQ(drawn->getPosition(), core::vector3df(feet.X, 120, feet.Z)) << team << ", " << i;
    };
    int named = 0;
    for (int i = 0; i < sc.pn; ++i) {
        check(sc.t1labelNodes[i], sc.playernames[i], sc.t1nodes[i], 1, i);
        check(sc.t2labelNodes[i], sc.playernames2[i], sc.t2nodes[i], 2, i);
        named += !sc.playernames[i]->getText().empty() + !sc.playernames2[i]->getText().empty();
    }
    EXPECT_EQ(named, 2);
    EXPECT_EQ(static_cast<const grallow::OutlinedLabel*>(sc.t1labelNodes[4])->getText(), sc.namearray1[4]);
}
