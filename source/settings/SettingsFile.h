#pragma once
// Where the settings file lives, and reading and saving it safely: a read
// never blocks and never trusts the file, a save never leaves half a file.
#include <string>

#include "settings/Settings.h"

namespace grallow {

// "$XDG_CONFIG_HOME/grallow/settings.ini" when that is an absolute path, else
// "$HOME/.config/grallow/settings.ini"; "" when neither gives one, and then
// nothing is read or saved.  Either may be null.
std::string settingsPath(const char* xdgConfigHome, const char* home);
std::string settingsPathFromEnvironment();

// A missing file (or an empty path) gives the defaults and no message; any
// other trouble gives the defaults for what could not be read and one line in
// `message` naming the file and what was wrong.
SettingsRead readSettings(const std::string& path);

// Replaces the file whole or not at all, making its folder if need be.  On
// failure returns false, with one line in `error`, and the old file as it was.
bool writeSettings(const std::string& path, const Settings& s, std::string& error);

} // namespace grallow
