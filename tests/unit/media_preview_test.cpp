// Every ground drawn as the match draws it: Mesa's OpenGL in a private Xvfb,
// the ground placed and lit as the game does, seen from the broadcast camera
// looking at the centre spot and at both ends of its swing.  The pictures go
// to preview/ beside the test for a person to look at; the test checks that
// the pitch shows in its own colour, is not hidden by the stadium, carries
// white lines where the lines are, and that the ball and the players show
// where they stand.
#include "grounds/GroundParts.h"
#include "grounds/PitchMarkings.h"
#include "pitch/GroundCatalogue.h"

#include <gtest/gtest.h>

#include "CatalogueCases.h"
#include "XvfbServer.h"
#include "TestSupport.h"
#include <irrlicht.h>

#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace irr;
using core::vector3df;
namespace fs = std::filesystem;

namespace {

using test::kMedia;
using test::catalogueIds;
using test::groundOf;

constexpr u32 kWidth = 1280, kHeight = 768;

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

// One rendered frame.
struct Frame {
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * kWidth + x]; }
    static bool inside(core::position2di p, int margin = 3) {
        return p.X >= margin && p.Y >= margin && p.X < int(kWidth) - margin &&
               p.Y < int(kHeight) - margin;
    }
};

bool differs(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

// Colour proportions, independent of how brightly a pixel is lit.
bool sameHue(Rgb a, Rgb b, double tolerance) {
    const double sa = std::max(1, a.sum()), sb = std::max(1, b.sum());
    return std::fabs(a.r / sa - b.r / sb) < tolerance && std::fabs(a.g / sa - b.g / sb) < tolerance &&
           std::fabs(a.b / sa - b.b / sb) < tolerance;
}

class GroundPreview : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        if (!xserver_.running())
            GTEST_SKIP() << "no X server (Xvfb) to open a window in";
        // The game's window gets a 24-bit depth buffer; the render target
        // gets as many bits as are asked for here (16 by default, too few to
        // keep a ball on the far half of the pitch above the grass).
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_OPENGL;
        params.WindowSize = core::dimension2du(kWidth, kHeight);
        params.Bits = 32;
        params.ZBufferBits = 24;
        params.Stencilbuffer = true;
        device_ = createDeviceEx(params);
        ASSERT_NE(device_, nullptr);
        driver_ = device_->getVideoDriver();
        smgr_ = device_->getSceneManager();
        buildScene();
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }

    // The ground, its lights, camera and sky as the game sets them up, plus
    // a copy of the pitch alone (surface and lines) for comparison.
    void buildScene() {
        const grallow::Ground& g = groundOf(GetParam());
        scene::IAnimatedMesh* mesh = smgr_->getMesh((kMedia / g.model).c_str());
        ASSERT_NE(mesh, nullptr);
        ground_ = smgr_->addAnimatedMeshSceneNode(mesh);
        ground_->setMaterialFlag(video::EMF_LIGHTING, g.lightning);
        ground_->setPosition(g.translate);
        ground_->setRotation(g.rotate);
        ground_->setScale(g.scale);

        scene::SMesh* pitchOnly = new scene::SMesh;
        scene::IMesh* m = mesh->getMesh(0);
        for (u32 i = 0; i < m->getMeshBufferCount(); ++i) {
            video::ITexture* t = m->getMeshBuffer(i)->getMaterial().getTexture(0);
            const std::string name = t ? t->getName().getPath().c_str() : "";
            for (const char* part : {forge::grounds::kSurfaceTexture, forge::grounds::kLinesTexture})
                if (name.size() > std::strlen(part) && name.ends_with(std::string("/") + part))
                    pitchOnly->addMeshBuffer(m->getMeshBuffer(i));
        }
        pitchOnly->recalculateBoundingBox();
        pitch_ = smgr_->addMeshSceneNode(pitchOnly);
        pitchOnly->drop();
        pitch_->setMaterialFlag(video::EMF_LIGHTING, g.lightning);
        pitch_->setPosition(g.translate);
        pitch_->setRotation(g.rotate);
        pitch_->setScale(g.scale);

        const grallow::PitchLines& l = g.lines;
        const float up = float(l.upLine), down = float(l.downLine);
        for (vector3df at : {vector3df(up, 3000, float(l.rightLine)), vector3df(up, 3000, float(l.leftLine)),
                             vector3df(down, 3000, float(l.leftLine)), vector3df(down, 3000, float(l.rightLine)),
                             vector3df(0, 5000, 0)})
            smgr_->addLightSceneNode(nullptr, at, video::SColorf(1, 1, 1, 1), 5000);

        const bool street = g.id == 7;
        camera_ = smgr_->addCameraSceneNode(
            nullptr, street ? vector3df(down * 1.2f, 800, 0) : vector3df(down * 1.4f, 1200, 0));
        camera_->setFarValue(8000);
        if (fs::exists(kMedia / "skydome.jpg")) {
            driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
            smgr_->addSkyDomeSceneNode(driver_->getTexture((kMedia / "skydome.jpg").c_str()), 16, 8,
                                       0.95f, 2.0f, 1000);
            driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, true);
        }
        target_ = driver_->addRenderTargetTexture(core::dimension2du(kWidth, kHeight), "preview",
                                                  video::ECF_A8R8G8B8);
        ASSERT_NE(target_, nullptr);
    }

    // Draws the scene into the render target and reads it back (a
    // screenshot of a double-buffered window can come back black).
    Frame render(const char* saveAs = nullptr) {
        driver_->beginScene(true, true, video::SColor(255, 0, 0, 0));
        driver_->setRenderTarget(target_, true, true, video::SColor(255, 0, 0, 0));
        smgr_->drawAll();
        driver_->setRenderTarget(nullptr, true, true, video::SColor(255, 0, 0, 0));
        driver_->endScene();
        Frame f;
        void* data = target_->lock(video::ETLM_READ_ONLY);
        video::IImage* image =
            driver_->createImageFromData(target_->getColorFormat(), target_->getSize(), data, false);
        target_->unlock();
        f.pixels.reserve(kWidth * kHeight);
        for (u32 y = 0; y < kHeight; ++y)
            for (u32 x = 0; x < kWidth; ++x) {
                const video::SColor c = image->getPixel(x, y);
                f.pixels.push_back({int(c.getRed()), int(c.getGreen()), int(c.getBlue())});
            }
        if (saveAs) {
            fs::create_directories("preview");
            driver_->writeImageToFile(image, saveAs);
        }
        image->drop();
        return f;
    }

    core::position2di project(vector3df p) {
        return smgr_->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, camera_);
    }

    // The average colour of the playing surface's picture.
    Rgb surfaceColour() {
        video::IImage* img = driver_->createImageFromFile(
            (kMedia / fs::path(groundOf(GetParam()).model).parent_path() / forge::grounds::kSurfaceTexture).c_str());
        Rgb sum{0, 0, 0};
        if (!img)
            return sum;
        const core::dimension2du size = img->getDimension();
        long r = 0, g = 0, b = 0;
        for (u32 y = 0; y < size.Height; ++y)
            for (u32 x = 0; x < size.Width; ++x) {
                const video::SColor c = img->getPixel(x, y);
                r += c.getRed();
                g += c.getGreen();
                b += c.getBlue();
            }
        img->drop();
        const long n = long(size.Width) * size.Height;
        return {int(r / n), int(g / n), int(b / n)};
    }

    test::XvfbServer xserver_;
    IrrlichtDevice* device_ = nullptr;
    video::IVideoDriver* driver_ = nullptr;
    scene::ISceneManager* smgr_ = nullptr;
    scene::IAnimatedMeshSceneNode* ground_ = nullptr;
    scene::IMeshSceneNode* pitch_ = nullptr;
    scene::ICameraSceneNode* camera_ = nullptr;
    video::ITexture* target_ = nullptr;
};

