#include "media/Verdicts.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "media/ModelCheck.h"
#include "media/PictureCheck.h"
#include "media/SoundCheck.h"

namespace grallow::media {

namespace {

// One file may be named in several ways ("../../media/x.jpg", a model's
// folder plus its texture name): the key is the absolute, normalised path.
std::string keyOf(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// Files may be checked ahead on another thread (the start menu's, while the
// window opens); whoever asks for a file being checked waits for its verdict.
std::mutex checking;

template <typename Verdict, typename Check>
const Verdict& remembered(std::map<std::string, Verdict>& verdicts, const std::string& path, Check check) {
    const std::string key = keyOf(path);
    const std::lock_guard<std::mutex> lock(checking);
    auto found = verdicts.find(key);
    if (found == verdicts.end())
        found = verdicts.emplace(key, check(path)).first;
    return found->second;
}

std::map<std::string, Problem> pictures, sounds;
std::map<std::string, ModelWalk> models;
std::set<std::string> reported;

} // namespace

const Problem& pictureVerdict(const std::string& path) { return remembered(pictures, path, checkPicture); }
const Problem& soundVerdict(const std::string& path) { return remembered(sounds, path, checkSound); }
const ModelWalk& modelVerdict(const std::string& path) {
    return remembered(models, path, [](const std::string& p) { return walkModel(p); });
}

void reportOnce(const std::string& path, const std::string& problem) {
    const std::lock_guard<std::mutex> lock(checking);
    if (reported.insert(keyOf(path)).second)
        std::fprintf(stderr, "grallow: %s is %s\n", path.c_str(), problem.c_str());
}

} // namespace grallow::media
