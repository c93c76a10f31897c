#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, Ctrl+C, a closed
// terminal) end the game as F12 does: the frame loop finishes its frame and
// everything is closed as at any other end, the frame log flushed.
namespace grallow {

// Installs the handlers, and has a write to a closed pipe fail instead of
// killing the game; call first thing (the sound and pad libraries are told
// to leave signals alone).
void catchStopSignals();

// True once one of them arrived.
bool stopSignalled();

} // namespace grallow
