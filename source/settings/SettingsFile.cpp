#include "settings/SettingsFile.h"

#include "files/WholeFile.h"

#include <cerrno>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grallow {

using files::errnoText;
using files::makeFolder;
using files::oneLine;

namespace {

// Many times what the game writes; anything bigger is not its settings.
constexpr std::size_t mostBytes = 64 * 1024;
// Problems named in the message; the rest are counted, to keep it one line.
constexpr std::size_t mostNamed = 3;

SettingsRead unread(const std::string& path, const std::string& what) {
    SettingsRead read;
    read.problems.push_back({"", what});
    read.message = oneLine("grallow: " + path + ": " + what + "; the defaults are used");
    return read;
}

std::string describe(const std::string& path, const std::vector<SettingsProblem>& problems) {
    std::string line = "grallow: " + path + ": ";
    for (std::size_t i = 0; i < problems.size() && i < mostNamed; ++i)
        line += (i ? ", " : "") + problems[i].what;
    if (problems.size() > mostNamed)
        line += " and " + std::to_string(problems.size() - mostNamed) + " more";
    return oneLine(line + "; those lines are skipped");
}

} // namespace

std::string settingsPath(const char* xdgConfigHome, const char* home) {
    return files::xdgPath(xdgConfigHome, home, ".config", "grallow/settings.ini");
}

std::string settingsPathFromEnvironment() { return settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

namespace {

// The file's whole text, or what was wrong ("" with an empty text when it
// is not there).
std::optional<std::string> readText(const std::string& path, std::string& text) {
    files::WholeRead read = files::readWhole(path, mostBytes);
    text = std::move(read.text);
    return read.problem;
}

// The file a save replaces: where `path` is a symbolic link (a dotfiles
// folder, say), the file it names, so that the link stays.
std::string savedFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved = real;
        std::free(real);
        return resolved;
    }
    // A link to a file not made yet: the place it names.
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size() - 1);
    if (n <= 0)
        return path;
    link.resize(std::size_t(n));
    const std::size_t slash = path.find_last_of('/');
    return link.front() == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
}

} // namespace

SettingsRead readSettings(const std::string& path) {
    if (path.empty())
        return {};
    std::string text;
    if (const std::optional<std::string> problem = readText(path, text))
        return unread(path, *problem);
    SettingsRead read = parseSettings(text);
    if (!read.problems.empty())
        read.message = describe(path, read.problems);
    return read;
}

bool writeSettings(const std::string& path, const Settings& s, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = oneLine("grallow: " + path + ": settings not saved: " + what);
        return false;
    };
    if (path.empty()) {
        error = "grallow: settings not saved: neither XDG_CONFIG_HOME nor HOME names a folder for them";
        return false;
    }
    const std::string target = savedFile(path);
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    if (std::string why; !makeFolder(folder, why))
        return fail(why);
    // What the file holds that this game does not know stays in it.
    std::string old;
    readText(target, old);
    if (const std::optional<std::string> problem = files::replaceWhole(target, mergedSettingsText(old, s)))
        return fail(*problem);
    return true;
}

} // namespace grallow
