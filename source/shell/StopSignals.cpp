#include "shell/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace grallow {

namespace {

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void askToStop(int) { stopAsked = 1; }

} // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool stopSignalled() { return stopAsked != 0; }

namespace {

// Before anything else of the program's own runs (the libraries it loads
// come first): a signal in the first moments of start-up is caught too.
[[gnu::constructor(101)]] void catchFromTheStart() { catchStopSignals(); }

} // namespace

} // namespace grallow
