#include "shell/SelectionMarker.h"

#include <cmath>

#include "shell/DrawnInOrder.h"
#include "shell/LayerMeshNode.h"

namespace grallow {

using namespace irr;

namespace {

// The scene manager keeps the rings; they are found again by these ids.
constexpr s32 markerIds[2] = {0x53454c31, 0x53454c32};

constexpr u16 segments = 40;

// Team `team`'s ring: flat, facing up, in the team's colour, as one mesh.
scene::SMesh* ringMesh(int team) {
    const video::SColor colour(markerColours[team - 1]);
    auto* buffer = new scene::SMeshBuffer;
    for (u16 i = 0; i < segments; ++i) {
        const f32 a = f32(i) * 2 * core::PI / segments;
        const f32 x = std::cos(a), z = std::sin(a);
        for (const f32 r : {markerInnerRadius, markerOuterRadius})
            buffer->Vertices.push_back(video::S3DVertex(x * r, 0, z * r, 0, 1, 0, colour, 0, 0));
    }
    for (u16 i = 0; i < segments; ++i) {
        const u16 in = u16(2 * i), out = u16(in + 1);
        const u16 nextIn = u16(2 * ((i + 1) % segments)), nextOut = u16(nextIn + 1);
        for (const u16 v : {in, nextIn, out, out, nextIn, nextOut})
            buffer->Indices.push_back(v);
    }
    buffer->recalculateBoundingBox();
    video::SMaterial& material = buffer->Material;
    material.Lighting = false;
    material.FogEnable = false;
    material.BackfaceCulling = false;
    // Lifted a little and pulled toward the camera in depth, the ring never
    // flickers against the grass under it, even at the far touchline.
    material.PolygonOffsetFactor = 3;
    material.PolygonOffsetDirection = video::EPO_FRONT;
    // Hidden by what stands on it, the players' feet and the ball, but
    // never hiding the other ring: the two lie at the same height, and the
    // one drawn later is the one on top.
    material.ZBuffer = video::ECFN_LESSEQUAL;
    material.ZWriteEnable = false;

    auto* mesh = new scene::SMesh;
    mesh->addMeshBuffer(buffer);
    buffer->drop();
    mesh->recalculateBoundingBox();
    return mesh;
}

} // namespace

void createSelectionMarkers(MatchScene& sc) {
    // Drawn after everything solid, so that the grass cannot cover them and
    // the players' feet can; team 1's before team 2's, so that where the
    // rings overlap team 2's lies on top in every frame.
    auto* layer = new DrawnInOrder(sc.smgr->getRootSceneNode(), sc.smgr, scene::ESNRP_TRANSPARENT);
    layer->drop();  // the root node holds it
    for (int team = 1; team <= 2; ++team) {
        scene::SMesh* mesh = ringMesh(team);
        auto* ring = new LayerMeshNode(layer, sc.smgr, mesh, markerIds[team - 1]);
        ring->drop();  // the layer holds it
        mesh->drop();
        ring->setPosition(core::vector3df(0, markerHeight, 0));
        sc.markers[team - 1] = ring;
    }
}

void placeSelectionMarker(MatchScene& sc, int team, const core::vector3df& feet) {
    if (scene::ISceneNode* ring = selectionMarker(sc, team))
        ring->setPosition(core::vector3df(feet.X, markerHeight, feet.Z));
}

scene::ISceneNode* selectionMarker(const MatchScene& sc, int team) {
    return sc.markers[team - 1];
}

} // namespace grallow
