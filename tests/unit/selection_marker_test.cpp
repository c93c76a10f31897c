// The ring under each team's selected player: where writeScene puts it, its
// colour, and its size on the screen from each camera view.
#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "shell/DrawnInOrder.h"
#include "shell/SelectionMarker.h"

using namespace irr;

namespace {

class MarkerTest : public test::ActionTest {
protected:
    scene::ISceneNode* ring(int team) { return grallow::selectionMarker(sim.match().scene, team); }
    // The drawn figure of team `team`'s selected player.
    scene::ISceneNode* selectedFigure(int team) {
        const auto& m = sim.match();
        return team == 1 ? m.scene.teams[0].figures[m.state.selectedplayer()] : m.scene.teams[1].figures[m.state.selectedplayer2()];
    }
    void expectUnderSelected(const std::string& when) {
        for (int team = 1; team <= 2; ++team) {
            ASSERT_NE(ring(team), nullptr);
            const core::vector3df feet = selectedFigure(team)->getPosition();
            EXPECT_EQ(ring(team)->getPosition(), core::vector3df(feet.X, grallow::markerHeight, feet.Z))
                << "team " << team << ", " << when;
        }
    }
};

} // namespace

// Between ticks the figures are drawn part of the way to their next place;
// the rings go with them, at any frame length.
TEST_F(MarkerTest, LiesUnderEachSelectedPlayerAsDrawn) {
    giveBall1(0, 0, 0, 90);
    run("place t2 0 200 400 0");
    run("set selectedplayer2 0");
    run("key KEY_RIGHT down");
    run("joy axis 1 -32000");
    bool betweenTicks = false;
    for (const char* dt : {"dt 25", "dt 7", "dt 16", "dt 40"}) {
        run(dt);
        for (int frame = 0; frame < 8; ++frame) {
            run("frames 1");
            expectUnderSelected(std::string(dt) + ", frame " + std::to_string(frame));
            betweenTicks |= selectedFigure(1)->getPosition() != t1(0)->getPosition();
        }
    }
    EXPECT_TRUE(betweenTicks) << "no frame was drawn between two ticks";
    EXPECT_NE(ring(1)->getPosition(), core::vector3df(0, grallow::markerHeight, 0)) << "team 1's player never ran";
    EXPECT_NE(ring(2)->getPosition(), core::vector3df(200, grallow::markerHeight, 400)) << "team 2's never ran";
}

// A pass hands the selection to the receiver, and the ring goes to him; so
// does team 2's switch to the player nearest the ball.
TEST_F(MarkerTest, MovesToTheNewlySelectedPlayer) {
    giveBall1(0, 0, 0, 90);
    run("place t1 4 300 0 0");
    run("place t2 3 -200 100 0");
    press("KEY_KEY_S");
    ASSERT_EQ(state().selectedplayer(), 4);
    pressButton(2);
    ASSERT_EQ(state().selectedplayer2(), 3);
    expectUnderSelected("after the switches");
    EXPECT_NEAR(ring(1)->getPosition().X, 300, 20);
    EXPECT_NEAR(ring(2)->getPosition().X, -200, 20);
}

TEST_F(MarkerTest, EachRingIsUnlitInItsTeamsColour) {
    for (int team = 1; team <= 2; ++team) {
        auto* node = static_cast<scene::IMeshSceneNode*>(ring(team));
        ASSERT_EQ(node->getMaterialCount(), 1u);
        EXPECT_FALSE(node->getMaterial(0).Lighting) << team;
        const scene::IMeshBuffer* buffer = node->getMesh()->getMeshBuffer(0);
        ASSERT_GT(buffer->getVertexCount(), 0u);
        const auto* vertices = static_cast<const video::S3DVertex*>(buffer->getVertices());
        for (u32 i = 0; i < buffer->getVertexCount(); ++i) {
            const video::SColor c = vertices[i].Color;
            ASSERT_EQ(c.color, grallow::markerColours[team - 1]) << team << ", vertex " << i;
            ASSERT_FLOAT_EQ(vertices[i].Pos.Y, 0) << "flat";
        }
    }
    const video::SColor blue(grallow::markerColours[0]), red(grallow::markerColours[1]);
    EXPECT_GT(blue.getBlue(), 2 * std::max(blue.getRed(), blue.getGreen()));
    EXPECT_GT(red.getRed(), 2 * std::max(red.getGreen(), red.getBlue()));
}

