#include "shell/MediaPath.h"

#include <filesystem>
#include <system_error>

namespace grallow {

namespace {
std::string root = "../../media/";

// A folder named media is not enough (seen from a home folder, ../../media
// is the system's /media): it must hold the game's files.
bool isMediaFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p / "skydome.jpg", ec);
}
} // namespace

bool locateMedia(const std::string& executablePath, std::string& searched) {
    const std::string relative = "../../media/";
    if (isMediaFolder(relative)) {
        root = relative;
        return true;
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical(executablePath, ec);
    if (ec)
        exe = std::filesystem::absolute(executablePath, ec);
    const std::filesystem::path beside = exe.parent_path() / ".." / ".." / "media";
    if (isMediaFolder(beside)) {
        root = (beside.lexically_normal() / "").string();
        return true;
    }
    searched = std::filesystem::absolute(relative, ec).lexically_normal().string() + " and " +
               beside.lexically_normal().string();
    return false;
}

const std::string& mediaRoot() { return root; }

void setMediaRoot(const std::string& r) {
    root = r;
    if (root.empty() || root.back() != '/')
        root += '/';
}

std::string mediaFile(const std::string& relative) { return root + relative; }

} // namespace grallow
