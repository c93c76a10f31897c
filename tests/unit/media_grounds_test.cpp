// The ground models as the game loads and places them: the pitch, its lines
// and its goals must lie on the catalogue's lines once the node has its
// position, rotation and scale.
#include "Forge.h"
#include "common/Mesh3ds.h"
#include "grounds/GroundParts.h"
#include "grounds/PitchMarkings.h"
#include "pitch/GroundCatalogue.h"

#include <gtest/gtest.h>

#include "CatalogueCases.h"
#include "TestSupport.h"
#include <irrlicht.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace irr;
using core::vector3df;
namespace fs = std::filesystem;

namespace {

using test::bytesOf;
using test::endsWith;
using test::catalogueIds;
using test::groundOf;

// Checks ground geometry by loading each catalogue model on a null device, placing it with the
// catalogue's transform and asking where its triangles lie in world space. The fixture's setup
// leaves the mesh and its world matrix behind; one helper then gathers the triangles painted with
// a given picture, and another samples points on everything but the goals. The tests compare those
// with the pitch lines and marking sizes. The later tests use a scratch folder instead: they run
// the generator twice and compare the trees, then write an oversized model and load it back
// through the engine.
struct Triangle {
    vector3df a, b, c;
};

// The triangles of one kind of geometry, found by the picture it is painted
// with, in world coordinates.
struct Part {
    // Stays empty when no buffer carries the picture. Loops over an empty part would pass without
    // checking anything, so the tests assert that it is not empty first.
    std::vector<Triangle> triangles;
    std::vector<vector3df> normals; // world-space vertex normals

