/*
 * Writes timing and event lines to a file or FIFO without waiting for a slow reader. Each line
 * goes through put(), which queues it in pending_ and then tries to empty the queue; what the
 * descriptor does not take stays for a later call. A negative fd_ means there is no log, and put()
 * then does nothing.
 */
#include "shell/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace grallow {

FrameLog::FrameLog(const std::string& path, Clock::time_point programStart)
    : programStart_(programStart), last_(programStart) {
    if (path.empty())
        return;
    path_ = path;
    // Without O_NONBLOCK, opening a FIFO waits for a reader for ever; kept
    // for the writes, so that a reader who stops reading cannot stop the game.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0)
        problem_ = "cannot write the frame log " + path + ": " + std::strerror(errno);
}

FrameLog::~FrameLog() {
    if (fd_ < 0)
        return;
    writePending();
    // What the reader never took is lost too.
    dropped_ += std::count(pending_.begin(), pending_.end(), '\n');
    if (dropped_)
        std::fprintf(stderr, "grallow: the frame log %s lost %lu lines: its reader was too slow\n", path_.c_str(),
                     dropped_);
    // Tested again because writePending() may have met an error and closed the descriptor through
    // stop().
    if (fd_ >= 0 && ::close(fd_) != 0)
        std::fprintf(stderr, "grallow: the frame log %s was not written whole: %s\n", path_.c_str(),
                     std::strerror(errno));
}

void FrameLog::stop(int error) {
    std::fprintf(stderr, "grallow: the frame log %s stops here: %s\n", path_.c_str(), std::strerror(error));
    ::close(fd_);
    fd_ = -1;
    pending_.clear();
}

// One write may take just part of the queue, even part of a line, so the bytes taken are erased
// from the front and the rest follows in order.
void FrameLog::writePending() {
    while (fd_ >= 0 && !pending_.empty()) {
        const ssize_t n = ::write(fd_, pending_.data(), pending_.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;  // the reader is behind: the rest waits
        if (n <= 0) {
            stop(n < 0 ? errno : ENOSPC);
            return;
        }
        pending_.erase(0, std::size_t(n));
    }
}

void FrameLog::put(const std::string& line) {
    if (fd_ < 0)
        return;
    // A line is queued whole or dropped whole, so a full queue leaves gaps but no cut lines. The
    // warning is printed at the first loss alone.
    if (pending_.size() + line.size() > mostPending) {
        if (dropped_++ == 0)
            std::fprintf(stderr, "grallow: the frame log %s is not being read: lines are dropped\n", path_.c_str());
    } else {
        pending_ += line;
    }
    writePending();
}

// Moves last_ to now, so the next frame() is measured from this mark. The CPU figure is the
// process's total so far, not the part spent after `since`.
void FrameLog::mark(const char* name, Clock::time_point since) {
    last_ = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(last_ - since).count();
    const double cpuMs = double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    char line[256];
    std::snprintf(line, sizeof line, "%s_ms %.1f\n%s_cpu_ms %.1f\n", name, ms, name, cpuMs);
    put(line);
}

void FrameLog::frame() {
    const Clock::time_point now = Clock::now();
    put("frame " + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count()) + "\n");
    last_ = now;
}

void FrameLog::matchTime(unsigned seconds) {
    if (seconds == matchSeconds_)
        return;
    matchSeconds_ = seconds;
    put("match_s " + std::to_string(seconds) + "\n");
}

void FrameLog::event(const std::string& line) { put(line + "\n"); }

} // namespace grallow
