// The game's loaders on a real engine (null device) with damaged files: the
// engine never reads a bad file, the game gets what a missing file gives it,
// and each bad file is reported once however often it is asked for.
#include "media/CheckedLoad.h"
#include "sound/CheckedSoundEngine.h"
#include "sound/RecordingSoundEngine.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>
#include <thread>

#include "MediaDamage.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace irr;
using namespace grallow::media;

namespace {

using test::kMedia;
using test::linesWith;

// A copy in `dir` of the folder that holds the media file `name` (e.g. a
// ground's model with its pictures); returns the copy of the file.  Files
// already there are kept, damaged or not.
fs::path copyFolderIn(const fs::path& dir, const std::string& name) {
    const fs::path folder = dir / fs::path(name).parent_path();
    fs::create_directories(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(kMedia / fs::path(name).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder / e.path().filename(), fs::copy_options::skip_existing);
    return dir / name;
}

// The same, with that one file damaged.
fs::path damagedCopyIn(const fs::path& dir, const std::string& name, test::Damage d,
                       const test::LengthField& field = {}) {
    const fs::path copy = copyFolderIn(dir, name);
    EXPECT_TRUE(test::writeDamaged(kMedia / name, d, field, copy));
    return copy;
}

class CheckedLoad : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        device_->getLogger()->setLogLevel(ELL_NONE);
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }
    fs::path copyFolderOf(const std::string& name) { return copyFolderIn(dir_.path(), name); }
    fs::path damagedCopy(const std::string& name, test::Damage d, const test::LengthField& field = {}) {
        return damagedCopyIn(dir_.path(), name, d, field);
    }

    IrrlichtDevice* device_ = nullptr;
    test::TempDir dir_{"checked-load"};
};

TEST_F(CheckedLoad, ADamagedPictureIsReportedOnceAndNeverLoaded) {
    const std::string menu = damagedCopy("ece17de44843a5cf.jpg", test::Damage::Cut50).string();
    const std::string font = damagedCopy("fontlucida.png", test::Damage::RandomBytes).string();
    video::IVideoDriver* driver = device_->getVideoDriver();
    const u32 textures = driver->getTextureCount(); // the engine's own font has one

    testing::internal::CaptureStderr();
    for (int screen = 0; screen < 3; ++screen) { // the menus ask on every screen
        EXPECT_EQ(loadPicture(driver, menu), nullptr);
        EXPECT_EQ(loadFont(device_->getGUIEnvironment(), font), nullptr);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(err, "grallow: " + menu + " is damaged: truncated JPEG data"), 1) << err;
    EXPECT_EQ(linesWith(err, "grallow: " + font + " is damaged: "), 1) << err;
    EXPECT_EQ(driver->getTextureCount(), textures) << "the engine never decoded them";
}

// The start menu's pictures are judged on a second thread while the window
// opens: that says nothing, and loading them later still gives null for a
// bad one and the texture for a good one, with one report of the bad one.
TEST_F(CheckedLoad, APictureJudgedAheadOnAnotherThreadIsReportedWhenLoaded) {
    const std::string menu = damagedCopy("ece17de44843a5cf.jpg", test::Damage::Cut50).string();
    const std::string sky = (kMedia / "skydome.jpg").string();
    video::IVideoDriver* driver = device_->getVideoDriver();

    testing::internal::CaptureStderr();
    std::thread ahead([&] {
        checkPictureAhead(menu);
        checkPictureAhead(sky);
    });
    EXPECT_EQ(loadPicture(driver, menu), nullptr); // may wait for the other thread's verdict
    ahead.join();
    const std::string whileAhead = testing::internal::GetCapturedStderr();

    testing::internal::CaptureStderr();
    EXPECT_EQ(loadPicture(driver, menu), nullptr);
    EXPECT_NE(loadPicture(driver, sky), nullptr);
    const std::string err = whileAhead + testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(err, "grallow: " + menu + " is damaged: truncated JPEG data"), 1) << err;
    EXPECT_EQ(linesWith(err, "grallow: "), 1) << err;
}

TEST_F(CheckedLoad, AGoodPictureReachesTheEngineOnce) {
    video::IVideoDriver* driver = device_->getVideoDriver();
    const std::string sky = (kMedia / "skydome.jpg").string();
    const u32 textures = driver->getTextureCount();
    testing::internal::CaptureStderr();
    video::ITexture* first = loadPicture(driver, sky);
    video::ITexture* again = loadPicture(driver, sky);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(driver->getTextureCount(), textures + 1);
}

