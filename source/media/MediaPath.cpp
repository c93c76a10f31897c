/*
 * Keeps the one media root that file names are joined to, and searches for it. locateMedia tries
 * the path relative to the working directory first, then two folders derived from the executable,
 * and stores the first that passes isMediaFolder. Paths that mediaFile built earlier keep the
 * older root, so the root must be settled before they are made.
 */
#include "media/MediaPath.h"

#include <filesystem>
#include <system_error>

namespace grallow {

namespace fs = std::filesystem;

namespace {
std::string root = "../../media/";

// A folder named media is not enough (seen from a home folder, ../../media
// is the system's /media): it must hold the game's files.
bool isMediaFolder(const fs::path& p) {
    int found = 0;
    for (const char* marker : mediaMarkers) {
        std::error_code ec;
        // On an error is_regular_file returns false, which adds 0, so an unreadable marker counts
        // as absent.
        found += fs::is_regular_file(p / marker, ec);
    }
    return found >= 2;
}
} // namespace

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

bool locateMedia(const std::string& executablePath, std::vector<std::string>& tried) {
    const std::string relative = "../../media/";
    if (isMediaFolder(relative)) {
        root = relative;
        return true;
    }
    std::error_code ec;
    // Links are resolved first, so that the parent folders below are those of the real program.
    fs::path exe = fs::canonical(executablePath, ec);
    if (ec)
        exe = fs::absolute(executablePath, ec);
    // Beside the program as built (bin/linux/../../media), then where an
    // installed program keeps them (games/../share/grallow).
    const fs::path folders[] = {exe.parent_path() / ".." / ".." / "media",
                                exe.parent_path() / ".." / "share" / "grallow"};
    tried = {fs::absolute(relative, ec).lexically_normal().string()};
    for (const fs::path& folder : folders) {
        if (isMediaFolder(folder)) {
            // Joining an empty name adds the closing slash: /opt/bin/linux/game gives /opt/media/.
            root = (folder.lexically_normal() / "").string();
            tried.clear();
            return true;
        }
        tried.push_back(folder.lexically_normal().string());
    }
    return false;
}

std::string missingMediaMessage(const std::vector<std::string>& tried) {
    std::string files;
    for (const char* marker : mediaMarkers)
        files += (files.empty() ? "" : ", ") + std::string(marker);
    std::string line = "no media folder found: none of these holds the game's files (" + files + "):";
    for (std::size_t i = 0; i < tried.size(); ++i)
        line += (i ? ", " : " ") + tried[i];
    return line;
}

const std::string& mediaRoot() { return root; }

void setMediaRoot(const std::string& r) {
    root = r;
    // mediaFile joins plain text, so without the slash media and duduk.wav would become
    // mediaduduk.wav.
    if (root.empty() || root.back() != '/')
        root += '/';
}

std::string mediaFile(const std::string& relative) { return root + relative; }

} // namespace grallow
