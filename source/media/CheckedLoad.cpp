#include "media/CheckedLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "media/MediaPath.h"
#include "media/Verdicts.h"

namespace grallow::media {

using namespace irr;

namespace fs = std::filesystem;

namespace {

// The engine opens a picture whenever anything answers to its name: a
// folder, a pipe or a device as well as a file.
bool exists(const std::string& p) { return ::access(p.c_str(), F_OK) == 0; }

// Where the engine's model readers look for a picture the model names: the
// name as it stands (from the working folder, or absolute), else its file
// name in the model's own folder.
std::string pictureFileOf(const std::string& model, const std::string& name) {
    if (!name.empty() && exists(name))
        return name;
    return (fs::path(model).parent_path() / fs::path(name).filename()).string();
}

// The absolute path through any links, as the engine names the file.
fs::path real(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec).lexically_normal();
    return r.has_filename() ? r : r.parent_path();
}

bool inside(const fs::path& file, const fs::path& folder) {
    const fs::path rel = real(file).lexically_relative(folder);
    return !rel.empty() && rel.is_relative() && *rel.begin() != "..";
}

// The folder a model's pictures must come from: the media folder when the
// model is in it, else (a model loaded from elsewhere) the model's own.
fs::path pictureFolderOf(const std::string& model) {
    const fs::path media = real(mediaRoot());
    return inside(model, media) ? media : real(fs::path(model).parent_path());
}

// Why the engine must not open the picture at `path`, or nothing.  It is
// opened without waiting, as a pipe with no writer would keep the engine's
// open() waiting for ever, and judged by what was opened.
Problem unreadable(const std::string& path, const fs::path& folder) {
    if (!inside(path, folder))
        return damaged("the model names a picture outside the media folder");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::string("not a readable file");
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return std::string("not a regular file");
    return std::nullopt;
}

// Puts a white 1 x 1 texture into the driver's cache under the name the
// engine will ask for, so that it is found there and the file is never read.
void standIn(video::IVideoDriver* driver, io::IFileSystem* files, const std::string& picture) {
    const io::path name = files->getAbsolutePath(picture.c_str());
    if (driver->findTexture(name))
        return;
    video::IImage* white = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(1, 1));
    if (!white)
        return;
    white->fill(video::SColor(255, 255, 255, 255));
    driver->addTexture(name, white);
    white->drop();
}

} // namespace

video::ITexture* loadPicture(video::IVideoDriver* driver, const std::string& path, MipMaps mipMaps) {
    if (const Problem& problem = pictureVerdict(path)) {
        reportOnce(path, *problem);
        return nullptr;
    }
    const bool made = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps == MipMaps::make);
    video::ITexture* texture = driver->getTexture(path.c_str());
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, made);
    return texture;
}

gui::IGUIFont* loadFont(gui::IGUIEnvironment* guienv, const std::string& path) {
    if (const Problem& problem = pictureVerdict(path)) {
        reportOnce(path, *problem);
        return nullptr;
    }
    return guienv->getFont(path.c_str());
}

void checkPictureAhead(const std::string& path) { pictureVerdict(path); }

scene::IAnimatedMesh* loadMesh(scene::ISceneManager* smgr, const std::string& path) {
    const ModelWalk& model = modelVerdict(path);
    if (model.problem) {
        reportOnce(path, *model.problem);
        return nullptr;
    }
    const fs::path folder = pictureFolderOf(path);
    for (const std::string& name : model.textures) {
        if (name.empty())
            continue; // the engine asks for no picture then
        const std::string picture = pictureFileOf(path, name);
        if (!exists(picture)) {
            reportOnce(picture, "missing"); // the engine finds nothing either
            continue;
        }
        Problem problem = unreadable(picture, folder);
        if (!problem)
            problem = pictureVerdict(picture);
        if (problem) {
            reportOnce(picture, *problem);
            standIn(smgr->getVideoDriver(), smgr->getFileSystem(), picture);
        }
    }
    return smgr->getMesh(path.c_str());
}

} // namespace grallow::media
