#pragma once
// Runs a program with a shell command line and collects what it printed.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
};

// `command` runs under /bin/sh; standard error is merged only if the command says 2>&1.
inline ProcessResult runProcess(const std::string& command) {
    ProcessResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        result.out.append(buf, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A script given on standard input through a here-document.
inline ProcessResult runSim(const std::string& script, const std::string& redirect = "2>/dev/null") {
    return runProcess(std::string(GRALLOW_SIM) + " " + redirect + " <<'SCRIPT_END'\n" + script + "SCRIPT_END\n");
}

// How a program run by `runMeasured` ended.
struct MeasuredRun {
    int exitCode = -1;    // -1 when it did not exit
    int signal = 0;       // the signal that ended it, if one did
    bool timedOut = false; // still running at the deadline, and killed
    long peakKiB = 0;     // its largest resident size
};

// Runs `program` in `dir` with `input` as its standard input, standard
// output thrown away and standard error to `errFile`; killed after
// `seconds`.  Its peak memory comes from the kernel's own count.
inline MeasuredRun runMeasured(const std::string& program, const std::string& dir, const std::string& input,
                               const std::string& errFile, int seconds) {
    MeasuredRun run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(input.c_str(), O_RDONLY), out = ::open("/dev/null", O_WRONLY),
                  err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0)
        return run;
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.timedOut = true;
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.peakKiB = usage.ru_maxrss;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

} // namespace test
