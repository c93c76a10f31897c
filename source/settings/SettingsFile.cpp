#include "settings/SettingsFile.h"

#include <cerrno>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grallow {

namespace {

// Many times what the game writes; anything bigger is not its settings.
constexpr std::size_t mostBytes = 64 * 1024;
// Problems named in the message; the rest are counted, to keep it one line.
constexpr std::size_t mostNamed = 3;

// Closes the descriptor it holds when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// A message goes to a terminal on one line: no control characters, even
// from a path.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F)
            c = '?';
    return s;
}

std::string errnoText() { return std::strerror(errno); }

std::string underFolder(const char* folder, const char* rest) {
    std::string path = folder;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path + "/" + rest;
}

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

bool makeFolder(const std::string& folder, std::string& error) {
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        error = folder + " is not a folder";
        return false;
    }
    if (errno != ENOENT) {
        error = folder + ": " + errnoText();
        return false;
    }
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash != 0 && !makeFolder(folder.substr(0, slash), error))
        return false;
    // Settings are the player's own business, so a new folder is only theirs.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "making " + folder + ": " + errnoText();
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

} // namespace

// A relative folder would put the file wherever the game happened to start.
std::string settingsPath(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return underFolder(xdgConfigHome, "grallow/settings.ini");
    if (home && home[0] == '/')
        return underFolder(home, ".config/grallow/settings.ini");
    return "";
}

std::string settingsPathFromEnvironment() { return settingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

namespace {

// The file's whole text, or what was wrong ("" with an empty text when it
// is not there).  Non-blocking, so that a FIFO or a device put in the
// file's place cannot hang the game.
std::optional<std::string> readText(const std::string& path, std::string& text) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional(errnoText());
    struct stat st;
    if (::fstat(file.fd, &st) != 0)
        return errnoText();
    if (!S_ISREG(st.st_mode))
        return "is not a regular file";
    const std::string tooLarge = "is too large (over " + std::to_string(mostBytes / 1024) + " KiB)";
    if (st.st_size > off_t(mostBytes))
        return tooLarge;
    // The size can change under us, so the bound is kept while reading too.
    for (char buffer[8192];;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errnoText();
        if (n == 0)
            break;
        text.append(buffer, std::size_t(n));
        if (text.size() > mostBytes)
            return tooLarge;
    }
    return std::nullopt;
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
    struct stat oldStat;
    const bool hadFile = ::stat(target.c_str(), &oldStat) == 0 && S_ISREG(oldStat.st_mode);

    // The text goes to a file beside the old one, with a name no other game
    // uses, and is renamed over it once it is whole and on disk: whenever
    // the game stops, the old file or the new one is there, never a part of
    // one, and two games saving at once each rename a whole file.  Made
    // new (never a link or a FIFO put there), so opening it cannot wait.
    static unsigned saves = 0;
    std::string temporary;
    Descriptor out;
    for (int attempt = 0; attempt < 100 && out.fd < 0; ++attempt) {
        temporary = target + ".new." + std::to_string(::getpid()) + "." + std::to_string(saves++);
        out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (out.fd < 0 && errno != EEXIST)
            break;
    }
    if (out.fd < 0)
        return fail(temporary + ": " + errnoText());
    if (hadFile)
        ::fchmod(out.fd, oldStat.st_mode & 07777);
    auto failRemoving = [&](const std::string& what) {
        ::unlink(temporary.c_str());
        return fail(what);
    };
    if (!writeAll(out.fd, mergedSettingsText(old, s)))
        return failRemoving("writing " + temporary + ": " + errnoText());
    if (::fsync(out.fd) != 0)
        return failRemoving("syncing " + temporary + ": " + errnoText());
    const int fd = out.fd;
    out.fd = -1;
    if (::close(fd) != 0)
        return failRemoving("closing " + temporary + ": " + errnoText());
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return failRemoving(errnoText());

    // Makes the rename itself last through a power cut.  The file at the path
    // is whole either way, so a folder that cannot be synced is no failure.
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return true;
}

} // namespace grallow
