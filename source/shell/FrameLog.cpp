#include "shell/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace grallow {

FrameLog::FrameLog(const std::string& path, Clock::time_point programStart)
    : programStart_(programStart), last_(programStart) {
    if (path.empty())
        return;
    path_ = path;
    // Without O_NONBLOCK, opening a FIFO waits for a reader for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // Writes may wait as writes to any file do.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        file_ = ::fdopen(fd, "w");
        if (!file_)
            ::close(fd);
    }
    if (!file_)
        problem_ = "cannot write the frame log " + path + ": " + std::strerror(errno);
}

FrameLog::~FrameLog() {
    if (file_ && std::fclose(file_) != 0)
        std::fprintf(stderr, "grallow: the frame log %s was not written whole: %s\n", path_.c_str(),
                     std::strerror(errno));
}

void FrameLog::checkWritten(int result) {
    if (result >= 0 && !std::ferror(file_))
        return;
    const int error = errno;
    std::fprintf(stderr, "grallow: the frame log %s stops here: %s\n", path_.c_str(), std::strerror(error));
    std::fclose(file_);
    file_ = nullptr;
}

void FrameLog::mark(const char* name, Clock::time_point since) {
    last_ = Clock::now();
    if (!file_)
        return;
    const double ms = std::chrono::duration<double, std::milli>(last_ - since).count();
    const double cpuMs = double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    std::fprintf(file_, "%s_ms %.1f\n%s_cpu_ms %.1f\n", name, ms, name, cpuMs);
    checkWritten(std::fflush(file_));
}

void FrameLog::frame() {
    const Clock::time_point now = Clock::now();
    if (file_)
        checkWritten(std::fprintf(
            file_, "frame %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count())));
    last_ = now;
}

void FrameLog::matchTime(unsigned seconds) {
    if (!file_ || seconds == matchSeconds_)
        return;
    matchSeconds_ = seconds;
    std::fprintf(file_, "match_s %u\n", seconds);
    checkWritten(std::fflush(file_));
}

void FrameLog::event(const std::string& line) {
    if (!file_)
        return;
    std::fprintf(file_, "%s\n", line.c_str());
    // A test waits on these lines: they are on disk at once.
    checkWritten(std::fflush(file_));
}

} // namespace grallow
