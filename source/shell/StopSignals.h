#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, Ctrl+C, a closed
// terminal) end the game as F12 does: the frame loop finishes its frame and
// everything is closed as at any other end, the frame log flushed.
namespace grallow {

// Installs the handlers; call once, after anything that installs its own.
void catchStopSignals();

// True once one of them arrived.
bool stopSignalled();

} // namespace grallow
