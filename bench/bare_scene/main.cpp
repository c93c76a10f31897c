// The yardstick for the game's frame rate: the simplest Irrlicht scene in a
// window like the game's (its size, no stencil buffer): one textured plane
// under a camera, drawn as fast as it goes.  Frame rates move from machine
// to machine; the game's rate divided by this one, measured in the same
// run, does much less.
//   bare-scene SECONDS FRAMELOG [fill]
// writes one "frame MICROSECONDS" line per frame to FRAMELOG.  The plane
// covers two fifths of the window; with `fill` the camera looks straight
// down on it and it covers the whole window, as a ground does: the fastest
// any picture that textures every pixel once can be drawn.
#include <irrlicht.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/FrameLog.h"

using namespace irr;

namespace {

// A checkerboard, so that the plane is textured as the pitch is.
video::ITexture* checkerboard(video::IVideoDriver* driver) {
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(256, 256));
    for (u32 y = 0; y < 256; ++y)
        for (u32 x = 0; x < 256; ++x)
            image->setPixel(x, y, ((x / 32 + y / 32) % 2) ? video::SColor(255, 40, 140, 40)
                                                          : video::SColor(255, 60, 170, 60));
    video::ITexture* texture = driver->addTexture("checkerboard", image);
    image->drop();
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    const bool fill = argc == 4 && std::string(argv[3]) == "fill";
    if (argc != 3 && !fill) {
        std::fprintf(stderr, "usage: bare-scene SECONDS FRAMELOG [fill]\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    grallow::FrameLog log(argv[2], grallow::FrameLog::Clock::now());
    if (!log.problem().empty()) {
        std::fprintf(stderr, "bare-scene: %s\n", log.problem().c_str());
        return 1;
    }
    IrrlichtDevice* device = createDevice(video::EDT_OPENGL, core::dimension2d<u32>(1280, 768), 32, false, false);
    if (!device)
        return 1;
    video::IVideoDriver* driver = device->getVideoDriver();
    scene::ISceneManager* smgr = device->getSceneManager();
    scene::IMesh* plane = smgr->getGeometryCreator()->createPlaneMesh(core::dimension2d<f32>(400, 250),
                                                                     core::dimension2d<u32>(10, 10), nullptr,
                                                                     core::dimension2d<f32>(10, 10));
    scene::IMeshSceneNode* node = smgr->addMeshSceneNode(plane);
    plane->drop();
    node->setMaterialFlag(video::EMF_LIGHTING, false);
    node->setMaterialTexture(0, checkerboard(driver));
    scene::ICameraSceneNode* camera =
        fill ? smgr->addCameraSceneNode(nullptr, core::vector3df(0, 1000, 0), core::vector3df(0, 0, 0))
             : smgr->addCameraSceneNode(nullptr, core::vector3df(-2150, 1200, 0), core::vector3df(0, 0, 100));
    camera->setFarValue(8000);
    if (fill)
        camera->setUpVector(core::vector3df(0, 0, 1));

    const auto end = grallow::FrameLog::Clock::now() + std::chrono::duration<double>(seconds);
    log.mark("start");
    while (device->run() && grallow::FrameLog::Clock::now() < end) {
        driver->beginScene(true, true, video::SColor(255, 200, 200, 200));
        smgr->drawAll();
        driver->endScene();
        log.frame();
    }
    device->drop();
    return 0;
}
