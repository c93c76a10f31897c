#pragma once
// Where replays are kept, and reading, writing and listing them.  A replay
// file is outside input: it is read through the same checks wherever it
// comes from.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace grallow {

// Far more than six hours of commands take: a bigger file is not a replay.
inline constexpr std::size_t mostReplayBytes = 4 * 1024 * 1024;
// The newest replays kept; older ones are removed when a new one is saved.
inline constexpr std::size_t keptReplays = 50;
inline constexpr const char* replayExtension = ".replay";

// "$XDG_DATA_HOME/grallow/replays" when that is an absolute path, else
// "$HOME/.local/share/grallow/replays"; "" when neither gives one.  Either
// may be null.
std::string replayFolder(const char* xdgDataHome, const char* home);
std::string replayFolderFromEnvironment();

// "Stadium 1" … "Stadium 4", "Street".
std::string groundName(unsigned ground);

// "2026-12-18_13-05-22_stadium-1_0-2.replay": the local date and time the
// match ended, its ground, and the score as the score box shows it (Red's
// goals, then Blue's).  Names sort as the matches ended.
std::string replayFileName(std::time_t ended, unsigned ground, int redGoals, int blueGoals);

// Writes the replay whole into `folder` (made if need be) as `name`, then
// removes all but the newest `keptReplays` there.  Returns one line on
// failure.
std::optional<std::string> saveReplay(const std::string& folder, const std::string& name, const Replay& r);

// The replay in the file, or one line naming the file and what is wrong.
struct ReplayFileRead {
    std::optional<Replay> replay;
    std::string error;
};
ReplayFileRead readReplayFile(const std::string& path);

// A replay in the folder, as its name tells it.
struct ReplayEntry {
    std::string path;
    std::string when;    // "2026-12-18 13:05"
    std::string ground;  // "Stadium 1"
    std::string score;   // "Red 0 - 2 Blue"
};
// The folder's replays, newest first; names the game did not give are left out.
std::vector<ReplayEntry> listReplays(const std::string& folder);
// What the entry's file name says, if it is one the game gave.
std::optional<ReplayEntry> entryOf(const std::string& folder, const std::string& name);

} // namespace grallow
