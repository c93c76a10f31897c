#pragma once
// Timings a player or a benchmark can ask the game to write down: how long
// start-up and starting a match took, and every frame's length.  One
// "name value" pair a line, so that a script can read it.
#include <chrono>
#include <cstdio>
#include <string>

namespace grallow {

class FrameLog {
public:
    using Clock = std::chrono::steady_clock;

    // Writes to `path`; an empty path logs nothing.  `programStart` is where
    // the program's own time starts.
    FrameLog(const std::string& path, Clock::time_point programStart);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // The file could not be opened: what the game says about it, else empty.
    // Neither opening nor writing ever waits: a FIFO nobody reads is
    // refused, and lines a slow reader has not taken wait in a bounded
    // buffer; those that find it full are dropped, counted and told of once.
    // A write that fails (the reader gone) is told of once on standard
    // error, and the log stops there while the game plays on.
    const std::string& problem() const { return problem_; }

    // "NAME_ms" with the milliseconds since `since`, and "NAME_cpu_ms" with
    // the processor time the program has used so far; written at once.
    void mark(const char* name, Clock::time_point since);
    void mark(const char* name) { mark(name, programStart_); }
    // "frame" with the microseconds since the last frame (or the last mark).
    void frame();
    // One line of what the match did, and when in match time (an event line).
    void event(const std::string& line);
    // "match_s N" each time the match has played another whole second, so
    // that a test can wait for so much game time.
    void matchTime(unsigned seconds);

    // Lines dropped so far because the reader was too slow.
    unsigned long dropped() const { return dropped_; }

    // The most bytes kept for a reader that is behind.
    static constexpr std::size_t mostPending = 64 * 1024;

private:
    // Queues a line and writes what the reader will take now.
    void put(const std::string& line);
    void writePending();
    // A failure is told once and ends the log.
    void stop(int error);

    int fd_ = -1;
    std::string pending_;
    unsigned long dropped_ = 0;
    std::string path_;
    std::string problem_;
    Clock::time_point programStart_;
    Clock::time_point last_;
    unsigned matchSeconds_ = 0;
};

} // namespace grallow
