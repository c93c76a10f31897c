// Every camera view the game uses, on every ground, sees the ball: nothing
// of the ground model lies on the line from the camera to the ball.  And
// every such view meets the ground wherever it looks below the sky's lowest
// edge, as the sky is not drawn there.  The camera positions come from
// the game's own camera code.
#include <gtest/gtest.h>

#include <irrlicht.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueCases.h"
#include "SimFixture.h"
#include "shell/Camera.h"
#include "shell/SkyBehind.h"
#include "TestSupport.h"

using namespace irr;
using core::vector3df;

namespace {

using test::endsWith;

// The ground's solid triangles in world coordinates, placed as the game
// places the model; the goal nets are see-through and left out.
std::vector<core::triangle3df> solidTriangles(const grallow::Ground& g, scene::ISceneManager* smgr) {
    std::vector<core::triangle3df> out;
    scene::IAnimatedMesh* mesh = smgr->getMesh((std::string("../../media/") + g.model).c_str());
    if (!mesh)
        return out;
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    node->setPosition(g.translate);
    node->setRotation(g.rotate);
    node->setScale(g.scale);
    node->updateAbsolutePosition();
    const core::matrix4 world = node->getAbsoluteTransformation();
    scene::IMesh* m = mesh->getMesh(0);
    for (u32 i = 0; i < m->getMeshBufferCount(); ++i) {
        scene::IMeshBuffer* mb = m->getMeshBuffer(i);
        video::ITexture* tex = mb->getMaterial().getTexture(0);
        if (tex && endsWith(tex->getName().getPath().c_str(), "/net.png"))
            continue;
        const video::S3DVertex* v = static_cast<const video::S3DVertex*>(mb->getVertices());
        const u16* idx = mb->getIndices();
        for (u32 k = 0; k + 2 < mb->getIndexCount(); k += 3) {
            core::triangle3df t(v[idx[k]].Pos, v[idx[k + 1]].Pos, v[idx[k + 2]].Pos);
            world.transformVect(t.pointA);
            world.transformVect(t.pointB);
            world.transformVect(t.pointC);
            out.push_back(t);
        }
    }
    return out;
}

struct View {
    std::string what;
    vector3df camera, ball;
    vector3df farLeftUp, farRightUp, farLeftDown; // the corners of what it shows, far away
    f32 farValue;
};

// The views of one ground: each restart's camera at its ball spots, the
// broadcast and follow views over the pitch, and the celebration.
std::vector<View> viewsOf(const grallow::Ground& g) {
    const bool street = g.id == 7;
    std::ostringstream out;
    sim::Simulator sim(out);
    sim.execute(test::words(std::string("mode ") + (street ? "street" : "classic")));
    sim.execute(test::words("ground " + std::to_string(g.id)));
    auto& m = sim.match();
    grallow::MatchState& s = m.state;
    std::vector<View> views;
    auto look = [&](const std::string& what, const std::vector<const char*>& flags, vector3df ball) {
        grallow::MatchState fresh;
        fresh.camera = s.camera;
        s = fresh;
        s.goalguard = false;
        for (const char* flag : flags)
            sim.execute(test::words(std::string("set ") + flag + " true"));
        s.ballPosition = ball;
        grallow::setCamera(m);
        // The scene's camera follows the match's once a frame: here, at once.
        scene::ICameraSceneNode* camera = m.scene.node2;
        camera->setPosition(m.camera.position);
        camera->setTarget(m.camera.target);
        camera->updateAbsolutePosition();
        camera->render(); // works out its view from where it is and looks
        const scene::SViewFrustum* f = camera->getViewFrustum();
        views.push_back({what, camera->getPosition(), ball, f->getFarLeftUp(), f->getFarRightUp(),
                         f->getFarLeftDown(), camera->getFarValue()});
    };
    const grallow::PitchLines& l = g.lines;
    const f32 up = f32(l.upLine), down = f32(l.downLine), left = f32(l.leftLine), right = f32(l.rightLine);
    for (int i = 0; i <= 8; ++i) {
        const f32 z = right + (left - right) * f32(i) / 8;
        look("up throw-in", {"upthrowinguard"}, street ? vector3df(up, 0, z) : vector3df(up - 10, 60, z));
        look("down throw-in", {"downthrowinguard"}, street ? vector3df(down, 0, z) : vector3df(down + 10, 60, z));
    }
    if (!street) {
        look("up-left corner", {"upleftcorner"}, {up, 0, left});
        look("down-left corner", {"downleftcorner"}, {down, 0, left});
        look("up-right corner", {"uprightcorner"}, {up, 0, right});
        look("down-right corner", {"downrightcorner"}, {down, 0, right});
    }
    look("goal kick, left end", {"leftout"}, {f32(up * 0.2), 0, f32(left * 0.93)});
    look("goal kick, right end", {"rightout"}, {f32(up * 0.2), 0, f32(right * 0.93)});
    // Open play, over the pitch up to a ball's width inside its lines (on
    // the goal line a post may hide the ball, as on any ground).
    for (int camera = 0; camera <= 1; ++camera) {
        s.camera = camera;
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                look(camera ? "follow view" : "broadcast view", {},
                     {down + 20 + (up - down - 40) * f32(i) / 6, 0, right + 20 + (left - right - 40) * f32(j) / 6});
    }
    return views;
}

// The first point of the ground on the line from the camera to a little
// short of the ball (where it would touch the ground it lies on), if any.
bool blocked(const std::vector<core::triangle3df>& ground, const View& v, vector3df& at) {
    const vector3df toBall = v.ball - v.camera;
    const core::line3df sight(v.camera, v.camera + toBall * (1 - 15 / toBall.getLength()));
    for (const core::triangle3df& t : ground)
        if (t.getIntersectionWithLimitedLine(sight, at))
            return true;
    return false;
}

// Whether the ray from `from` along `dir` meets the triangle within `reach`
// (a hair of tolerance at its edges, so that a ray through the seam of two
// triangles meets one of them).
bool meets(const core::triangle3df& t, vector3df from, vector3df dir, f32 reach) {
    const vector3df e1 = t.pointB - t.pointA, e2 = t.pointC - t.pointA;
    const vector3df p = dir.crossProduct(e2);
    const f32 det = e1.dotProduct(p);
    if (std::fabs(det) < 1e-9f)
        return false;
    const vector3df s = from - t.pointA;
    const f32 u = s.dotProduct(p) / det;
    if (u < -1e-4f || u > 1 + 1e-4f)
        return false;
    const vector3df q = s.crossProduct(e1);
    const f32 v = dir.dotProduct(q) / det;
    if (v < -1e-4f || u + v > 1 + 1e-4f)
        return false;
    const f32 along = e2.dotProduct(q) / det;
    return along > 0 && along <= reach;
}

// One ground's solid triangles, placed as the game places them.
class CameraViews : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        ground_ = solidTriangles(g_, device_->getSceneManager());
        ASSERT_FALSE(ground_.empty()) << g_.model;
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }

    const grallow::Ground& g_ = test::groundOf(GetParam());
    IrrlichtDevice* device_ = nullptr;
    std::vector<core::triangle3df> ground_;
};

