// Stadium 1, the grandest: a vast open bowl of three tiers in deep red and
// blue, rows of floodlights along its rim.  The main stand, under the
// broadcast camera, keeps only its lower tier so the camera sees over it.
#include "grounds/GroundTextures.h"
#include "grounds/Grounds.h"
#include "grounds/StadiumParts.h"

#include <algorithm>
#include <cmath>

namespace forge::grounds {

void buildGrandBowl(GroundKit& kit, const grallow::Ground& g) {
    const grallow::PitchLines& l = g.lines;
    const Path edge = roundedRect(l.downLine - 200.0f, l.upLine + 200.0f, l.rightLine - 300.0f,
                                  l.leftLine + 300.0f, 560, 700);
    addPitch(kit, g, edge, {{84, 150, 62, 255}, {66, 128, 50, 255}, 101, 110, nullptr});

    const std::uint16_t concrete =
        kit.textured("concrete", "concrete.jpg", roughTexture({172, 168, 160, 255}, 18, 0.05, 11));
    const std::uint16_t cinder =
        kit.textured("cinder", "cinder.jpg", roughTexture({120, 70, 56, 255}, 14, 0.1, 12));
    const std::uint16_t walls = kit.reuse("walls", "concrete.jpg", 0.8f, {200, 205, 225});
    // Each tier's crowd wears mostly its own colour.
    const std::vector<Rgba> redFans = {{150, 20, 40, 255}, {150, 20, 40, 255}, {110, 16, 30, 255},
                                       {210, 210, 210, 255}, {40, 40, 45, 255}, {230, 190, 30, 255}};
    const std::vector<Rgba> blueFans = {{28, 52, 150, 255}, {28, 52, 150, 255}, {20, 30, 90, 255},
                                        {210, 210, 210, 255}, {40, 40, 45, 255}, {150, 20, 40, 255}};
    const std::uint16_t redSeats = kit.textured(
        "seats red", "crowd_red.jpg", crowdTexture({150, 24, 44, 255}, redFans, 0.8, 13));
    const std::uint16_t blueSeats = kit.textured(
        "seats blue", "crowd_blue.jpg", crowdTexture({28, 52, 150, 255}, blueFans, 0.75, 14));
    const std::uint16_t boards = kit.textured(
        "boards", "boards.jpg",
        boardTexture({"VORTA", "KELMAR", "ZENDO", "ORVENDA", "TRAXIS", "BLUMO"},
                     {{200, 20, 30, 255}, {250, 250, 250, 255}, {15, 30, 110, 255},
                      {250, 200, 20, 255}, {20, 20, 20, 255}, {60, 200, 240, 255}},
                     15));
    const std::uint16_t ribbon = kit.reuse("ribbon", "boards.jpg", 1.1f);

    addFloorBand(kit.mesh, edge, cinder, 0, 80, 300, 80);
    addBoards(kit, g, boards, concrete, 110, 220, 46);

    // The bowl, walked from the pitch side up over the three tiers.  On the
    // main (down) side it sinks to the lower tier alone.
    Section bowl;
    bowl.points = {{80, 0},     {80, 60},     {110, 60},    {620, 350},  {620, 430},
                   {660, 430},  {1060, 690},  {1060, 770},  {1100, 770}, {1620, 1080},
                   {1620, 1130}, {1680, 1130}, {1680, 0}};
    bowl.low = {{80, 0},    {80, 60},   {110, 60},  {620, 350}, {620, 390}, {660, 390},
                {660, 390}, {660, 390}, {660, 390}, {660, 390}, {660, 390}, {680, 390},
                {680, 0}};
    bowl.bands = {{walls, 200, 60},     {concrete, 200, 60},  {redSeats, 640, 320},
                  {ribbon, 640, 80},    {concrete, 200, 60},  {blueSeats, 640, 320},
                  {ribbon, 640, 80},    {concrete, 200, 60},  {redSeats, 640, 320},
                  {walls, 300, 50},     {concrete, 200, 60},  {walls, 400, 400}};
    Path ring = edge;
    setLowness(ring, [](vector3df out) {
        const float t = std::clamp((-out.X - 0.45f) / 0.45f, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    });
    kit.mesh.part("bowl");
    sweep(kit.mesh, ring, bowl);

    // Floodlights in rows along the rim, except over the main stand.
    const LightMaterials lights{kit.textured("steel", "steel.jpg", latticeTexture({170, 172, 178, 255})),
                                kit.textured("lamps", "lamps.jpg", lampTexture(), 1.6f)};
    kit.mesh.part("floodlights");
    for (std::size_t i = 0; i < ring.size(); i += 2) {
        const PathPoint& p = ring[i];
        if (p.low > 0.05f)
            continue;
        const vector3df foot = p.at + p.out * 1650;
        kit.mesh.box(lights.steel, foot + vector3df(-8, 1130, -8), foot + vector3df(8, 1300, 8), 64);
        addLampHead(kit.mesh, lights, foot + vector3df(0, 1330, 0) - p.out * 20, 220, 35);
    }
}

} // namespace forge::grounds