    // True when the point (x, z) lies inside some triangle, seen from above.
    bool covers(float x, float z) const {
        for (const Triangle& t : triangles) {
            auto side = [&](const vector3df& p, const vector3df& q) {
                // The cross product of the edge p to q with the line from p to the point, in the
                // XZ plane. Its sign tells the side: for p (0, 0) and q (10, 0), the point (5, 2)
                // gives 20 and (5, -2) gives -20.
                return (q.X - p.X) * (z - p.Z) - (q.Z - p.Z) * (x - p.X);
            };
            const float d0 = side(t.a, t.b), d1 = side(t.b, t.c), d2 = side(t.c, t.a);
            // Inside, the three values share a sign, whichever way the triangle winds. Zero counts
            // as neither sign, so a point exactly on an edge is covered and seams between
            // neighbouring triangles leave no gap.
            const bool neg = d0 < 0 || d1 < 0 || d2 < 0, pos = d0 > 0 || d1 > 0 || d2 > 0;
            if (!(neg && pos))
                return true;
        }
        return false;
    }
    // Corners are listed per triangle, so a vertex shared by several triangles appears once for
    // each of them. Averages taken over this list are weighted accordingly.
    std::vector<vector3df> vertices() const {
        std::vector<vector3df> v;
        for (const Triangle& t : triangles)
            v.insert(v.end(), {t.a, t.b, t.c});
        return v;
    }
};

class GroundModel : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        scene::ISceneManager* smgr = device_->getSceneManager();
        const grallow::Ground& g = groundOf(GetParam());
        // The path is relative, so the test has to run from a directory two levels below the one
        // that holds media.
        mesh_ = smgr->getMesh((std::string("../../media/") + g.model).c_str());
        ASSERT_NE(mesh_, nullptr) << g.model;
        // Placed exactly as the game places it.
        scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh_);
        node->setPosition(g.translate);
        node->setRotation(g.rotate);
        node->setScale(g.scale);
        // The setters store only the relative transform. No scene is drawn here to refresh the
        // absolute one, so without this call the matrix read next would still be that of an
        // unplaced node.
        node->updateAbsolutePosition();
        world_ = node->getAbsoluteTransformation();
    }
    void TearDown() override {
        // TearDown also runs after a fatal failure in SetUp, when there may be no device to drop.
        if (device_)
            device_->drop();
    }

    Part part(const char* texture) const {
        Part p;
        scene::IMesh* m = mesh_->getMesh(0);
        for (u32 i = 0; i < m->getMeshBufferCount(); ++i) {
            scene::IMeshBuffer* mb = m->getMeshBuffer(i);
            video::ITexture* tex = mb->getMaterial().getTexture(0);
            // The leading slash makes the whole file name match, so a picture whose longer name
            // merely ends in the same letters is not taken. Several buffers may share the picture;
            // all of them are gathered.
            if (!tex || !endsWith(tex->getName().getPath().c_str(), std::string("/") + texture))
                continue;
            // The cast assumes the standard vertex layout. A buffer with a larger vertex type,
            // such as one with tangents, would be read at the wrong stride.
            const video::S3DVertex* v = static_cast<const video::S3DVertex*>(mb->getVertices());
            const u16* idx = mb->getIndices();
            auto at = [&](u16 k) {
                vector3df p = v[k].Pos;
                world_.transformVect(p);
                return p;
            };
            // Adding to k rather than subtracting from the unsigned count keeps an empty buffer
            // from wrapping round to a huge limit.
            for (u32 k = 0; k + 2 < mb->getIndexCount(); k += 3)
                p.triangles.push_back({at(idx[k]), at(idx[k + 1]), at(idx[k + 2])});
            for (u32 k = 0; k < mb->getVertexCount(); ++k) {
                vector3df n = v[k].Normal;
                // Normals are directions, so they take the matrix without its translation. The
                // node's scale still changes their length, hence the normalising before the tests
                // compare Y with 0.99.
                world_.rotateVect(n);
                p.normals.push_back(n.normalize());
            }
        }
        return p;
    }

    // Points on every triangle but the goals' (frame and net, which stand on
    // the floor by design), sampled on a grid over each triangle.
    std::vector<vector3df> pointsOutsideTheGoals() const {
        std::vector<vector3df> points;
        scene::IMesh* m = mesh_->getMesh(0);
        for (u32 i = 0; i < m->getMeshBufferCount(); ++i) {
            scene::IMeshBuffer* mb = m->getMeshBuffer(i);
            video::ITexture* tex = mb->getMaterial().getTexture(0);
            // A buffer without a picture gets an empty name, matches neither goal picture and is
            // therefore sampled like the rest.
            const std::string file = tex ? tex->getName().getPath().c_str() : "";
            if (endsWith(file, std::string("/") + forge::grounds::kGoalFrameTexture) || endsWith(file, "/net.png"))
                continue;
            const video::S3DVertex* v = static_cast<const video::S3DVertex*>(mb->getVertices());
            const u16* idx = mb->getIndices();
            for (u32 k = 0; k + 2 < mb->getIndexCount(); k += 3) {
                vector3df a = v[idx[k]].Pos, b = v[idx[k + 1]].Pos, c = v[idx[k + 2]].Pos;
                world_.transformVect(a);
                world_.transformVect(b);
                world_.transformVect(c);
                // Eight steps along two edges give 9 + 8 + ... + 1 = 45 points, corners included;
                // p + q <= n keeps them inside the triangle. Corners alone would miss a large
                // triangle that crosses the floor with all its corners outside it.
                const int n = 8;
                for (int p = 0; p <= n; ++p)
                    for (int q = 0; p + q <= n; ++q)
                        points.push_back(a + (b - a) * (f32(p) / n) + (c - a) * (f32(q) / n));
            }
        }
        return points;
    }

    IrrlichtDevice* device_ = nullptr;
    // Borrowed from the scene manager's mesh cache: it is valid until the device is dropped and
    // must not be dropped here.
    scene::IAnimatedMesh* mesh_ = nullptr;
    core::matrix4 world_;
};

TEST_P(GroundModel, LoadsWithEveryPictureAndStaysLight) {
    scene::IMesh* m = mesh_->getMesh(0);
    u32 triangles = 0;
    for (u32 i = 0; i < m->getMeshBufferCount(); ++i) {
        scene::IMeshBuffer* mb = m->getMeshBuffer(i);
        triangles += mb->getIndexCount() / 3;
        // A buffer with no triangles draws nothing, so it may lack a picture.
        if (mb->getIndexCount() > 0) {
            EXPECT_NE(mb->getMaterial().getTexture(0), nullptr) << "buffer " << i;
        }
    }
    EXPECT_GT(triangles, 500u);
    EXPECT_LT(triangles, 30000u) << "too heavy for software rendering";
}

