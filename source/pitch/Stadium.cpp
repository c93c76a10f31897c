/*
 * Copies a catalogue ground's lines and floor margins into plain match data, and separately puts
 * its model and lights into the scene. The two halves share nothing but the Ground they read, so
 * keepOnFloor works without a scene. X runs from the down line to the up line, and Z from the
 * right line to the left line.
 */
#include "pitch/Stadium.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"

namespace grallow {

using namespace irr;

Stadium::Stadium(const Ground& ground) {
    const PitchLines& l = ground.lines;
    leftLine = l.leftLine;
    rightLine = l.rightLine;
    upLine = l.upLine;
    downLine = l.downLine;
    leftGoalUpLine = l.leftGoalUpLine;
    leftGoalDownLine = l.leftGoalDownLine;
    rightGoalUpLine = l.rightGoalUpLine;
    rightGoalDownLine = l.rightGoalDownLine;
    floor = ground.floor;
}

void Stadium::keepOnFloor(core::vector3df& at) const {
    // Each range needs its lower line first: down below up, right below left. With an up line of
    // 100 and a margin of 20, an X of 130 becomes 120; Y is left as it is.
    at.X = core::clamp(at.X, f32(downLine - floor.beyondSideLines), f32(upLine + floor.beyondSideLines));
    at.Z = core::clamp(at.Z, f32(rightLine - floor.beyondEndLines), f32(leftLine + floor.beyondEndLines));
}

namespace {

void addLight(scene::ISceneManager* smgr, core::vector3df at) {
    scene::ILightSceneNode* light =
        smgr->addLightSceneNode(nullptr, core::vector3df(0, 0, 0), video::SColorf(1, 1, 1, 1), 5000.0f, -1);
    if (light)
        light->setPosition(at);
}

} // namespace

scene::ISceneNode* addGroundModel(const Ground& ground, scene::ISceneManager* smgr) {
    scene::IAnimatedMesh* mesh = media::loadMesh(smgr, mediaFile(ground.model).c_str());
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    if (node) {
        node->setMaterialFlag(video::EMF_LIGHTING, ground.lightning);
        // A shine whose colour is black adds nothing to the picture, but the
        // renderer would still work out that second colour for every pixel.
        for (u32 i = 0; i < node->getMaterialCount(); ++i) {
            video::SMaterial& material = node->getMaterial(i);
            // The mask drops the alpha, so opaque black (0xff000000) counts as black too.
            if ((material.SpecularColor.color & 0x00ffffff) == 0)
                material.Shininess = 0;
        }
        node->setPosition(ground.translate);
        node->setRotation(ground.rotate);
        node->setScale(ground.scale);
    }
    // The lights are placed from the lines, not from the model, so they are added even when node
    // is null.
    const PitchLines& l = ground.lines;
    const f32 up = f32(l.upLine), down = f32(l.downLine), left = f32(l.leftLine), right = f32(l.rightLine);
    addLight(smgr, core::vector3df(up, 3000, right));
    addLight(smgr, core::vector3df(up, 3000, left));
    addLight(smgr, core::vector3df(down, 3000, left));
    addLight(smgr, core::vector3df(down, 3000, right));
    addLight(smgr, core::vector3df(0, 5000, 0));
    return node;
}

} // namespace grallow
