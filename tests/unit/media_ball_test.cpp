// The match ball as the game loads it: ten units across, resting on the
// ground at its node's origin, wrapped in black and white panels.
#include "Forge.h"
#include "ball/BallPattern.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <irrlicht.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace irr;
namespace fs = std::filesystem;

namespace {

using test::bytesOf;

class Ball : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        mesh_ = device_->getSceneManager()->getMesh("../../media/balls/orvenda.3ds");
        ASSERT_NE(mesh_, nullptr);
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }
    IrrlichtDevice* device_ = nullptr;
    scene::IAnimatedMesh* mesh_ = nullptr;
};

TEST_F(Ball, RestsOnTheGroundTenUnitsAcross) {
    const core::aabbox3df box = mesh_->getMesh(0)->getBoundingBox();
    EXPECT_NEAR(box.MinEdge.Y, 0.0f, 0.01f);
    for (float extent : {box.getExtent().X, box.getExtent().Y, box.getExtent().Z})
        EXPECT_NEAR(extent, 10.0f, 0.3f);
    EXPECT_NEAR(box.getCenter().X, 0.0f, 0.05f);
    EXPECT_NEAR(box.getCenter().Z, 0.0f, 0.05f);
}

TEST_F(Ball, FacesPointOutwardsAndCarryThePanelPicture) {
    const core::vector3df centre(0, 5, 0);
    scene::IMesh* m = mesh_->getMesh(0);
    ASSERT_EQ(m->getMeshBufferCount(), 1u);
    scene::IMeshBuffer* mb = m->getMeshBuffer(0);
    ASSERT_NE(mb->getMaterial().getTexture(0), nullptr);
    const video::S3DVertex* v = static_cast<const video::S3DVertex*>(mb->getVertices());
    for (u32 i = 0; i < mb->getVertexCount(); ++i) {
        EXPECT_NEAR(v[i].Pos.getDistanceFrom(centre), 5.0f, 0.01f);
        // The engine derives normals from the winding: outwards means the
        // front faces are the ones the camera sees.
        EXPECT_GT(v[i].Normal.dotProduct(v[i].Pos - centre), 0.0f);
    }
}

// Twelve pentagons among twenty hexagons cover about 28% of the sphere.
TEST(BallPattern, PentagonsCoverTheirShareOfTheSphere) {
    const forge::Image img = forge::ballPattern(256, 128);
    double dark = 0, light = 0;
    for (int y = 0; y < img.height(); ++y) {
        const double area = std::sin(3.14159265 * (y + 0.5) / img.height()); // solid angle per row
        for (int x = 0; x < img.width(); ++x) {
            const int level = img.at(x, y).r;
            if (level < 60)
                dark += area;
            else if (level > 200)
                light += area;
        }
    }
    EXPECT_NEAR(dark / (dark + light), 0.283, 0.03);
}

TEST(BallForge, WritesTheSameBytesOnEveryRun) {
    const fs::path root = fs::temp_directory_path() / ("grallow_ball_" + std::to_string(::getpid()));
    fs::remove_all(root);
    ASSERT_TRUE(forge::forgeBall((root / "a").string()));
    ASSERT_TRUE(forge::forgeBall((root / "b").string()));
    for (const char* file : {"balls/orvenda.3ds", "balls/orvenda.png"}) {
        ASSERT_TRUE(fs::exists(root / "a" / file)) << file;
        EXPECT_EQ(bytesOf(root / "a" / file), bytesOf(root / "b" / file)) << file;
    }
    fs::remove_all(root);
}

} // namespace
