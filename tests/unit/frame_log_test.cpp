// The frame log a benchmark reads: "name value" lines, the marks written at
// once (a killed game keeps them), and a clear word when the file cannot be
// written, with the game going on unlogged.
#include "shell/FrameLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using grallow::FrameLog;

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FrameLog, WritesMarksAtOnceAndAFrameLinePerFrame) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "grallow_frame_log_test.log";
    {
        FrameLog log(path.string(), FrameLog::Clock::now() - std::chrono::milliseconds(250));
        EXPECT_EQ(log.problem(), "");
        log.mark("menu_drawn");
        const std::string marked = readAll(path);
        EXPECT_TRUE(std::regex_match(marked, std::regex("menu_drawn_ms (25[0-9]|2[6-9][0-9]|[3-9][0-9]{2})\\.[0-9]\n"
                                                        "menu_drawn_cpu_ms [0-9]+\\.[0-9]\n")))
            << marked;
        log.frame();
        log.frame();
    }
    const std::string text = readAll(path);
    EXPECT_TRUE(std::regex_search(text, std::regex("\nframe [0-9]+\nframe [0-9]+\n$"))) << text;
    std::filesystem::remove(path);
}

TEST(FrameLog, AnUnwritablePathIsSaidAndNothingIsLogged) {
    FrameLog log("/nonexistent-folder/frames.log", FrameLog::Clock::now());
    EXPECT_EQ(log.problem(), "cannot write the frame log /nonexistent-folder/frames.log: No such file or directory");
    log.mark("menu_drawn");  // must not crash
    log.frame();
    FrameLog off("", FrameLog::Clock::now());
    EXPECT_EQ(off.problem(), "");
}

// A FIFO nobody reads is refused at once instead of holding the start.
TEST(FrameLog, AFifoNobodyReadsIsRefusedWithoutWaiting) {
    const std::filesystem::path fifo = std::filesystem::temp_directory_path() / "grallow_frame_log_fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FrameLog log(fifo.string(), FrameLog::Clock::now());
    EXPECT_EQ(log.problem(), "cannot write the frame log " + fifo.string() + ": No such device or address");
    std::filesystem::remove(fifo);
}

// A full disk: one line on standard error at the first write that fails,
// then no more writing and no more lines.
TEST(FrameLog, AFullDiskIsToldOnceAndTheLogStops) {
    testing::internal::CaptureStderr();
    {
        FrameLog log("/dev/full", FrameLog::Clock::now());
        EXPECT_EQ(log.problem(), "");
        log.mark("menu_drawn");
        for (int i = 0; i < 5000; ++i)
            log.frame();
        log.event("event goal team 1 tick 5");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "grallow: the frame log /dev/full stops here: No space left on device\n");
}

} // namespace
