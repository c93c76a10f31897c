#pragma once
// Runs a program with a shell command line and collects what it printed.
#include <cstdio>
#include <string>
#include <sys/wait.h>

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

} // namespace test
