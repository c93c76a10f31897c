// The footballer model and its two kits, as the engine loads and plays them.
#include "Forge.h"
#include "player/PlayerAtlas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace irr;
namespace fs = std::filesystem;

namespace {

using test::bytesOf;

// Loads the forged player model and its two kit pictures through Irrlicht and checks them the way
// a game would use them. The PlayerModel fixture opens a device with the null driver and fetches
// the mesh; tests then either pose it directly through posedVertices and measure the vertices, or
// attach it to a scene node and step a stopped clock with drawAt. Two parameterised fixtures
// derived from it repeat tests for each animation loop and each kit. The kit rendering test opens
// a second device of its own, because the null driver draws nothing. The last test needs no engine
// and compares two runs of the forge byte by byte. Media paths are relative, so the working
// directory matters.
constexpr const char* kModel = "../../media/trovik.b3d";
constexpr const char* kBlueFile = "tskinbl.jpg";
constexpr const char* kRedPath = "../../media/tskinrd.jpg";

// An inclusive range of animation frames: both first and last are poses that get shown.
struct Loop {
    int first, last;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Loop.
void PrintTo(const Loop& loop, std::ostream* out) { *out << "frames " << loop.first << "-" << loop.last; }
constexpr Loop kRunning{0, 13};
constexpr Loop kCheering{146, 158};

// Irrlicht poses a skinned mesh in place and getMesh hands back that same object, so the positions
// are copied out. Without the copy, asking for a second frame would overwrite the first one. The
// vertex order is the same for each frame, which lets largestMove compare index by index.
std::vector<core::vector3df> posedVertices(scene::IAnimatedMesh* mesh, int frame) {
    std::vector<core::vector3df> out;
    scene::IMesh* posed = mesh->getMesh(frame);
    for (u32 b = 0; b < posed->getMeshBufferCount(); ++b) {
        scene::IMeshBuffer* buffer = posed->getMeshBuffer(b);
        for (u32 i = 0; i < buffer->getVertexCount(); ++i)
            out.push_back(buffer->getPosition(i));
    }
    return out;
}

// Needs at least one vertex. The box starts at the first of them because a default aabbox3df
// already spans -1 to 1 on each axis and would distort the result.
core::aabbox3df boxOf(const std::vector<core::vector3df>& vertices) {
    core::aabbox3df box(vertices.front());
    for (const auto& v : vertices)
        box.addInternalPoint(v);
    return box;
}

// Pairs vertices by index, so b must hold at least as many as a. Empty input gives 0.
f32 largestMove(const std::vector<core::vector3df>& a, const std::vector<core::vector3df>& b) {
    f32 largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, a[i].getDistanceFrom(b[i]));
    return largest;
}

class PlayerModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The null driver needs no display, yet the scene manager still loads meshes and advances
        // animations.
        device = createDevice(video::EDT_NULL);
        ASSERT_NE(device, nullptr);
        smgr = device->getSceneManager();
        mesh = smgr->getMesh(kModel);
        ASSERT_NE(mesh, nullptr) << "run where ../../media holds the forged media";
        // With the clock stopped, time is only what drawAt sets, so frame numbers do not depend on
        // the speed of the machine.
        device->getTimer()->stop();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, so device may still be
        // null here.
        if (device)
            device->drop();
    }

    // Animates the scene to `ms` on the engine clock, as the game's frame loop does.
    void drawAt(u32 ms) {
        // The time must be set first: drawAll reads the clock once and advances the animated nodes
        // to it.
        device->getTimer()->setTime(ms);
        smgr->drawAll();
    }

    IrrlichtDevice* device = nullptr;
    // The scene manager and the mesh are borrowed from the device; dropping the device releases
    // them, so neither is dropped separately.
    scene::ISceneManager* smgr = nullptr;
    scene::IAnimatedMesh* mesh = nullptr;
};