TEST_P(CameraViews, EveryViewSeesTheBall) {
    for (const View& v : viewsOf(g_)) {
        vector3df at;
        EXPECT_FALSE(blocked(ground_, v, at))
            << v.what << ": camera (" << v.camera.X << ", " << v.camera.Y << ", " << v.camera.Z << ") to ball ("
            << v.ball.X << ", " << v.ball.Y << ", " << v.ball.Z << ") meets the ground at (" << at.X << ", "
            << at.Y << ", " << at.Z << ")";
    }
}

// Looking through every 32nd pixel of the 1280 x 768 window, every line of
// sight that goes down from the camera below the sky's edge for the
// camera's height on this ground meets a solid part of the ground within
// the sky's radius.  Every view has an edge, so that none draws the whole
// dome; a failure names the lowest line of sight that met nothing, which
// is where the edge may go.
TEST_P(CameraViews, BelowTheSkyEveryViewMeetsTheGround) {
    using grallow::SkyBehind;
    for (const grallow::SkyEdge& e : g_.skyEdges) {
        EXPECT_LE(e.downTo, 0.0f) << "the dome is cut soundly only below the horizon";
        EXPECT_GE(e.downTo, SkyBehind::lowestElevation);
    }
    int looked = 0;
    for (const View& v : viewsOf(g_)) {
        const std::optional<f32> edge = grallow::skyEdgeFrom(g_, v.camera.Y);
        EXPECT_TRUE(edge.has_value()) << v.what << ": no sky edge for a camera " << v.camera.Y << " high";
        const f32 lowest = std::sin(edge.value_or(SkyBehind::lowestElevation) * core::DEGTORAD);
        int open = 0;
        vector3df firstOpen;
        f32 lowestOpen = 1;
        for (int y = 0; y <= 768; y += 32)
            for (int x = 0; x <= 1280; x += 32) {
                const vector3df onFar = v.farLeftUp + (v.farRightUp - v.farLeftUp) * (f32(x) / 1280) +
                                        (v.farLeftDown - v.farLeftUp) * (f32(y) / 768);
                const vector3df dir = (onFar - v.camera).normalize();
                if (dir.Y >= lowest)
                    continue;
                ++looked;
                bool met = false;
                for (const core::triangle3df& t : ground_)
                    if ((met = meets(t, v.camera, dir, v.farValue * SkyBehind::reach)))
                        break;
                if (met)
                    continue;
                if (open++ == 0)
                    firstOpen = vector3df(f32(x), f32(y), 0);
                lowestOpen = std::min(lowestOpen, dir.Y);
            }
        EXPECT_EQ(open, 0) << v.what << ": camera (" << v.camera.X << ", " << v.camera.Y << ", " << v.camera.Z
                           << ") sees no ground below the sky at " << open << " points, first at pixel ("
                           << firstOpen.X << ", " << firstOpen.Y << "), the lowest "
                           << std::asin(lowestOpen) * core::RADTODEG << " degrees above the horizon";
    }
    EXPECT_GT(looked, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CameraViews, ::testing::ValuesIn(test::catalogueIds()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "ground" + std::to_string(info.param);
                         });

} // namespace
