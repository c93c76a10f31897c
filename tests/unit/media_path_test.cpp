#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "shell/MediaPath.h"

namespace fs = std::filesystem;

namespace {

// Runs in a scratch tree and puts the working directory and media root back.
class MediaPathTest : public ::testing::Test {
protected:
    fs::path home = fs::temp_directory_path() / ("grallow-media-" + std::to_string(::getpid()));
    fs::path saved = fs::current_path();
    std::string savedRoot = grallow::mediaRoot();

    void SetUp() override {
        fs::create_directories(home / "game" / "bin" / "linux");
        fs::create_directories(home / "elsewhere" / "deep");
    }
    void makeMedia(const fs::path& dir) {
        fs::create_directories(dir);
        std::ofstream(dir / "skydome.jpg") << "sky";
    }
    void TearDown() override {
        fs::current_path(saved);
        grallow::setMediaRoot(savedRoot);
        fs::remove_all(home);
    }
};

} // namespace

TEST_F(MediaPathTest, PrefersTheFolderSeenFromTheWorkingDirectory) {
    makeMedia(home / "media");
    makeMedia(home / "game" / "media");
    fs::current_path(home / "elsewhere" / "deep");
    std::string searched;
    ASSERT_TRUE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_EQ(grallow::mediaFile("duduk.wav"), "../../media/duduk.wav");
}

TEST_F(MediaPathTest, FallsBackToTheFolderBesideTheProgram) {
    makeMedia(home / "game" / "media");
    fs::create_directories(home / "media");  // a folder without the game's files does not count
    fs::current_path(home / "elsewhere" / "deep");
    std::string searched;
    ASSERT_TRUE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_TRUE(fs::exists(grallow::mediaFile("")));
    EXPECT_EQ(fs::canonical(grallow::mediaFile("")), fs::canonical(home / "game" / "media"));
}

TEST_F(MediaPathTest, SaysWhereItLookedWhenThereIsNone) {
    fs::current_path(home / "elsewhere" / "deep");
    std::string searched;
    EXPECT_FALSE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_NE(searched.find((home / "media").string()), std::string::npos) << searched;
    EXPECT_NE(searched.find((home / "game" / "media").string()), std::string::npos) << searched;
}