TEST_F(PlayerModel, IsARealSkinnedMeshWithFramesForBothLoops) {
    EXPECT_EQ(mesh->getMeshType(), scene::EAMT_SKINNED);
    // setFrameLoop clamps the end to the frame count - 1.
    EXPECT_GE(s32(mesh->getFrameCount()) - 1, kCheering.last);

    // This cast is valid only for a mesh of type EAMT_SKINNED.
    auto* skinned = static_cast<scene::ISkinnedMesh*>(mesh);
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0);
    // With a single buffer, vertex_id alone identifies a vertex; with more, the sums below would
    // also have to be kept per buffer_id.
    ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
    // Adds up each vertex's strengths over all joints. A vertex held 0.7 by one joint and 0.3 by
    // another reaches 1; one that no joint holds stays at 0 and fails below.
    std::vector<f32> weightOf(buffer->getVertexCount(), 0.0f);
    int weightedBones = 0;
    const auto& joints = skinned->getAllJoints();   // engine arrays have no iterators
    for (u32 j = 0; j < joints.size(); ++j) {
        const auto& weights = joints[j]->Weights;
        // Joints without weights move no vertices themselves, so they are not counted.
        weightedBones += weights.size() > 0 ? 1 : 0;
        for (u32 w = 0; w < weights.size(); ++w)
            weightOf.at(weights[w].vertex_id) += weights[w].strength;
    }
    EXPECT_GE(weightedBones, 10);
    for (std::size_t v = 0; v < weightOf.size(); ++v)
        ASSERT_NEAR(weightOf[v], 1.0f, 1e-4f) << "vertex " << v;
    // Low-poly enough for 22 players on a software renderer.
    EXPECT_LE(buffer->getIndexCount() / 3, 900u);
    EXPECT_GE(buffer->getIndexCount() / 3, 200u);
}

TEST_F(PlayerModel, ShowsTheFrontOfEveryTriangleFromOutside) {
    // The engine draws a triangle whose (b - a) x (c - a) points at the
    // camera; the model's vertex normals point out of the body.
    scene::IMeshBuffer* buffer = mesh->getMesh(kRunning.first)->getMeshBuffer(0);
    // getIndices returns 16-bit values, so 32-bit indices would be misread by the loop below.
    ASSERT_EQ(buffer->getIndexType(), video::EIT_16BIT);
    const u16* index = buffer->getIndices();
    int inward = 0;
    // Each three indices form one triangle.
    for (u32 i = 0; i < buffer->getIndexCount(); i += 3) {
        const u32 a = index[i], b = index[i + 1], c = index[i + 2];
        const core::vector3df facing =
            (buffer->getPosition(b) - buffer->getPosition(a)).crossProduct(buffer->getPosition(c) - buffer->getPosition(a));
        // The sum of the three normals serves as well as their mean, since only the sign of the
        // dot product is used.
        const core::vector3df outward = buffer->getNormal(a) + buffer->getNormal(b) + buffer->getNormal(c);
        // Zero counts as a failure too, which also catches triangles without area, whose cross
        // product is zero.
        inward += facing.dotProduct(outward) <= 0 ? 1 : 0;
    }
    EXPECT_EQ(inward, 0);
}

class PlayerLoop : public PlayerModel, public ::testing::WithParamInterface<Loop> {};

