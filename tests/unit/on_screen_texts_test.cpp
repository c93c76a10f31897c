/*
 * Plays frames in the simulator and checks the players' names at two levels: the label texts the
 * match holds, and the scene nodes that draw them. Most tests place players by script commands,
 * run a frame so that labels and nodes catch up, and only then compare. The later tests look at
 * colour, font and screen boxes, and one of them builds its own simulator over an empty media
 * folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "ActionFixture.h"
#include "media/MediaPath.h"
#include "pitch/Squads.h"
#include "shell/LabelsApart.h"
#include "shell/MatchFrame.h"
#include "shell/OnScreenTexts.h"
#include "shell/OutlinedLabel.h"
#include "TestSupport.h"

using namespace irr;

namespace {

using test::narrow;
class TextsTest : public test::ActionTest {};

// The cast is unchecked, so pass only nodes that were created as OutlinedLabel, as the teams'
// labels are.
const grallow::OutlinedLabel* drawnName(scene::ITextSceneNode* node) {
    return static_cast<const grallow::OutlinedLabel*>(node);
}

} // namespace

TEST_F(TextsTest, OnlyTheSelectedPlayersCarryNames) {
    run("frames 1");
    const grallow::ShownMatch& m = match();
    for (int i = 0; i < 11; ++i) {
        // Player 0 is the selected one on both teams at the start; the other ten labels must be
        // empty strings.
        EXPECT_STREQ(m.playernames()[i].getText(), i == 0 ? m.namearray1()[0] : L"") << i;
        EXPECT_STREQ(m.playernames2()[i].getText(), i == 0 ? m.namearray2()[0] : L"") << i;
    }
}

TEST_F(TextsTest, APassMovesTheNameInTheSameFrame) {
    giveBall1(0, 0, 0, 90);
    run("place t1 4 300 0 0");
    run("key KEY_KEY_S down");
    // A single frame has to take in the key, make the pass and move the name; a second one would
    // hide a label that lags behind.
    run("frames 1");
    const grallow::ShownMatch& m = match();
    const grallow::MatchScene& sc = m.scene;
    // Fatal, because the label checks below mean nothing if the pass did not select player 4.
    ASSERT_EQ(state().selectedplayer(), 4);
    EXPECT_STREQ(m.playernames()[0].getText(), L"");
    EXPECT_STREQ(m.playernames()[4].getText(), m.namearray1()[4]);
    // The separate player label has to follow the selection too, not just the label over the
    // figure.
    EXPECT_STREQ(sc.playerlabel->getText(), m.namearray1()[4]);
    EXPECT_EQ(narrow(sc.playerlabel->getText()), narrow(grallow::team1Names[4]));
}

// The nodes that draw the names carry what the labels say, over the
// figures as drawn, for both teams, after a pass moved team 1's name.
TEST_F(TextsTest, TheDrawnNamesAreTheLabelsOverTheFigures) {
    giveBall1(0, 0, 0, 90);
    run("place t1 4 300 0 0");
    press("KEY_KEY_S");
    ASSERT_EQ(state().selectedplayer(), 4);
    const grallow::ShownMatch& m = match();
    const grallow::MatchScene& sc = m.scene;
    auto check = [](scene::ITextSceneNode* node, const grallow::NameLabel* label, scene::ISceneNode* figure,
                    int team, int i) {
        const auto* drawn = static_cast<const grallow::OutlinedLabel*>(node);
        // Wrapped in a wstring so that the characters are compared and not the pointers.
        EXPECT_EQ(drawn->getText(), std::wstring(label->getText())) << team << ", " << i;
        const core::vector3df feet = figure->getPosition();
        // The name follows the figure in X and Z but hangs at a fixed height of 120, whatever the
        // figure's own Y is.
        EXPECT_EQ(drawn->getPosition(), core::vector3df(feet.X, 120, feet.Z)) << team << ", " << i;
    };
    int named = 0;
    for (int i = 0; i < m.pn; ++i) {
        check(sc.teams[0].labels[i], &m.playernames()[i], sc.teams[0].figures[i], 1, i);
        check(sc.teams[1].labels[i], &m.playernames2()[i], sc.teams[1].figures[i], 2, i);
        // Adds one for each label whose first character is not the terminator. The total must be
        // 2, one name for each team.
        named += (m.playernames()[i].getText()[0] != 0) + (m.playernames2()[i].getText()[0] != 0);
    }
    EXPECT_EQ(named, 2);
    EXPECT_EQ(static_cast<const grallow::OutlinedLabel*>(sc.teams[0].labels[4])->getText(), m.namearray1()[4]);
}

// Every name in its team's colour, light enough to read on the grass round
// its dark outline, in the match's font: the media's, taller than the
// engine's built-in one.
TEST_F(TextsTest, NamesAreInTheirTeamsColoursAndTheMatchFont) {
    const grallow::ShownMatch& m = match();
    const grallow::MatchScene& sc = m.scene;
    gui::IGUIFont* font = sc.guienv->getFont(grallow::mediaFile("fontlucida.png").c_str());
    ASSERT_NE(font, nullptr);
    // At least one and a half times the built-in height, in whole numbers: if that is 10, the
    // match's font needs 15.
    EXPECT_GE(font->getDimension(L"Ag").Height, 3 * sc.guienv->getBuiltInFont()->getDimension(L"Ag").Height / 2);
    const struct {
        int team;
        scene::ITextSceneNode* const* nodes;
        // A pointer to the getter of the channel that should lead: blue for team 1, red for team
        // 2.
        u32 (video::SColor::*own)() const;
    } teams[] = {{1, sc.teams[0].labels, &video::SColor::getBlue}, {2, sc.teams[1].labels, &video::SColor::getRed}};
    for (const auto& t : teams) {
        const video::SColor colour(grallow::nameColours[t.team - 1]);
        EXPECT_EQ(colour.getAlpha(), 255u) << t.team;
        const u32 strongest = std::max({colour.getRed(), colour.getGreen(), colour.getBlue()});
        EXPECT_EQ((colour.*t.own)(), strongest) << t.team;
        u32 others = colour.getRed() + colour.getGreen() + colour.getBlue() - strongest;
        // The other two channels together may reach about one and a half times the strongest. With
        // 120, 160, 255 this is 510 against 280 + 127 = 407 and passes; an even grey of 200 is 400
        // against 400 + 100 and fails.
        EXPECT_GE(2 * strongest, others + strongest / 2) << t.team << ": the team's own hue";
        // Luminance weighs blue least, so pure blue comes to only about 28. Team 1's colour
        // therefore needs a good share of red and green as well, within the limit above.
        EXPECT_GE(colour.getLuminance(), 120.f) << t.team << ": light enough for the grass";
        for (int i = 0; i < m.pn; ++i) {
            EXPECT_EQ(drawnName(t.nodes[i])->getTextColor().color, colour.color) << t.team << ", " << i;
            EXPECT_EQ(drawnName(t.nodes[i])->getFont(), font) << t.team << ", " << i;
        }
    }
}

// A media folder without the font: the names still show, in the engine's
// built-in font.
TEST(NamesWithoutMedia, FallBackOnTheBuiltInFont) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path empty = fs::temp_directory_path() / ("grallow-nofont-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const std::string saved = grallow::mediaRoot();
    // The root is shared by the whole process. It has to change before the simulator is built, and
    // be put back afterwards for the tests that follow.
    grallow::setMediaRoot(empty.string());
    {
        // The inner block ends the simulator's life before the root is restored and the folder
        // removed.
        std::ostringstream out;
        sim::Simulator s(out);
        s.execute(test::words("frames 1"));
        const grallow::MatchScene& sc = s.match().scene;
        gui::IGUIFont* builtIn = sc.guienv->getBuiltInFont();
        for (int i = 0; i < s.match().pn; ++i) {
            EXPECT_EQ(drawnName(sc.teams[0].labels[i])->getFont(), builtIn) << i;
            EXPECT_EQ(drawnName(sc.teams[1].labels[i])->getFont(), builtIn) << i;
        }
        EXPECT_FALSE(drawnName(sc.teams[0].labels[0])->getText().empty());
    }
    grallow::setMediaRoot(saved);
    fs::remove_all(empty);
}

// The two selected players side by side: their names, which would cover
// each other where they belong, are drawn apart, team 1's above.
TEST_F(TextsTest, TheSelectedPlayersMeetingShowBothNamesApart) {
    run("set selectedplayer 2");
    run("set selectedplayer2 5");
    run("place t1 2 400 300 90");
    run("place t2 5 400 320 270");
    // Brings figures and labels to the new places before anything is drawn.
    run("frames 1");
    // The drawn boxes read below come from this call, so it has to precede them.
    grallow::drawFrame(match());
    const grallow::ShownMatch& m = match();
    const grallow::MatchScene& sc = m.scene;
    const grallow::OutlinedLabel *one = drawnName(sc.teams[0].labels[2]), *two = drawnName(sc.teams[1].labels[5]);
    ASSERT_FALSE(one->getText().empty());
    ASSERT_FALSE(two->getText().empty());
    // screenBox() is where a name belongs and drawnBox() where it was put. If the first pair did
    // not overlap, the gap below would prove nothing.
    ASSERT_TRUE(one->screenBox().isRectCollided(two->screenBox())) << "the names do not meet to begin with";
    // Screen Y grows downwards, so this is the space from the bottom of team 1's name to the top
    // of team 2's. With a bottom at 100 and a top at 104 it is 4; the names the other way round
    // would give a negative number and fail.
    EXPECT_GE(two->drawnBox().UpperLeftCorner.Y - one->drawnBox().LowerRightCorner.Y, grallow::labelGap);
}
