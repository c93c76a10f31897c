#include "shell/FrameLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace grallow {

FrameLog::FrameLog(const std::string& path, Clock::time_point programStart)
    : programStart_(programStart), last_(programStart) {
    if (path.empty())
        return;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        problem_ = "cannot write the frame log " + path + ": " + std::strerror(errno);
}

FrameLog::~FrameLog() {
    if (file_)
        std::fclose(file_);
}

void FrameLog::mark(const char* name, Clock::time_point since) {
    last_ = Clock::now();
    if (!file_)
        return;
    const double ms = std::chrono::duration<double, std::milli>(last_ - since).count();
    const double cpuMs = double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    std::fprintf(file_, "%s_ms %.1f\n%s_cpu_ms %.1f\n", name, ms, name, cpuMs);
    std::fflush(file_);
}

void FrameLog::frame() {
    const Clock::time_point now = Clock::now();
    if (file_)
        std::fprintf(file_, "frame %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count()));
    last_ = now;
}

void FrameLog::matchTime(unsigned seconds) {
    if (!file_ || seconds == matchSeconds_)
        return;
    matchSeconds_ = seconds;
    std::fprintf(file_, "match_s %u\n", seconds);
    std::fflush(file_);
}

void FrameLog::event(const std::string& line) {
    if (!file_)
        return;
    std::fprintf(file_, "%s\n", line.c_str());
    // A test waits on these lines: they are on disk at once.
    std::fflush(file_);
}

} // namespace grallow