TEST_P(GroundModel, SurfaceIsFlatAtGroundLevelAndCoversThePitch) {
    const grallow::PitchLines& l = groundOf(GetParam()).lines;
    const Part surface = part(forge::grounds::kSurfaceTexture);
    ASSERT_FALSE(surface.triangles.empty());
    for (const vector3df& v : surface.vertices())
        ASSERT_NEAR(v.Y, 0.0f, 0.5f);
    // Facing up, so the lit grounds catch their lights.
    for (const vector3df& n : surface.normals)
        ASSERT_GT(n.Y, 0.99f);
    // Samples 11 by 11 points, both ends included. The 80 is the 40-unit margin counted twice: for
    // lines at -100 and 100, x runs from -140 to 140 in steps of 28.
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            // From 40 units outside the lines on every side.
            const float x = l.downLine - 40 + (l.upLine - l.downLine + 80) * i / 10.0f;
            const float z = l.rightLine - 40 + (l.leftLine - l.rightLine + 80) * j / 10.0f;
            EXPECT_TRUE(surface.covers(x, z)) << x << ", " << z;
        }
}

TEST_P(GroundModel, LinesArePaintedOnTheCatalogueValues) {
    const grallow::Ground& g = groundOf(GetParam());
    const grallow::PitchLines& l = g.lines;
    const forge::grounds::MarkingSizes s = forge::grounds::markingSizes(g);
    const Part lines = part(forge::grounds::kLinesTexture);
    ASSERT_FALSE(lines.triangles.empty());
    for (const vector3df& v : lines.vertices())
        ASSERT_TRUE(v.Y > 0 && v.Y < 4) << "paint lies just above the surface";

    // Each straight line: painted on its value, bare just beyond its width.
    const float beside = s.lineWidth / 2 + 4;
    struct Along {
        bool alongZ;   // the line runs along Z (a touch line)
        float at;      // its X (along Z) or Z (along X)
        float from, to;
    };
    const float margin = s.cornerArc + 20; // keep clear of the corner arcs
    // The halfway line is split in two because its bare-surface probes would hit the centre
    // circle's paint where the two meet.
    const Along straight[] = {
        {true, float(l.upLine), l.rightLine + margin, l.leftLine - margin},
        {true, float(l.downLine), l.rightLine + margin, l.leftLine - margin},
        {false, float(l.leftLine), l.downLine + margin, l.upLine - margin},
        {false, float(l.rightLine), l.downLine + margin, l.upLine - margin},
        {false, 0.0f, l.downLine + margin, -s.centreCircle - beside},
        {false, 0.0f, s.centreCircle + beside, l.upLine - margin},
    };
    for (const Along& a : straight)
        for (int i = 0; i <= 12; ++i) {
            const float t = a.from + (a.to - a.from) * i / 12.0f;
            const float x = a.alongZ ? a.at : t, z = a.alongZ ? t : a.at;
            EXPECT_TRUE(lines.covers(x, z)) << "line at " << x << ", " << z;
            // Bare surface just beyond the paint: outside the boundary lines,
            // on both sides of the halfway line.
            for (float side : {-1.0f, 1.0f}) {
                // Keeps the outward side only, which relies on the pitch being centred on the
                // origin. For a line at 300 the side -1 is skipped, for one at -300 the side 1;
                // the halfway line, at 0, is probed on both.
                if (a.at != 0 && side * a.at < 0)
                    continue; // towards the pitch, where the boxes meet the line
                const float bx = x + (a.alongZ ? side * beside : 0);
                const float bz = z + (a.alongZ ? 0 : side * beside);
                EXPECT_FALSE(lines.covers(bx, bz)) << "paint at " << bx << ", " << bz;
            }
        }

    // The centre circle round the spot.
    for (int i = 0; i < 16; ++i) {
        // The half step puts the samples at 11.25, 33.75 degrees and so on. Without it some would
        // fall at 90 and 270 degrees, where the halfway line crosses the circle and the bare
        // probes would find its paint.
        const float a = 6.2831853f * (i + 0.5f) / 16;
        const float sx = std::sin(a), cz = std::cos(a);
        EXPECT_TRUE(lines.covers(s.centreCircle * sx, s.centreCircle * cz));
        EXPECT_FALSE(lines.covers((s.centreCircle + beside) * sx, (s.centreCircle + beside) * cz));
        EXPECT_FALSE(lines.covers((s.centreCircle - beside) * sx, (s.centreCircle - beside) * cz));
    }

    // Penalty boxes, centred on each goal's own mouth.
    struct End {
        // Here inward is the Z direction from the end line towards the pitch, and centre is the X
        // of the goal's middle.
        float line, inward, centre;
    };
    const End ends[] = {
        {float(l.leftLine), -1, forge::grounds::goalCentre(l.leftGoalUpLine, l.leftGoalDownLine)},
        {float(l.rightLine), 1, forge::grounds::goalCentre(l.rightGoalUpLine, l.rightGoalDownLine)},
    };
    for (const End& e : ends) {
        const float front = e.line + e.inward * s.penaltyDepth;
        EXPECT_TRUE(lines.covers(e.centre + s.penaltyHalfWidth * 0.5f, front));
        EXPECT_TRUE(lines.covers(e.centre - s.penaltyHalfWidth * 0.5f, front));
        // Subtracting steps back from the front line towards the goal, into the box: with the
        // front at 400, inward -1 and beside 9, the probe is at 409.
        EXPECT_FALSE(lines.covers(e.centre + s.penaltyHalfWidth * 0.5f, front - e.inward * beside));
        EXPECT_TRUE(lines.covers(e.centre + s.penaltyHalfWidth, e.line + e.inward * s.penaltyDepth * 0.6f));
        EXPECT_TRUE(lines.covers(e.centre - s.penaltyHalfWidth, e.line + e.inward * s.penaltyDepth * 0.6f));
    }
}