TEST_P(PlayerLoop, PlaysToItsLastFrame) {
    const Loop loop = GetParam();
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    ASSERT_TRUE(node->setFrameLoop(loop.first, loop.last));
    // At 30 frames a second the 13-frame run takes about 433 ms and the 12-frame cheer 400 ms, so
    // one second holds two full rounds. A 10 ms step moves 0.3 frames, small enough for some
    // sample to land within the last half frame.
    node->setAnimationSpeed(30);
    // Looped, in 10 ms steps over two rounds: the frame sweeps the whole range.
    f32 lowest = 1e9f, highest = -1e9f;
    for (u32 t = 1000; t <= 2000; t += 10) {
        drawAt(t);
        lowest = std::min(lowest, node->getFrameNr());
        highest = std::max(highest, node->getFrameNr());
    }
    EXPECT_GE(lowest, f32(loop.first));
    EXPECT_GT(highest, f32(loop.last) - 0.5f);
    EXPECT_LE(highest, f32(loop.last));
    // Played once, it stops exactly on the last frame, not one before.
    node->setLoopMode(false);
    node->setCurrentFrame(f32(loop.first));
    // One second after the looped part is worth 30 frames, more than either loop holds, so this
    // draw already reaches the end. The next one, six seconds later, shows that the node stays
    // there.
    drawAt(3000);
    drawAt(9000);
    EXPECT_FLOAT_EQ(node->getFrameNr(), f32(loop.last));
}

TEST_P(PlayerLoop, MovesWithinAndEndsInItsFirstPose) {
    const Loop loop = GetParam();
    const auto first = posedVertices(mesh, loop.first);
    // Integer division: the run is sampled at 0 + 13 / 4 = 3, the cheer at 146 + 12 / 4 = 149.
    const auto quarter = posedVertices(mesh, loop.first + (loop.last - loop.first) / 4);
    const auto last = posedVertices(mesh, loop.last);
    EXPECT_GT(largestMove(first, quarter), 0.5f);
    // The last frame repeats the first pose, so the wrap from one to the other shows no jump.
    EXPECT_LT(largestMove(first, last), 1e-3f);
}

// Test names must be unique within the suite, and this tells the loops apart only by a first frame
// of 0; a third loop would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Frames, PlayerLoop, ::testing::Values(kRunning, kCheering),
                         [](const auto& info) { return info.param.first == 0 ? "Running" : "Cheering"; });

TEST_F(PlayerModel, RunsWithAFootOnTheGroundAndIsEightUnitsTall) {
    for (int frame = kRunning.first; frame <= kRunning.last; ++frame) {
        const core::aabbox3df box = boxOf(posedVertices(mesh, frame));
        // The lowest vertex must touch Y = 0 in each frame, so the runner neither floats nor
        // sinks.
        EXPECT_NEAR(box.MinEdge.Y, 0.0f, 0.02f) << "frame " << frame;
        EXPECT_GT(box.MaxEdge.Y, 7.3f) << "frame " << frame;
        EXPECT_LT(box.MaxEdge.Y, 8.5f) << "frame " << frame;
    }
}

TEST_F(PlayerModel, FacesPlusZ) {
    // Crouched on both feet between two hops: the boots point forward, so the
    // ground-level vertices reach much further to +Z than to -Z.
    const auto vertices = posedVertices(mesh, kCheering.first);
    f32 front = -1e9f, back = 1e9f;
    for (const auto& v : vertices)
        if (v.Y < 0.3f) {
            // If no vertex lies below the height limit, front keeps its huge negative start value
            // and the checks after the loop fail.
            front = std::max(front, v.Z);
            back = std::min(back, v.Z);
        }
    EXPECT_GT(front, 0.6f);
    // With back below zero, -back is the reach behind the origin: if back is -0.4, front has to
    // exceed 0.8.
    EXPECT_GT(front, -back + 0.4f);
}

TEST_F(PlayerModel, CheersWithArmsUpInTheAir) {
    const int topOfHop = kCheering.first + (kCheering.last - kCheering.first) / 4;
    const core::aabbox3df crouched = boxOf(posedVertices(mesh, kCheering.first));
    const core::aabbox3df flying = boxOf(posedVertices(mesh, topOfHop));
    EXPECT_NEAR(crouched.MinEdge.Y, 0.0f, 0.02f);
    EXPECT_GT(flying.MinEdge.Y, 0.5f);
    // Hands above the head: taller than standing.
    EXPECT_GT(flying.MaxEdge.Y - flying.MinEdge.Y, 8.8f);
}

