// The frame log a benchmark reads: "name value" lines, the marks written at
// once (a killed game keeps them), and a clear word when the file cannot be
// written, with the game going on unlogged.
#include "shell/FrameLog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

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

// A reader who stops reading never stops the game: lines wait in a bounded
// buffer, those that find it full are dropped and said once; a reader who
// goes away ends the log with one line (the game ignores the pipe's signal).
TEST(FrameLog, AStalledReaderNeverBlocksAndAGoneOneEndsTheLog) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path fifo = std::filesystem::temp_directory_path() / "grallow_frame_log_stalled";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    testing::internal::CaptureStderr();
    {
        FrameLog log(fifo.string(), FrameLog::Clock::now());
        ASSERT_EQ(log.problem(), "");
        // Far more than the pipe and the buffer hold: a blocking write would
        // hang here for ever.
        for (int i = 0; i < 20000; ++i)
            log.event("event pass team 1 tick " + std::to_string(i));
        EXPECT_GT(log.dropped(), 0u);
        char buffer[4096];
        EXPECT_GT(::read(reader, buffer, sizeof buffer), 0) << "what the reader was given is whole lines from the start";
        EXPECT_EQ(std::string(buffer, 27), "event pass team 1 tick 0\nev");
        ::close(reader);
        log.frame();
        log.frame();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "grallow: the frame log " + fifo.string() + " is not being read: lines are dropped\n"
                    "grallow: the frame log " + fifo.string() + " stops here: Broken pipe\n")
        << said;
    std::filesystem::remove(fifo);
}

} // namespace
