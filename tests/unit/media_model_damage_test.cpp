// Models damaged where a length check does not look: an index past what the
// model holds, a count past its chunk, a name without its end, and pictures
// named where no picture file is.  Every forged model is damaged each way and
// loaded through the game's loader on a real engine (null device), so that a
// damage the check misses shows as a crash, a hang or a mesh.
#include "media/CheckedLoad.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MediaDamage.h"
#include "ModelDamage.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace irr;
namespace media = grallow::media;
using test::Bytes;
using test::ModelDamage;
using test::PictureCase;

namespace {

using test::kMedia;
using test::linesWith;

std::vector<fs::path> forgedModels() {
    std::vector<fs::path> models;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kMedia))
        if (e.is_regular_file() && (e.path().extension() == ".3ds" || e.path().extension() == ".b3d"))
            models.push_back(e.path());
    return models;
}

class ModelDamageLoad : public ::testing::Test {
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
    IrrlichtDevice* device_ = nullptr;
};

// Each damage, to every forged model it applies to: the check refuses the
// model, says so once, and the engine never reads it.  The intact model
// still loads without a word.
TEST_F(ModelDamageLoad, EveryIndexCountAndNameIsCheckedInEveryModel) {
    const std::vector<fs::path> models = forgedModels();
    ASSERT_GE(models.size(), 3u) << "the build forges the ball, the grounds and the player";
    for (const fs::path& source : models) {
        SCOPED_TRACE(source.string());
        test::TempDir intact("model-intact");
        for (const fs::directory_entry& e : fs::directory_iterator(source.parent_path()))
            if (e.is_regular_file())
                fs::copy_file(e.path(), intact.path() / e.path().filename());
        testing::internal::CaptureStderr();
        EXPECT_NE(media::loadMesh(device_->getSceneManager(), (intact.path() / source.filename()).string()), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    for (const ModelDamage& damage : test::modelDamages()) {
        SCOPED_TRACE(damage.what);
        int applied = 0;
        for (const fs::path& source : models) {
            SCOPED_TRACE(source.string());
            Bytes bytes = test::readBytes(source);
            if (!damage.apply(bytes))
                continue;
            ++applied;
            test::TempDir dir("model-damage"); // a file is judged once per run
            const std::string model = (dir.path() / source.filename()).string();
            test::writeBytes(model, bytes);
            testing::internal::CaptureStderr();
            EXPECT_EQ(media::loadMesh(device_->getSceneManager(), model), nullptr);
            EXPECT_EQ(media::loadMesh(device_->getSceneManager(), model), nullptr);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(linesWith(err, "grallow: " + model + " is damaged: "), 1) << err;
        }
        EXPECT_GT(applied, 0) << "no forged model has the chunk this damage is done to";
    }
}

// Whatever a model's picture name leads to, the engine gets a picture file
// from the model's folder or the white stand-in: never a folder to read, a
// pipe to wait on, or a file elsewhere on the system.
TEST_F(ModelDamageLoad, APictureNamedWhereNoPictureFileIsIsStoodInFor) {
    for (const char* name : {"balls/orvenda.3ds", "trovik.b3d"})
        for (const PictureCase& c : test::pictureCases()) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            test::TempDir dir("model-picture"), elsewhere("model-picture-elsewhere");
            const fs::path outside = elsewhere.path() / "kit.jpg";
            fs::copy_file(kMedia / "tskinbl.jpg", outside);
            const std::string named = c.make(dir.path(), outside, fs::current_path());
            if (named.empty()) { // only root may make a device; everything else must be made
                EXPECT_EQ(c.what, "a device");
                continue;
            }
            const fs::path model = test::namingPicture(kMedia / name, dir.path(), named);
            const std::string picture =
                fs::exists(named) ? named : (dir.path() / fs::path(named).filename()).string();

            testing::internal::CaptureStderr();
            scene::IAnimatedMesh* mesh = media::loadMesh(device_->getSceneManager(), model.string());
            const std::string err = testing::internal::GetCapturedStderr();
            ASSERT_NE(mesh, nullptr) << err;
            EXPECT_EQ(linesWith(err, "grallow: " + picture + " is " + c.says), 1) << err;
            EXPECT_EQ(linesWith(err, "grallow: "), 1) << err;
            // The stand-in is cached under the name the engine asks for.
            const io::path standIn = device_->getFileSystem()->getAbsolutePath(picture.c_str());
            int standIns = 0, buffers = 0;
            for (u32 i = 0; i < mesh->getMesh(0)->getMeshBufferCount(); ++i)
                if (const video::ITexture* t = mesh->getMesh(0)->getMeshBuffer(i)->getMaterial().getTexture(0)) {
                    ++buffers;
                    standIns += t->getName().getPath() == standIn;
                }
            EXPECT_GT(buffers, 0);
            EXPECT_EQ(standIns, buffers) << "the model is drawn white where its picture was";
        }
}

}  // namespace