TEST_F(PlayerModel, NamesTheBlueKitBesideIt) {
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    video::ITexture* kit = node->getMaterial(0).getTexture(0);
    ASSERT_NE(kit, nullptr);
    const std::string name = kit->getName().getPath().c_str();
    // The leading slash makes the whole file name match, so a longer name with the same ending
    // does not pass.
    EXPECT_TRUE(name.ends_with(std::string("/") + kBlueFile)) << name;
}

struct KitCase {
    const char* path;
    // Chooses which colour channel must dominate: blue when true, red when false.
    bool blue;
};
void PrintTo(const KitCase& kit, std::ostream* out) { *out << kit.path; }

class PlayerKit : public PlayerModel, public ::testing::WithParamInterface<KitCase> {};

// Mean colour of a 5 x 5 block at (u, v) of a part of the atlas.
video::SColor sampleAt(video::IImage* image, forge::player::Part part, double u, double v) {
    // u and v are fractions of the region, turned here into a pixel position. The centre must lie
    // at least two pixels inside the picture for the whole block to fit.
    const forge::player::Region& r = forge::player::kRegions[part];
    const int cx = int(r.x + u * r.w), cy = int(r.y + v * r.h);
    u32 red = 0, green = 0, blue = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            const video::SColor c = image->getPixel(u32(x), u32(y));
            red += c.getRed();
            green += c.getGreen();
            blue += c.getBlue();
        }
    // 25 is the number of pixels in the 5 x 5 block; the mean evens out small JPEG errors in
    // single pixels.
    return video::SColor(255, red / 25, green / 25, blue / 25);
}

TEST_P(PlayerKit, IsASmallTextureInClearTeamColours) {
    const KitCase kit = GetParam();
    video::IVideoDriver* driver = device->getVideoDriver();
    EXPECT_NE(driver->getTexture(kit.path), nullptr);
    // The picture is decoded separately because its pixels are to be read, which the null driver's
    // texture does not offer. An image from a create call belongs to the caller, hence the drop at
    // the end.
    video::IImage* image = driver->createImageFromFile(kit.path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimension(), core::dimension2du(forge::player::kTextureSize, forge::player::kTextureSize));
    // The shirt's front and the socks: one strong channel well above the rest.
    for (const auto& [part, u, v] : {std::tuple{forge::player::Shirt, 0.35, 0.6},
                                     std::tuple{forge::player::SockPart, 0.25, 0.6}}) {
        const video::SColor c = sampleAt(image, part, u, v);
        const int strong = kit.blue ? c.getBlue() : c.getRed();
        // The stronger of the two other channels is the rival. A blue shirt of (30, 40, 200) gives
        // strong 200 and weak 40, a lead of 160.
        const int weak = std::max<int>(c.getGreen(), kit.blue ? c.getRed() : c.getBlue());
        EXPECT_GT(strong, 150) << kit.path << " part " << part;
        EXPECT_GT(strong - weak, 80) << kit.path << " part " << part;
    }
    image->drop();
}

