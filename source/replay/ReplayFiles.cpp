/*
 * Saves, lists and reads replays as files in one folder, with the file name as the only index.
 * replayFileName writes the time, ground and score into the name, and entryOf reads them back, so
 * the two must change together. Saving, listing and pruning see only names that entryOf accepts;
 * other files in the folder are left alone. Reading a file goes by its bytes and ignores its name.
 */
#include "replay/ReplayFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "files/WholeFile.h"
#include "pitch/GroundCatalogue.h"
#include "replay/ReplayCodec.h"

namespace grallow {

namespace {

bool isReplayName(const std::string& name) { return entryOf("", name).has_value(); }

std::vector<std::string> replayNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened counts as one without replays.
    if (!dir)
        return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (isReplayName(name))
            names.push_back(name);
    }
    ::closedir(dir);
    // The names begin with a zero-padded date and time, largest unit first, so sorting them as
    // text sorts them by that time.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::string replayFolder(const char* xdgDataHome, const char* home) {
    return files::xdgPath(xdgDataHome, home, ".local/share", "grallow/replays");
}

std::string replayFolderFromEnvironment() { return replayFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

// entryOf builds the same wording from a file name, so change both together.
std::string groundName(unsigned ground) {
    return ground == streetGround ? "Street" : "Stadium " + std::to_string(ground);
}

// Ground 3 with red on 2 and blue on 1 gives a name ending in "_stadium-3_2-1" and the extension.
// The time is local, not UTC.
std::string replayFileName(std::time_t ended, unsigned ground, int redGoals, int blueGoals) {
    std::tm local{};
    ::localtime_r(&ended, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string where = ground == streetGround ? "street" : "stadium-" + std::to_string(ground);
    return std::string(when) + "_" + where + "_" + std::to_string(redGoals) + "-" + std::to_string(blueGoals) +
           replayExtension;
}

namespace {

// Two matches that end in the same second on the same ground with the same
// score (two games on one machine) each keep their own file: the later one
// takes the name with "-2", "-3" ... before its ending.
// The name is taken by making the file, so that two games saving at the
// same moment cannot both take it.
std::string freeName(const std::string& folder, const std::string& name) {
    // The number goes before the last dot, so that the extension stays at the end where entryOf
    // looks for it.
    const std::size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot), ending = dot == std::string::npos ? "" : name.substr(dot);
    std::string candidate = name;
    for (int n = 2; n < 100; ++n) {
        // O_EXCL makes the call fail with EEXIST when the name is taken, so checking and taking
        // are one step. The empty file left here holds the name until saveReplay replaces it.
        const int fd = ::open((folder + "/" + candidate).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            break;
        }
        // A higher number helps only when the name is taken. After any other failure the write in
        // saveReplay is left to report the trouble.
        if (errno != EEXIST)
            break;
        candidate = stem + "-" + std::to_string(n) + ending;
    }
    return candidate;
}

} // namespace

// Returns nothing on success, else one line saying why. The folder is made first because freeName
// creates a file in it, and old replays are removed last, so that a failed save costs none of
// them.
std::optional<std::string> saveReplay(const std::string& folder, const std::string& name, const Replay& r) {
    if (folder.empty())
        return "grallow: replay not saved: neither XDG_DATA_HOME nor HOME names a folder for it";
    auto fail = [&](const std::string& what) { return files::oneLine("grallow: " + folder + ": replay not saved: " + what); };
    if (std::string why; !files::makeFolder(folder, why))
        return fail(why);
    if (const std::optional<std::string> problem =
            files::replaceWhole(folder + "/" + freeName(folder, name), encodeReplay(r)))
        return fail(*problem);
    const std::vector<std::string> names = replayNames(folder);
    // Removes from the front of the sorted names, the earliest times. Adding on the left avoids an
    // unsigned size - keptReplays, which would wrap when there are fewer. With 5 names and 3 to
    // keep, i stops after 0 and 1.
    for (std::size_t i = 0; i + keptReplays < names.size(); ++i)
        ::unlink((folder + "/" + names[i]).c_str());
    return std::nullopt;
}

ReplayFileRead readReplayFile(const std::string& path) {
    ReplayFileRead out;
    auto fail = [&](const std::string& what) {
        out.error = files::oneLine("grallow: " + path + ": " + what);
        return out;
    };
    // The size limit applies before decoding, so an oversized file is turned down without being
    // parsed.
    files::WholeRead read = files::readWhole(path, mostReplayBytes);
    if (read.missing)
        return fail("no such file");
    if (read.problem)
        return fail(*read.problem);
    DecodedReplay decoded = decodeReplay(read.text);
    if (!decoded.error.empty())
        return fail(decoded.error);
    // The replay is filled in only here, after every check, so each failing return carries an
    // error and no replay.
    out.replay = std::move(decoded.replay);
    return out;
}

// Decides which files count as replays, and so also which ones saveReplay may delete: loosening
// the pattern puts more files up for removal. Only the name is examined; the file is not opened.
std::optional<ReplayEntry> entryOf(const std::string& folder, const std::string& name) {
    int year, month, day, hour, minute, second, red, blue, n = 0;
    char where[16] = {};
    const std::size_t ext = std::string(replayExtension).size();
    if (name.size() <= ext || name.size() > 64 || name.compare(name.size() - ext, ext, replayExtension) != 0)
        return std::nullopt;
    const std::string stem = name.substr(0, name.size() - ext);
    // The %n does not count toward the 9 results; it stores where the score ended. For a stem
    // ending in "_street_2-1-3" the score is 2-1 and the rest is "-3". The ground may hold hyphens
    // but no underscore, and its 15 characters leave room for the closing null.
    if (std::sscanf(stem.c_str(), "%4d-%2d-%2d_%2d-%2d-%2d_%15[a-z0-9-]_%3d-%3d%n", &year, &month, &day, &hour, &minute,
                    &second, where, &red, &blue, &n) != 9)
        return std::nullopt;
    // A second match of the same second, ground and score ends in "-2" ... "-99".
    const std::string rest = stem.substr(std::size_t(n));
    if (!rest.empty() && (rest.size() > 3 || rest[0] != '-' || rest.size() < 2 ||
                          rest.find_first_not_of("0123456789", 1) != std::string::npos))
        return std::nullopt;
    // Nine characters are "stadium-" and a single digit, so "stadium-3" becomes "Stadium 3" and
    // "stadium-12" is no replay.
    const std::string place = where;
    std::string ground;
    if (place == "street")
        ground = "Street";
    else if (place.rfind("stadium-", 0) == 0 && place.size() == 9 && place[8] >= '1' && place[8] <= '9')
        ground = "Stadium " + place.substr(8);
    else
        return std::nullopt;
    char when[32];
    // The seconds must be in the name but are not shown in the entry.
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return ReplayEntry{folder.empty() ? name : folder + "/" + name, when, ground,
                       "Red " + std::to_string(red) + " - " + std::to_string(blue) + " Blue"};
}

std::vector<ReplayEntry> listReplays(const std::string& folder) {
    std::vector<ReplayEntry> entries;
    std::vector<std::string> names = replayNames(folder);
    // The names come sorted by rising time; reversing them lists the latest first.
    std::reverse(names.begin(), names.end());
    for (const std::string& name : names)
        if (std::optional<ReplayEntry> e = entryOf(folder, name))
            entries.push_back(*e);
    return entries;
}

} // namespace grallow
