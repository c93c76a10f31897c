/*
 * Puts a ground's model into the scene, lights it and holds the pitch lines. buildStadium drives
 * it: the constructor makes the node and sets its materials and placing, then the setters copy the
 * lines and floor margins from the catalogue entry, and the lights are placed from those same
 * lines. The lines and margins are zero until then, so keepOnFloor gives a useful answer only once
 * the setters have run.
 */
#include "pitch/Stadium.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"

namespace grallow {

using namespace irr;

Stadium::Stadium(const char* location, scene::ISceneManager* smgr, core::vector3df rotate,
                 core::vector3df translate, core::vector3df scale, bool lightning)
    : mesh(media::loadMesh(smgr, location)), stadiumNode(nullptr) {
    stadiumNode = smgr->addAnimatedMeshSceneNode(mesh);
    if (stadiumNode) {
        stadiumNode->setMaterialFlag(video::EMF_LIGHTING, lightning);
        // A shine whose colour is black adds nothing to the picture, but the
        // renderer would still work out that second colour for every pixel.
        for (u32 i = 0; i < stadiumNode->getMaterialCount(); ++i) {
            // Taken by reference, so that the change below reaches the node's material and not a
            // copy.
            video::SMaterial& material = stadiumNode->getMaterial(i);
            // The mask drops the alpha byte: 0xff000000 counts as black just as 0 does.
            if ((material.SpecularColor.color & 0x00ffffff) == 0)
                material.Shininess = 0;
        }
        stadiumNode->setPosition(translate);
        stadiumNode->setRotation(rotate);
        stadiumNode->setScale(scale);
    }
}

void Stadium::setLight(scene::ISceneManager* smgr, core::vector3df lightLocation) {
    scene::ILightSceneNode* light =
        smgr->addLightSceneNode(nullptr, core::vector3df(0, 0, 0), video::SColorf(1, 1, 1, 1), 5000.0f, -1);
    if (light)
        light->setPosition(lightLocation);
}

void Stadium::keepOnFloor(core::vector3df& at) const {
    // X runs between the down and up lines, Z between the right and left ones; Y is left alone.
    // With upLine 1000 and a margin of 50, an X of 1200 comes back as 1050.
    at.X = core::clamp(at.X, f32(downLine - floor.beyondSideLines), f32(upLine + floor.beyondSideLines));
    at.Z = core::clamp(at.Z, f32(rightLine - floor.beyondEndLines), f32(leftLine + floor.beyondEndLines));
}

Stadium* buildStadium(const Ground& ground, scene::ISceneManager* smgr) {
    auto* stat = new Stadium(mediaFile(ground.model).c_str(), smgr, ground.rotate, ground.translate,
                             ground.scale, ground.lightning);
    const PitchLines& l = ground.lines;
    stat->setLeftLine(l.leftLine);
    stat->setRightLine(l.rightLine);
    stat->setUpLine(l.upLine);
    stat->setDownLine(l.downLine);
    stat->setLeftGoalUpLine(l.leftGoalUpLine);
    stat->setLeftGoalDownLine(l.leftGoalDownLine);
    stat->setRightGoalUpLine(l.rightGoalUpLine);
    stat->setRightGoalDownLine(l.rightGoalDownLine);
    stat->setFloor(ground.floor);

    const f32 up = f32(l.upLine), down = f32(l.downLine), left = f32(l.leftLine), right = f32(l.rightLine);
    stat->setLight(smgr, core::vector3df(up, 3000, right));
    stat->setLight(smgr, core::vector3df(up, 3000, left));
    stat->setLight(smgr, core::vector3df(down, 3000, left));
    stat->setLight(smgr, core::vector3df(down, 3000, right));
    stat->setLight(smgr, core::vector3df(0, 5000, 0));
    return stat;
}

} // namespace grallow
