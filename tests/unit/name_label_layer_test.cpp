// The players' names as their layer draws them: two that would cover each
// other are drawn apart, the same way from one frame to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "shell/LabelsApart.h"
#include "shell/NameLabelLayer.h"
#include "shell/OutlinedLabel.h"

using namespace irr;

namespace {

// A null device of the game's window size, its camera where the broadcast
// view starts, and two names in a layer.
class NameLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL, core::dimension2d<u32>(1280, 768));
        ASSERT_NE(device_, nullptr);
        smgr_ = device_->getSceneManager();
        smgr_->addCameraSceneNode(nullptr, core::vector3df(-2150, 1200, 0), core::vector3df(0, 0, 100));
        layer_ = grallow::addNameLabelLayer(smgr_);
        gui::IGUIFont* font = device_->getGUIEnvironment()->getBuiltInFont();
        first_ = grallow::addOutlinedLabel(layer_, font, core::vector3df(0, 120, 0));
        second_ = grallow::addOutlinedLabel(layer_, font, core::vector3df(0, 120, 0));
        first_->setText(L"Okonkwo");
        second_->setText(L"Lindqvist");
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }
    void drawFrame() {
        device_->getVideoDriver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
        smgr_->drawAll();
        device_->getVideoDriver()->endScene();
    }
    static s32 roomBetween(const core::recti& a, const core::recti& b) {
        return std::max({b.UpperLeftCorner.Y - a.LowerRightCorner.Y, a.UpperLeftCorner.Y - b.LowerRightCorner.Y,
                         b.UpperLeftCorner.X - a.LowerRightCorner.X, a.UpperLeftCorner.X - b.LowerRightCorner.X});
    }

    IrrlichtDevice* device_ = nullptr;
    scene::ISceneManager* smgr_ = nullptr;
    grallow::NameLabelLayer* layer_ = nullptr;
    grallow::OutlinedLabel* first_ = nullptr;
    grallow::OutlinedLabel* second_ = nullptr;
};

} // namespace

// Over the same spot: the first name above, the second under it, each
// moved half the way, the gap between them.
TEST_F(NameLayerTest, TwoNamesOverOneSpotAreDrawnOneAboveTheOther) {
    drawFrame();
    const core::recti a = first_->screenBox(), b = second_->screenBox();
    ASSERT_GT(a.getHeight(), 0);
    ASSERT_TRUE(a.isRectCollided(b)) << "the names do not cover each other to begin with";
    const core::recti da = first_->drawnBox(), db = second_->drawnBox();
    EXPECT_EQ(db.UpperLeftCorner.Y - da.LowerRightCorner.Y, grallow::labelGap);
    EXPECT_LT(da.UpperLeftCorner.Y, a.UpperLeftCorner.Y);
    EXPECT_GT(db.UpperLeftCorner.Y, b.UpperLeftCorner.Y);
    EXPECT_LE(std::abs((a.UpperLeftCorner.Y - da.UpperLeftCorner.Y) - (db.UpperLeftCorner.Y - b.UpperLeftCorner.Y)),
              1);
    EXPECT_EQ(da.UpperLeftCorner.X, a.UpperLeftCorner.X);
    EXPECT_EQ(db.UpperLeftCorner.X, b.UpperLeftCorner.X);
    EXPECT_EQ(layer_->arrangement(), grallow::LabelArrangement::firstAbove);
}

// Names apart, or a single one shown (the other empty or behind the
// camera), are drawn where they belong.
TEST_F(NameLayerTest, NamesThatDoNotMeetAreDrawnWhereTheyBelong) {
    const struct {
        const char* name;
        core::vector3df second;
        const wchar_t* secondText;
    } cases[] = {
        {"far apart across the pitch", {0, 120, 900}, L"Lindqvist"},
        {"the other name empty", {0, 120, 0}, L""},
        {"the other behind the camera", {-3000, 120, 0}, L"Lindqvist"},
    };
    for (const auto& c : cases) {
        second_->setPosition(c.second);
        second_->setText(c.secondText);
        drawFrame();
        EXPECT_EQ(first_->drawnBox(), first_->screenBox()) << c.name;
        if (*c.secondText && c.second.X > -2150) {
            EXPECT_EQ(second_->drawnBox(), second_->screenBox()) << c.name;
        }
        EXPECT_EQ(layer_->arrangement(), grallow::LabelArrangement::apart) << c.name;
    }
}

// The second player steps a little nearer and farther from the camera in
// turn, so that his name's own place is above the first's in one frame and
// below it in the next: the names keep their order all the same.
TEST_F(NameLayerTest, NamesKeepTheirOrderWhileThePlayersJostle) {
    int secondHigher = 0, secondLower = 0;
    for (int frame = 0; frame < 20; ++frame) {
        second_->setPosition(core::vector3df(frame % 2 ? 30.f : -30.f, 120, 15));
        drawFrame();
        const core::recti a = first_->screenBox(), b = second_->screenBox();
        ASSERT_TRUE(a.isRectCollided(b)) << "frame " << frame;
        (b.UpperLeftCorner.Y < a.UpperLeftCorner.Y ? secondHigher : secondLower) += 1;
        EXPECT_GE(roomBetween(first_->drawnBox(), second_->drawnBox()), grallow::labelGap) << "frame " << frame;
        EXPECT_LT(first_->drawnBox().UpperLeftCorner.Y, second_->drawnBox().UpperLeftCorner.Y) << "frame " << frame;
    }
    EXPECT_GT(secondHigher, 0) << "the second name never belonged above the first";
    EXPECT_GT(secondLower, 0);
}

// Drawn after a scene drawn smaller, the names are left out of its pass,
// yet still follow their players from frame to frame.
TEST_F(NameLayerTest, NamesDrawnAfterTheSceneStillFollowTheirPlayers) {
    drawFrame();
    const core::recti before = first_->screenBox();
    layer_->drawAfterScene(true);
    first_->setPosition(core::vector3df(0, 120, 800));
    drawFrame();
    const core::recti after = first_->screenBox();
    EXPECT_GT(std::abs(after.UpperLeftCorner.X - before.UpperLeftCorner.X), 50)
        << "the name stayed at " << before.UpperLeftCorner.X;
}
