#include "media/CheckedLoad.h"

#include <filesystem>
#include <system_error>

#include "media/Verdicts.h"

namespace grallow::media {

using namespace irr;

namespace {

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Where the engine's model readers look for a picture the model names: the
// name as it stands, else its file name in the model's own folder.
std::string pictureFileOf(const std::string& model, const std::string& name) {
    if (isFile(name))
        return name;
    const std::filesystem::path beside =
        std::filesystem::path(model).parent_path() / std::filesystem::path(name).filename();
    return beside.string();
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
    for (const std::string& name : model.textures) {
        const std::string picture = pictureFileOf(path, name);
        if (const Problem& problem = pictureVerdict(picture)) {
            reportOnce(picture, *problem);
            if (isFile(picture))
                standIn(smgr->getVideoDriver(), smgr->getFileSystem(), picture);
        }
    }
    return smgr->getMesh(path.c_str());
}

} // namespace grallow::media
