#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "ProcessRun.h"
#include "media/MediaPath.h"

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
        std::ofstream(dir / "stad.wav") << "crowd";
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
    std::vector<std::string> searched;
    ASSERT_TRUE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_EQ(grallow::mediaFile("duduk.wav"), "../../media/duduk.wav");
}

TEST_F(MediaPathTest, FallsBackToTheFolderBesideTheProgram) {
    makeMedia(home / "game" / "media");
    fs::create_directories(home / "media");  // a folder without the game's files does not count
    fs::current_path(home / "elsewhere" / "deep");
    std::vector<std::string> searched;
    ASSERT_TRUE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_TRUE(fs::exists(grallow::mediaFile("")));
    EXPECT_EQ(fs::canonical(grallow::mediaFile("")), fs::canonical(home / "game" / "media"));
}

// One file lost, or a folder in its place, does not hide the rest.
TEST_F(MediaPathTest, OneMissingFileDoesNotHideTheFolder) {
    makeMedia(home / "game" / "media");
    std::ofstream(home / "game" / "media" / "dekme.wav") << "kick";
    fs::remove(home / "game" / "media" / "skydome.jpg");
    fs::create_directory(home / "game" / "media" / "skydome.jpg");
    fs::current_path(home / "elsewhere" / "deep");
    std::vector<std::string> searched;
    ASSERT_TRUE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    EXPECT_EQ(fs::canonical(grallow::mediaFile("")), fs::canonical(home / "game" / "media"));
}

TEST_F(MediaPathTest, AnInstalledGameFindsItsSharedData) {
    fs::create_directories(home / "usr" / "games");
    makeMedia(home / "usr" / "share" / "grallow");
    fs::current_path(home / "elsewhere" / "deep");
    std::vector<std::string> searched;
    ASSERT_TRUE(grallow::locateMedia((home / "usr/games/grallow").string(), searched));
    EXPECT_EQ(fs::canonical(grallow::mediaFile("")), fs::canonical(home / "usr" / "share" / "grallow"));
}

TEST_F(MediaPathTest, SaysWhereItLookedWhenThereIsNone) {
    fs::current_path(home / "elsewhere" / "deep");
    std::vector<std::string> searched;
    EXPECT_FALSE(grallow::locateMedia((home / "game/bin/linux/grallow").string(), searched));
    const std::string message = grallow::missingMediaMessage(searched);
    EXPECT_NE(message.find("the game's files (skydome.jpg, stad.wav"), std::string::npos) << message;
    EXPECT_NE(message.find((home / "media").string()), std::string::npos) << message;
    EXPECT_NE(message.find((home / "game" / "media").string()), std::string::npos) << message;
    EXPECT_NE(message.find((home / "game" / "bin" / "share" / "grallow").string()), std::string::npos) << message;
}

// Started through PATH, argv[0] holds no folder: the program's own path
// comes from the system instead.
TEST_F(MediaPathTest, KnowsItsOwnPathWhateverItWasCalled) {
    EXPECT_EQ(fs::path(grallow::executablePath("grallow")), fs::canonical("/proc/self/exe"));
}

// Started by name through PATH from an unrelated folder, the game finds
// the media beside it; a copy of it with no media beside it says so.  With
// no display it then stops at the window, after the media were looked for.
TEST_F(MediaPathTest, TheGameStartedThroughPathFindsItsMedia) {
    const fs::path lonely = home / "lonely" / "bin" / "linux";
    fs::create_directories(lonely);
    fs::copy_file(fs::path(GRALLOW_RUN_DIR) / "grallow", lonely / "grallow");
    const struct {
        fs::path folder;
        bool finds;
    } cases[] = {{GRALLOW_RUN_DIR, true}, {lonely, false}};
    for (const auto& c : cases) {
        const test::ProcessResult r = test::runProcess("cd " + (home / "elsewhere").string() + " && DISPLAY= PATH=" +
                                                       c.folder.string() + ":$PATH grallow 2>&1");
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(r.out.find("grallow: no media folder found: none of these holds the game's files"),
                  c.finds ? std::string::npos : 0u)
            << c.folder << ": " << r.out;
    }
}