// The software renderer's console device writes terminal codes to standard
// output; they have no place in the test log.  GoogleTest reports failures
// there too, so keep the silence short.
class QuietStdout {
public:
    QuietStdout() {
        // Text already buffered belongs in the log, so it is written out before descriptor 1 is
        // redirected.
        std::fflush(stdout);
        saved_ = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        // Descriptor 1 now refers to /dev/null itself, so this extra descriptor is no longer
        // needed.
        close(null);
    }
    ~QuietStdout() {
        // Flushing before the restore sends text buffered during the silence to /dev/null;
        // afterwards it would appear in the log.
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

struct PreviewFigure {
    // Degrees about the Y axis. The model faces +Z and the camera stands on the -Z side, so 0
    // shows the back and 180 the front.
    f32 yaw;
    int frame;
};
// From the front, running from the side, from behind, cheering.
constexpr PreviewFigure kPreviewFigures[] = {{180, 0}, {90, 3}, {0, 9}, {150, 149}};
const video::SColor kPitchGreen(255, 40, 120, 40);

bool isBackground(video::SColor c) {
    // Repeats the channels of kPitchGreen, so the two must change together. The three differences
    // are added: (45, 125, 45) gives 15 and is background, (50, 130, 50) gives 30 and is not.
    return std::abs(int(c.getRed()) - 40) + std::abs(int(c.getGreen()) - 120) + std::abs(int(c.getBlue()) - 40) < 30;
}

// Renders the figures in software into a texture, keeps the picture in
// preview/ for a human to look at, and checks that each figure is drawn,
// and in its kit, where it stands.
TEST_P(PlayerKit, RendersWhereItStands) {
    const KitCase kit = GetParam();
    SIrrlichtCreationParameters params;
    params.DeviceType = EIDT_CONSOLE;
    params.DriverType = video::EDT_BURNINGSVIDEO;
    // The window can be tiny because the picture is drawn into a separate 400 x 200 texture.
    params.WindowSize = core::dimension2du(64, 64);
    IrrlichtDevice* render = nullptr;
    {
        QuietStdout quiet;
        render = createDeviceEx(params);
    }
    ASSERT_NE(render, nullptr);
    video::IVideoDriver* driver = render->getVideoDriver();
    scene::ISceneManager* scene = render->getSceneManager();
    scene::IAnimatedMesh* model = scene->getMesh(kModel);
    ASSERT_NE(model, nullptr);

    std::vector<scene::IAnimatedMeshSceneNode*> nodes;
    for (const PreviewFigure& figure : kPreviewFigures) {
        scene::IAnimatedMeshSceneNode* node = scene->addAnimatedMeshSceneNode(model);
        // The scene has no lights; unlit materials show the kit's own colours, which the pixel
        // checks rely on.
        node->setMaterialFlag(video::EMF_LIGHTING, false);
        if (!kit.blue)   // the game's way to dress team 2
            node->setMaterialTexture(0, driver->getTexture(kit.path));
        node->setScale(core::vector3df(10, 10, 10));
        // nodes.size() is read before the node is added, so the figures stand at x = -60, -20, 20
        // and 60.
        node->setPosition(core::vector3df(-60.0f + 40.0f * f32(nodes.size()), 0, 0));
        node->setRotation(core::vector3df(0, figure.yaw, 0));
        // An equal start and end freezes the node in that pose, the same one measured later
        // through posedVertices.
        node->setFrameLoop(figure.frame, figure.frame);
        nodes.push_back(node);
    }
    scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, {0, 50, -260}, {0, 45, 0});
    // Matches the 400 x 200 target; the square window would give a ratio of 1 and a stretched
    // picture.
    camera->setAspectRatio(2.0f);
    // In radians. At a distance of 260 this shows about 133 units of height, so a figure of 80
    // units is about 120 pixels tall.
    camera->setFOV(0.5f);

    video::ITexture* target = driver->addRenderTargetTexture({400, 200}, "preview", video::ECF_A8R8G8B8);
    ASSERT_NE(target, nullptr);
    render->getTimer()->stop();
    render->getTimer()->setTime(1000);
    driver->beginScene(true, true, kPitchGreen);
    driver->setRenderTarget(target, true, true, kPitchGreen);
    scene->drawAll();
    // Where each posed figure lies on the picture, from its own vertices.
    std::vector<core::recti> areas;
    // This has to run between drawAll and the reset of the render target: drawing updates the
    // nodes' transformations and the camera, and the projection scales to the size of the current
    // target. After the reset it would give positions for the 64 x 64 window.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        core::recti area;
        bool first = true;
        for (core::vector3df v : posedVertices(model, kPreviewFigures[i].frame)) {
            nodes[i]->getAbsoluteTransformation().transformVect(v);
            const core::position2di p =
                scene->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(v, camera);
            // A default rectangle sits at (0, 0) and would stretch each area to the picture's
            // corner, so the first point starts it.
            if (first)
                area = core::recti(p, p);
            area.addInternalPoint(p);
            first = false;
        }
        // Two pixels of margin absorb rounding at the edges.
        area.UpperLeftCorner -= core::position2di(2, 2);
        area.LowerRightCorner += core::position2di(2, 2);
        areas.push_back(area);
    }
    driver->setRenderTarget(nullptr);
    {
        QuietStdout quiet;
        driver->endScene();
    }