// A picture loaded without mip-maps leaves the driver making them for the
// next one, as the ground's and the players' pictures need.
TEST_F(CheckedLoad, APictureWithoutMipMapsLeavesThemOnForTheRest) {
    video::IVideoDriver* driver = device_->getVideoDriver();
    ASSERT_TRUE(driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS));
    EXPECT_NE(loadPicture(driver, (kMedia / "loading.jpg").string(), MipMaps::skip), nullptr);
    EXPECT_TRUE(driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS));
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    EXPECT_NE(loadPicture(driver, (kMedia / "skydome.jpg").string()), nullptr);
    EXPECT_FALSE(driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS)) << "a caller's own choice is kept too";
}

// A cut model or a lying chunk length would keep the engine's reader looping:
// the model is refused, as a missing one gives no mesh.
TEST_F(CheckedLoad, ADamagedModelGivesNoMesh) {
    const struct {
        const char* name;
        test::Damage damage;
        test::LengthField field;
    } cases[] = {
        {"str7/bridge.3ds", test::Damage::BogusShortLength, {8, 4, false, 0, 0}},
        {"noucamp/noucamp.3ds", test::Damage::Cut50, {}},
        {"trovik.b3d", test::Damage::Cut50, {}},
        {"trovik.b3d", test::Damage::BogusLongLength, {16, 4, false, 0, 0x7FFFFFF0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + test::damageName(c.damage));
        test::TempDir dir("damaged-model"); // a file is checked once per run: one folder per case
        const std::string model = damagedCopyIn(dir.path(), c.name, c.damage, c.field).string();
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadMesh(device_->getSceneManager(), model), nullptr);
        EXPECT_EQ(loadMesh(device_->getSceneManager(), model), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesWith(err, "grallow: " + model + " is damaged: "), 1) << err;
    }
}

// The engine's log lines, kept instead of printed.
struct EngineLog : IEventReceiver {
    std::string text;
    bool OnEvent(const SEvent& event) override {
        if (event.EventType != EET_LOG_TEXT_EVENT)
            return false;
        text += event.LogEvent.Text;
        text += '\n';
        return true;
    }
};

// The engine loads the pictures a model names by itself: a damaged one is
// found before, reported, and stood in for (plain white), so the ground is
// still there, untextured where that picture would be.
TEST_F(CheckedLoad, ADamagedPictureInsideAModelIsStoodInFor) {
    const fs::path model = copyFolderOf("noucamp/noucamp.3ds");
    const fs::path pitch = damagedCopy("noucamp/pitch.jpg", test::Damage::Cut50);
    EngineLog log;
    device_->setEventReceiver(&log);
    device_->getLogger()->setLogLevel(ELL_INFORMATION);

    testing::internal::CaptureStderr();
    scene::IAnimatedMesh* mesh = loadMesh(device_->getSceneManager(), model.string());
    const std::string err = testing::internal::GetCapturedStderr();
    device_->setEventReceiver(nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(linesWith(err, "noucamp/pitch.jpg is damaged: truncated JPEG data"), 1) << err;
    EXPECT_EQ(linesWith(log.text, "Loaded texture:"), 10) << "the other pictures are read\n" << log.text;
    EXPECT_EQ(linesWith(log.text, "pitch.jpg"), 0) << "the engine never read the pitch\n" << log.text;

    // The pitch's faces carry the stand-in.
    const io::path pitchName = device_->getFileSystem()->getAbsolutePath(pitch.c_str());
    int standIns = 0;
    for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
        if (const video::ITexture* t = mesh->getMeshBuffer(i)->getMaterial().getTexture(0))
            standIns += t->getName().getPath() == pitchName;
    EXPECT_GE(standIns, 1);
}

// Sounds: a missing or damaged file is reported once and plays nothing; the
// others reach the backend as they were asked for.
TEST(CheckedSounds, ABadSoundIsReportedOnceAndStaysSilent) {
    test::TempDir dir("checked-sounds");
    const std::string gone = (dir.path() / "duduk.wav").string();
    const std::string cut = (dir.path() / "gol.wav").string();
    ASSERT_TRUE(test::writeDamaged(kMedia / "gol.wav", test::Damage::Cut90, {}, cut));
    const std::string good = (kMedia / "dekme.wav").string();

    auto recorder = std::make_unique<sound::RecordingSoundEngine>();
    sound::RecordingSoundEngine& backend = *recorder;
    std::unique_ptr<sound::SoundEngine> engine = sound::checkFilesBeforePlaying(std::move(recorder));

    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine->play2D(gone.c_str(), false, false, true), nullptr);
        EXPECT_EQ(engine->play2D(cut.c_str(), true, false, true), nullptr);
    }
    engine->play2D(good.c_str());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(err, "grallow: " + gone + " is missing"), 1) << err;
    EXPECT_EQ(linesWith(err, "grallow: " + cut + " is damaged: truncated WAVE data"), 1) << err;
    ASSERT_EQ(backend.calls().size(), 1u) << "only the good sound reached the backend";
    EXPECT_EQ(backend.calls()[0].file, good);
}

} // namespace