TEST_P(GroundModel, GoalPostsStandOnTheEndLinesAtTheCataloguePosts) {
    const grallow::PitchLines& l = groundOf(GetParam()).lines;
    const std::vector<vector3df> frame = part(forge::grounds::kGoalFrameTexture).vertices();
    ASSERT_FALSE(frame.empty());
    struct Post {
        float x, line;
    };
    const Post posts[] = {{float(l.leftGoalUpLine), float(l.leftLine)},
                          {float(l.leftGoalDownLine), float(l.leftLine)},
                          {float(l.rightGoalUpLine), float(l.rightLine)},
                          {float(l.rightGoalDownLine), float(l.rightLine)}};
    for (const Post& p : posts) {
        float low = 1e9f, high = -1e9f;
        vector3df sum;
        int count = 0;
        for (const vector3df& v : frame)
            if (std::hypot(v.X - p.x, v.Z - p.line) < 8) {
                low = std::min(low, v.Y);
                high = std::max(high, v.Y);
                sum += v;
                ++count;
            }
        // Also guards the divisions by count below.
        ASSERT_GT(count, 0) << "no post at " << p.x << ", " << p.line;
        EXPECT_NEAR(low, 0.0f, 1.0f);
        EXPECT_GT(high, 85.0f);
        EXPECT_LT(high, 125.0f);
        // The post's centre (its vertices ring it) is on the catalogue point.
        EXPECT_NEAR(sum.X / count, p.x, 3.0f);
        EXPECT_NEAR(sum.Z / count, p.line, 3.0f);
    }
    // Nets reach about 100 units behind each line and never onto the pitch.
    for (float line : {float(l.leftLine), float(l.rightLine)}) {
        // Signs distances so that behind the goal is positive at both ends: for a line at -500, a
        // vertex at -600 gives 100. The -8 allowed below leaves room for the thickness of the
        // posts.
        const float out = line > 0 ? 1.0f : -1.0f;
        float deepest = 0;
        for (const vector3df& v : frame)
            if (std::fabs(v.Z - line) < 150) {
                EXPECT_GT((v.Z - line) * out, -8.0f);
                deepest = std::max(deepest, (v.Z - line) * out);
            }
        EXPECT_NEAR(deepest, 100.0f, 6.0f);
    }
}

