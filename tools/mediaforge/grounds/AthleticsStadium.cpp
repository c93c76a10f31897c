// Stadium 4: an athletics stadium.  A red running track rings the pitch, one
// long tier of orange and yellow seats rises behind it, a cantilevered roof
// shades the far stand, and four tall floodlight masts stand outside.
#include "grounds/GroundTextures.h"
#include "grounds/Grounds.h"
#include "grounds/StadiumParts.h"

namespace forge::grounds {

void buildAthleticsStadium(GroundKit& kit, const grallow::Ground& g) {
    // The track's inner edge: straights beside the touch lines, half circles
    // round the ends wide enough to clear the corner flags.
    const float halfWidth = 1620, halfStraight = 1300;
    const Path edge = trackShape(halfWidth, halfStraight, 600);
    addPitch(kit, g, edge, {{90, 156, 66, 255}, {72, 136, 54, 255}, 404, 110, nullptr});

    const std::uint16_t track = kit.textured("track", "track.jpg", trackTexture(41));
    const std::uint16_t concrete =
        kit.textured("concrete", "concrete.jpg", roughTexture({176, 172, 164, 255}, 16, 0.05, 42));
    const std::uint16_t wall = kit.reuse("wall", "concrete.jpg", 0.9f, {235, 225, 205});
    const std::vector<Rgba> fans = {{240, 140, 20, 255}, {250, 210, 30, 255}, {240, 240, 240, 255},
                                    {30, 110, 60, 255},  {40, 40, 45, 255},   {240, 140, 20, 255}};
    const std::uint16_t seats =
        kit.textured("seats", "crowd.jpg", crowdTexture({236, 128, 24, 255}, fans, 0.55, 43));
    const std::uint16_t seatsYellow =
        kit.textured("seats yellow", "crowd_yellow.jpg", crowdTexture({240, 196, 30, 255}, fans, 0.55, 44));
    const std::uint16_t boards = kit.textured(
        "boards", "boards.jpg",
        boardTexture({"STRIDA", "OLMEC", "ORVENDA", "FJORA", "KAPRO", "VELIN"},
                     {{250, 250, 250, 255}, {20, 100, 50, 255}, {240, 140, 20, 255},
                      {255, 255, 255, 255}, {20, 20, 90, 255}, {250, 210, 30, 255}},
                     45));
    const std::uint16_t roof = kit.textured("roof", "roof.jpg", roofTexture({200, 202, 196, 255}, 46));
    const std::uint16_t under = kit.reuse("roof under", "roof.jpg", 0.55f, {220, 220, 215});

    addFloorBand(kit.mesh, edge, track, 0, 440, 500, 440);
    addFloorBand(kit.mesh, edge, concrete, 440, 520, 300, 80);
    addBoards(kit, g, boards, concrete, 110, 180, 40);

    // One tier all round: the track keeps it behind the broadcast camera.
    Section tier;
    tier.points = {{520, 0}, {520, 70}, {550, 70}, {1000, 330}, {1010, 330},
                   {1300, 510}, {1300, 560}, {1340, 560}, {1340, 0}};
    tier.bands = {{boards, 560, 70}, {concrete, 200, 40}, {seats, 640, 320}, {concrete, 200, 40},
                  {seatsYellow, 640, 320}, {wall, 300, 50}, {concrete, 200, 40}, {wall, 400, 400}};
    kit.mesh.part("stand");
    sweep(kit.mesh, edge, tier);

    // The roof over the far stand, its ends closed.
    const float x = halfWidth;
    const Path run = straightRun({x, 0, halfStraight + 500}, {x, 0, -halfStraight - 500}, {1, 0, 0}, 700);
    Section cantilever;
    cantilever.points = {{760, 760}, {760, 800}, {1420, 900}, {1420, 860}};
    cantilever.bands = {{wall, 400, 40}, {roof, 300, 300}, {wall, 300, 40}, {under, 300, 300}};
    cantilever.closed = true;
    kit.mesh.part("roof");
    sweep(kit.mesh, run, cantilever, wall);
    for (float z = -halfStraight - 400; z <= halfStraight + 400; z += 700)
        kit.mesh.box(wall, {x + 1350, 0, z - 12}, {x + 1400, 900, z + 12}, 100);

    const LightMaterials lights{kit.textured("steel", "steel.jpg", latticeTexture({190, 190, 186, 255})),
                                kit.textured("lamps", "lamps.jpg", lampTexture(), 1.6f)};
    for (float sx : {1.0f, -1.0f})
        for (float sz : {1.0f, -1.0f})
            addFloodlightTower(kit.mesh, lights, {sx * 2350, 0, sz * (halfStraight + 2200)}, 1400);
}

} // namespace forge::grounds