// Where the rings overlap, the one drawn later lies on top: they are drawn
// by one node in a fixed order, team 1's first, after every solid node (the
// engine sorts the nodes of a pass in an order that changes from frame to
// frame), and neither writes its depth to hide the other, while both are
// still hidden behind what stands on them.  The names come after them.
TEST_F(MarkerTest, TeamTwosRingLiesOverTeamOnesInEveryFrame) {
    run("frames 1");
    scene::ISceneNode* layer = ring(1)->getParent();
    ASSERT_EQ(layer->getType(), grallow::drawnInOrderType);
    EXPECT_EQ(static_cast<grallow::DrawnInOrder*>(layer)->pass(), scene::ESNRP_TRANSPARENT);
    std::vector<scene::ISceneNode*> drawn;
    for (scene::ISceneNode* child : layer->getChildren())
        drawn.push_back(child);
    EXPECT_EQ(drawn, (std::vector<scene::ISceneNode*>{ring(1), ring(2)}));
    EXPECT_EQ(layer->getAbsolutePosition(), core::vector3df(0, 0, 0)) << "a ring's place is its centre";
    for (int team = 1; team <= 2; ++team) {
        const video::SMaterial& material = ring(team)->getMaterial(0);
        EXPECT_FALSE(material.ZWriteEnable) << team;
        EXPECT_EQ(material.ZBuffer, video::ECFN_LESSEQUAL) << team;
    }
    auto* names = match().scene.teams[0].labels[0]->getParent();
    ASSERT_EQ(names->getType(), grallow::drawnInOrderType);
    EXPECT_EQ(static_cast<grallow::DrawnInOrder*>(names)->pass(), scene::ESNRP_TRANSPARENT_EFFECT);
}

// How big a ring looks, in pixels of the 1280 x 768 window, from the camera
// the match set up: across, and from its near edge to its far edge.
struct OnScreen {
    f32 across, deep;
    bool inView;  // its centre is in the window
};

OnScreen ringOnScreen(grallow::ShownMatch& m, const core::vector3df& centre) {
    scene::ICameraSceneNode* camera = m.scene.node2;
    camera->updateAbsolutePosition();
    camera->render();  // works out the view from where the frame put the camera
    scene::ISceneCollisionManager* coll = m.scene.smgr->getSceneCollisionManager();
    auto at = [&](f32 dx, f32 dz) {
        return coll->getScreenCoordinatesFrom3DPosition(centre + core::vector3df(dx, 0, dz), camera);
    };
    const f32 r = grallow::markerOuterRadius;
    // The cameras look along X: Z runs across the screen.
    const auto across = at(0, r) - at(0, -r), deep = at(r, 0) - at(-r, 0);
    const core::position2di middle = at(0, 0);
    return {std::hypot(f32(across.X), f32(across.Y)), std::hypot(f32(deep.X), f32(deep.Y)),
            middle.X >= 0 && middle.X < 1280 && middle.Y >= 0 && middle.Y < 768};
}

// From the broadcast view a player is about 15 pixels tall; his ring must
// read there even at the far touchline, and stay round his feet up close.
TEST_F(MarkerTest, ReadsFromTheBroadcastViewAndStaysAtTheFeetInTheFollowView) {
    const struct {
        const char* name;
        int camera;
        f32 x, z;
        f32 minAcross, minDeep, maxAcross;
    } cases[] = {
        {"broadcast, far touchline", 0, 1400, 0, 12, 4, 40},
        {"broadcast, far corner", 0, 1400, 1900, 10, 4, 40},
        {"broadcast, centre spot", 0, 0, 0, 16, 8, 40},
        {"follow", 1, 0, 0, 30, 15, 80},
    };
    for (const auto& c : cases) {
        run("set camera " + std::to_string(c.camera));
        giveBall1(0, c.x, c.z, 90);
        run("frames 2");
        const OnScreen seen = ringOnScreen(sim.match(), ring(1)->getPosition());
        EXPECT_TRUE(seen.inView) << c.name;
        EXPECT_GE(seen.across, c.minAcross) << c.name;
        EXPECT_GE(seen.deep, c.minDeep) << c.name;
        EXPECT_LE(seen.across, c.maxAcross) << c.name;
    }
}