// Players are kept on the catalogue's floor: nothing of the ground but its
// kerbs and goals may stand on it up to well above a player's height.
TEST_P(GroundModel, FloorIsClearUpToAPlayersHeight) {
    const grallow::Ground& g = groundOf(GetParam());
    const grallow::PitchLines& l = g.lines;
    const float up = float(l.upLine + g.floor.beyondSideLines), down = float(l.downLine - g.floor.beyondSideLines);
    const float left = float(l.leftLine + g.floor.beyondEndLines), right = float(l.rightLine - g.floor.beyondEndLines);
    int blocked = 0;
    // The increment comes last, so it runs only for points inside the floor area and height band.
    // Each such point is counted, but just the first four are reported, which keeps a badly placed
    // wall from flooding the log.
    for (const vector3df& p : pointsOutsideTheGoals())
        if (p.Y > 12 && p.Y < 150 && p.X >= down && p.X <= up && p.Z >= right && p.Z <= left && ++blocked < 5)
            ADD_FAILURE() << "something stands on the floor at " << p.X << ", " << p.Y << ", " << p.Z;
    EXPECT_EQ(blocked, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GroundModel, ::testing::ValuesIn(catalogueIds()),
                         [](const auto& info) { return "ground" + std::to_string(info.param); });

// ---- generation ----

// Every file under a and b, compared byte for byte.
void expectSameTree(const fs::path& a, const fs::path& b) {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path rel = fs::relative(entry.path(), a);
        // A fatal failure returns from this helper only; the calling test carries on.
        ASSERT_TRUE(fs::exists(b / rel)) << rel;
        EXPECT_EQ(bytesOf(entry.path()), bytesOf(b / rel)) << rel;
        ++files;
    }
    // Two empty trees would otherwise count as equal.
    EXPECT_GT(files, 0u);
}

class ForgeOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. The folder is only named and cleared here, so a test that writes straight into
        // it must create it first.
        root_ = fs::temp_directory_path() / ("grallow_forge_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(ForgeOutput, GroundsAreTheSameOnEveryRun) {
    ASSERT_TRUE(forge::forgeGrounds((root_ / "a").string()));
    ASSERT_TRUE(forge::forgeGrounds((root_ / "b").string()));
    for (const grallow::Ground& g : grallow::groundCatalogue)
        EXPECT_TRUE(fs::exists(root_ / "a" / g.model)) << g.model;
    expectSameTree(root_ / "a", root_ / "b");
}

// A model over the 3DS limit of 65535 points per object loads whole.
TEST_F(ForgeOutput, LargeObjectsAreSplitAndLoadWhole) {
    forge::Model3ds model;
    model.materials = {{"a", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, ""},
                       {"b", {255, 0, 0}, {255, 0, 0}, {0, 0, 0}, ""}};
    forge::Object3ds big{"big", {}, {}};
    const int count = 24000; // 72000 unshared points
    for (int i = 0; i < count; ++i) {
        // Lays the triangles out in 120 rows of 200, spaced 3 apart so that none touch: number 201
        // starts at x 3, z 3.
        const float x = float(i % 200) * 3, z = float(i / 200) * 3;
        // Taken before the three points are added, so it is the index of the first. It needs 32
        // bits, as the last triangle starts at 71997.
        const std::uint32_t k = std::uint32_t(big.vertices.size());
        big.vertices.push_back({{x, 0, z}, 0, 0});
        big.vertices.push_back({{x, 0, z + 2}, 0, 1});
        big.vertices.push_back({{x + 2, 0, z}, 1, 0});
        // Alternating materials spreads both over the whole object, so any split part of more than
        // one triangle in a row has to keep both assignments.
        big.faces.push_back({k, k + 1, k + 2, std::uint16_t(i % 2), 0});
    }
    model.objects.push_back(big);
    fs::create_directories(root_);
    const std::string file = (root_ / "big.3ds").string();
    ASSERT_TRUE(forge::write3ds(model, file));

    IrrlichtDevice* device = createDevice(video::EDT_NULL);
    ASSERT_NE(device, nullptr);
    scene::IAnimatedMesh* mesh = device->getSceneManager()->getMesh(file.c_str());
    ASSERT_NE(mesh, nullptr);
    u32 triangles = 0;
    for (u32 i = 0; i < mesh->getMesh(0)->getMeshBufferCount(); ++i)
        triangles += mesh->getMesh(0)->getMeshBuffer(i)->getIndexCount() / 3;
    EXPECT_EQ(triangles, u32(count));
    const core::aabbox3df box = mesh->getMesh(0)->getBoundingBox();
    // The triangle count would not show points that were moved. The last column ends at 199 * 3 +
    // 2 = 599 and the last row at 119 * 3 + 2 = 359, so the box confirms the far edges survived.
    EXPECT_NEAR(box.MaxEdge.X, 199 * 3 + 2, 0.01);
    EXPECT_NEAR(box.MaxEdge.Z, (count / 200 - 1) * 3 + 2, 0.01);
    device->drop();
}

} // namespace
