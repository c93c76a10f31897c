#include "files/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grallow::files {

namespace {

// Closes the descriptor it holds when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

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

std::string oneLine(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F)
            c = '?';
    return s;
}

namespace {

std::string underFolder(const char* folder, const std::string& rest) {
    std::string path = folder;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path + "/" + rest;
}

} // namespace

// A relative folder would put the file wherever the game happened to start.
std::string xdgPath(const char* xdg, const char* home, const char* homeFolder, const char* rest) {
    if (xdg && xdg[0] == '/')
        return underFolder(xdg, rest);
    if (home && home[0] == '/')
        return underFolder(home, std::string(homeFolder) + "/" + rest);
    return "";
}

std::string errnoText() { return std::strerror(errno); }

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
    // What the game keeps is the player's own business, so a new folder is only theirs.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "making " + folder + ": " + errnoText();
        return false;
    }
    return true;
}

WholeRead readWhole(const std::string& path, std::size_t mostBytes) {
    WholeRead read;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT)
            read.missing = true;
        else
            read.problem = errnoText();
        return read;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0) {
        read.problem = errnoText();
        return read;
    }
    if (!S_ISREG(st.st_mode)) {
        read.problem = "is not a regular file";
        return read;
    }
    const std::string tooLarge = "is too large (over " + std::to_string(mostBytes / 1024) + " KiB)";
    if (st.st_size > off_t(mostBytes)) {
        read.problem = tooLarge;
        return read;
    }
    // The size can change under us, so the bound is kept while reading too.
    for (char buffer[8192];;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.problem = errnoText();
            return read;
        }
        if (n == 0)
            break;
        read.text.append(buffer, std::size_t(n));
        if (read.text.size() > mostBytes) {
            read.problem = tooLarge;
            return read;
        }
    }
    return read;
}

std::optional<std::string> replaceWhole(const std::string& target, const std::string& text) {
    // A device, a FIFO or a folder in the file's place is not the game's to
    // replace (a renamed file over /dev/null would break the system).
    struct stat oldStat;
    const bool exists = ::lstat(target.c_str(), &oldStat) == 0;
    if (exists && !S_ISREG(oldStat.st_mode))
        return target + " is not a regular file; it is left as it is";
    const bool hadFile = exists;

    // The text goes to a file beside the old one, with a name no other game
    // uses, and is renamed over it once it is whole and on disk: whenever
    // the game stops, the old file or the new one is there, never a part of
    // one, and two games writing at once each rename a whole file.  Made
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
        return temporary + ": " + errnoText();
    if (hadFile)
        ::fchmod(out.fd, oldStat.st_mode & 07777);
    auto failRemoving = [&](const std::string& what) {
        ::unlink(temporary.c_str());
        return what;
    };
    if (!writeAll(out.fd, text))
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
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return std::nullopt;
}

} // namespace grallow::files