    video::IImage* picture = driver->createImage(target, {0, 0}, target->getSize());
    ASSERT_NE(picture, nullptr);
    fs::create_directories("preview");
    const std::string file = std::string("preview/player_") + (kit.blue ? "blue" : "red") + ".png";
    EXPECT_TRUE(driver->writeImageToFile(picture, file.c_str()));

    std::vector<int> drawn(areas.size(), 0), inKit(areas.size(), 0);
    int stray = 0;
    for (s32 y = 0; y < s32(picture->getDimension().Height); ++y)
        for (s32 x = 0; x < s32(picture->getDimension().Width); ++x) {
            const video::SColor c = picture->getPixel(u32(x), u32(y));
            if (isBackground(c))
                continue;
            // The first matching area wins, so a pixel where two areas overlap counts for the
            // earlier figure only.
            const auto inside = std::find_if(areas.begin(), areas.end(),
                                             [&](const core::recti& a) { return a.isPointInside({x, y}); });
            if (inside == areas.end()) {
                ++stray;
                continue;
            }
            const std::size_t i = std::size_t(inside - areas.begin());
            ++drawn[i];
            const int strong = kit.blue ? c.getBlue() : c.getRed();
            // The comparison adds 1 or 0: a red pixel of (180, 50, 60) leads by 120 and counts, a
            // skin or hair tone with a lead of 60 or less does not.
            inKit[i] += strong - std::max<int>(c.getGreen(), kit.blue ? c.getRed() : c.getBlue()) > 60;
        }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const int area = areas[i].getArea();
        // Rules out a figure projected so small that the relative limits below would mean little.
        // For an area of 4000 they ask for more than 500 drawn pixels and more than 200 in kit
        // colour.
        EXPECT_GT(area, 1000) << "figure " << i;
        // A runner with limbs spread covers about a fifth of his box.
        EXPECT_GT(drawn[i], area / 8) << "figure " << i;
        EXPECT_GT(inKit[i], area / 20) << "figure " << i;
    }
    EXPECT_LT(stray, 40);
    picture->drop();
    // Declared before the drop and destroyed at the end of the function, so output stays silenced
    // while the device closes.
    QuietStdout quiet;
    render->drop();
}

INSTANTIATE_TEST_SUITE_P(Kits, PlayerKit,
                         ::testing::Values(KitCase{"../../media/tskinbl.jpg", true}, KitCase{kRedPath, false}),
                         [](const auto& info) { return info.param.blue ? "Blue" : "Red"; });

TEST(PlayerForge, WritesTheSameBytesEveryRun) {
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("grallow_player_" + std::to_string(getpid()));
    const fs::path a = root / "a", b = root / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    ASSERT_TRUE(forge::forgePlayer(a.string()));
    ASSERT_TRUE(forge::forgePlayer(b.string()));
    for (const char* file : {"trovik.b3d", kBlueFile, "tskinrd.jpg"}) {
        const std::vector<char> first = bytesOf(a / file);
        // Without this check, two empty results would compare as equal and pass.
        EXPECT_FALSE(first.empty()) << file;
        EXPECT_EQ(first, bytesOf(b / file)) << file;
    }
    fs::remove_all(root);
}

} // namespace