TEST_P(GroundPreview, BroadcastViewShowsPitchLinesBallAndPlayers) {
    const grallow::Ground& g = groundOf(GetParam());
    const grallow::PitchLines& l = g.lines;
    const forge::grounds::MarkingSizes sizes = forge::grounds::markingSizes(g);
    const std::string name = fs::path(g.model).stem().string();
    const Rgb surface = surfaceColour();
    ASSERT_GT(surface.sum(), 0);

    // The ball and a few players on open ground, hidden until their turn.
    const vector3df ballAt(l.upLine * 0.3f, 0, l.leftLine * 0.3f);
    scene::IAnimatedMesh* ballMesh = smgr_->getMesh((kMedia / "balls/orvenda.3ds").c_str());
    ASSERT_NE(ballMesh, nullptr);
    scene::IAnimatedMeshSceneNode* ball = smgr_->addAnimatedMeshSceneNode(ballMesh);
    ball->setMaterialFlag(video::EMF_LIGHTING, false);
    ball->setPosition(ballAt);
    const std::vector<vector3df> playerSpots = {
        {l.downLine * 0.3f, 0, l.rightLine * 0.3f},
        {l.upLine * 0.6f, 0, l.rightLine * 0.45f},
        {l.downLine * 0.6f, 0, l.leftLine * 0.45f}};
    std::vector<scene::IAnimatedMeshSceneNode*> players;
    if (scene::IAnimatedMesh* body = smgr_->getMesh((kMedia / "trovik.b3d").c_str())) {
        for (const vector3df& at : playerSpots) {
            scene::IAnimatedMeshSceneNode* p = smgr_->addAnimatedMeshSceneNode(body);
            p->setMaterialFlag(video::EMF_LIGHTING, false);
            p->setFrameLoop(0, 13);
            p->setAnimationSpeed(0);
            p->setScale({10, 10, 10});
            p->setPosition(at);
            players.push_back(p);
        }
    }
    auto showExtras = [&](bool showBall, bool showPlayers) {
        ball->setVisible(showBall);
        for (auto* p : players)
            p->setVisible(showPlayers);
    };

    // Open grass (or asphalt) well clear of every marking.
    std::vector<vector3df> open;
    for (float fx : {0.3f, 0.6f})
        for (float fz : {-0.45f, -0.3f, 0.3f, 0.45f}) {
            open.push_back({l.upLine * fx, 0, l.leftLine * fz});
            open.push_back({l.downLine * fx, 0, l.leftLine * fz});
        }
    // Points on lines that run across the view, so they are several pixels
    // wide on screen.
    const float lw = sizes.lineWidth;
    std::vector<vector3df> painted = {{l.upLine * 0.5f, 0, 0},
                                      {l.downLine * 0.5f, 0, 0},
                                      {0, 0, sizes.centreCircle},
                                      {0, 0, -sizes.centreCircle}};
    for (float line : {float(l.leftLine), float(l.rightLine)}) {
        const float inward = line > 0 ? -1.0f : 1.0f;
        const float centre = forge::grounds::goalCentre(line > 0 ? l.leftGoalUpLine : l.rightGoalUpLine,
                                                        line > 0 ? l.leftGoalDownLine : l.rightGoalDownLine);
        painted.push_back({centre + sizes.penaltyHalfWidth * 0.5f, 0, line + inward * sizes.penaltyDepth});
        painted.push_back({centre - sizes.penaltyHalfWidth * 0.5f, 0, line + inward * sizes.penaltyDepth});
    }

    struct View {
        const char* name;
        float lookZ;
    };
    // The broadcast camera turns along the pitch as far as half of each end line.
    const View views[] = {{"centre", 0}, {"left", l.leftLine * 0.5f}, {"right", l.rightLine * 0.5f}};
    int openSeen = 0, paintSeen = 0;
    for (const View& v : views) {
        camera_->setTarget({0, 0, v.lookZ});
        showExtras(true, true);
        ground_->setVisible(true);
        pitch_->setVisible(false);
        const std::string file = "preview/" + name + "_" + v.name + ".png";
        render(file.c_str());
        EXPECT_TRUE(fs::exists(file));

        showExtras(false, false);
        const Frame full = render();
        ground_->setVisible(false);
        pitch_->setVisible(true);
        const Frame bare = render();
        ground_->setVisible(true);
        pitch_->setVisible(false);

        // Nothing of the stadium stands between the camera and the pitch,
        // and the pitch shows in its own colour, lit, not dark.
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 8; ++j) {
                const float x = l.downLine + 40 + (l.upLine - l.downLine - 80) * j / 8.0f;
                const float z = l.rightLine + 60 + (l.leftLine - l.rightLine - 120) * i / 12.0f;
                const core::position2di s = project({x, 0, z});
                if (!Frame::inside(s))
                    continue;
                EXPECT_FALSE(differs(full.at(s.X, s.Y), bare.at(s.X, s.Y)))
                    << v.name << ": pitch hidden at " << x << ", " << z;
            }
        for (const vector3df& p : open) {
            const core::position2di s = project(p);
            if (!Frame::inside(s))
                continue;
            ++openSeen;
            const Rgb c = full.at(s.X, s.Y);
            EXPECT_TRUE(sameHue(c, surface, 0.05)) << v.name << " at " << p.X << ", " << p.Z;
            EXPECT_GT(c.sum(), surface.sum() * 0.6) << v.name << ": surface too dark at " << p.X << ", " << p.Z;
        }
        for (const vector3df& p : painted) {
            const core::position2di s = project(p);
            if (!Frame::inside(s))
                continue;
            ++paintSeen;
            int whitest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Rgb c = full.at(s.X + dx, s.Y + dy);
                    whitest = std::max(whitest, std::min({c.r, c.g, c.b}));
                }
            EXPECT_GT(whitest, 180) << v.name << ": no white line at " << p.X << ", " << p.Z;
            // A line, not a white patch: the surface beside it is not white.
            const core::position2di off = project(p + vector3df(lw * 3, 0, lw * 3));
            if (Frame::inside(off)) {
                const Rgb c = full.at(off.X, off.Y);
                EXPECT_LT(std::min({c.r, c.g, c.b}), 170) << v.name << " beside " << p.X << ", " << p.Z;
            }
        }

        // The ball shows where it lies and nowhere else.
        showExtras(true, false);
        const Frame withBall = render();
        const core::position2di b = project(ballAt + vector3df(0, 5, 0));
        if (Frame::inside(b, 12)) {
            int near = 0, far = 0;
            for (int y = 0; y < int(kHeight); ++y)
                for (int x = 0; x < int(kWidth); ++x)
                    if (differs(withBall.at(x, y), full.at(x, y)))
                        (std::abs(x - b.X) <= 6 && std::abs(y - b.Y) <= 6 ? near : far)++;
            EXPECT_GT(near, 0) << v.name << ": ball not drawn";
            EXPECT_EQ(far, 0) << v.name << ": ball drawn elsewhere";
        }

        // Each player shows between his feet and his head.
        if (players.empty())
            continue;
        showExtras(false, true);
        const Frame withPlayers = render();
        for (const vector3df& at : playerSpots) {
            const core::position2di feet = project(at), head = project(at + vector3df(0, 180, 0));
            if (!Frame::inside(feet, 20) || !Frame::inside(head, 20))
                continue;
            int changed = 0;
            for (int y = head.Y - 4; y <= feet.Y + 4; ++y)
                for (int x = std::min(feet.X, head.X) - 12; x <= std::max(feet.X, head.X) + 12; ++x)
                    changed += differs(withPlayers.at(x, y), full.at(x, y));
            EXPECT_GT(changed, 4) << v.name << ": no player drawn at " << at.X << ", " << at.Z;
        }
    }
    EXPECT_GT(openSeen, 8);
    EXPECT_GT(paintSeen, 4);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GroundPreview, ::testing::ValuesIn(catalogueIds()),
                         [](const auto& info) { return "ground" + std::to_string(info.param); });

} // namespace
