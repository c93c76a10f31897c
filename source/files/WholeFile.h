#pragma once
// Reading and writing a file of the player's whole and safely: a read never
// blocks and never takes more than it allows, a write never leaves half a
// file behind.  The settings and the replays both keep their files so.
#include <cstddef>
#include <optional>
#include <string>

namespace grallow::files {

// A message goes to a terminal on one line: no control characters, even
// from a path.
std::string oneLine(std::string s);

// `rest` under the folder an XDG variable names (`xdg`) when that is an
// absolute path, else under `homeFolder` in `home` (".config" for
// XDG_CONFIG_HOME); "" when neither gives one.  Either may be null.
std::string xdgPath(const char* xdg, const char* home, const char* homeFolder, const char* rest);

// strerror(errno).
std::string errnoText();

// Makes `folder` and any folder above it that is missing, for the player
// alone.  On failure returns false with what was wrong in `error`.
bool makeFolder(const std::string& folder, std::string& error);

// What reading a file found: its text, or that it is missing, or what was
// wrong with it.
struct WholeRead {
    std::string text;
    bool missing = false;         // no such file
    std::optional<std::string> problem;  // "is not a regular file", "is too large (over N KiB)", …
};

// Reads the regular file at `path` whole, never more than `mostBytes`.
// Non-blocking, so that a FIFO or a device put in the file's place cannot
// hang the game.
WholeRead readWhole(const std::string& path, std::size_t mostBytes);

// Writes `text` to a new file beside `target` and renames it over `target`
// once it is whole and on disk, keeping the old file's permissions.  The
// folder must exist; anything but a regular file at `target` (a device, a
// FIFO, a folder, a link) is refused and left alone.  Returns what went wrong, if anything; then the old
// file is as it was.
std::optional<std::string> replaceWhole(const std::string& target, const std::string& text);

} // namespace grallow::files
