// Stadium 3: a modern arena, a two-tier bowl in two blues closed all round,
// under a white roof ring whose front edge carries the floodlights.  Over the
// main stand, where the broadcast camera sits, bowl and roof stay low.
#include "grounds/GroundTextures.h"
#include "grounds/Grounds.h"
#include "grounds/StadiumParts.h"

#include <algorithm>

namespace forge::grounds {

void buildModernArena(GroundKit& kit, const grallow::Ground& g) {
    const grallow::PitchLines& l = g.lines;
    const Path edge = roundedRect(l.downLine - 190.0f, l.upLine + 190.0f, l.rightLine - 280.0f,
                                  l.leftLine + 280.0f, 520, 700);
    addPitch(kit, g, edge, {{76, 148, 60, 255}, {60, 128, 48, 255}, 303, 110, nullptr});

    const std::uint16_t concrete =
        kit.textured("concrete", "concrete.jpg", roughTexture({186, 186, 184, 255}, 14, 0.04, 31));
    const std::uint16_t wall = kit.reuse("wall", "concrete.jpg", 0.85f, {140, 150, 170});
    const std::vector<Rgba> fans = {{30, 80, 170, 255},   {30, 80, 170, 255}, {240, 240, 240, 255},
                                    {20, 30, 60, 255},    {110, 180, 230, 255}, {200, 40, 40, 255}};
    const std::uint16_t lower =
        kit.textured("seats lower", "crowd_lower.jpg", crowdTexture({22, 70, 160, 255}, fans, 0.72, 32));
    const std::uint16_t upper =
        kit.textured("seats upper", "crowd_upper.jpg", crowdTexture({70, 140, 210, 255}, fans, 0.6, 33));
    const std::uint16_t boards = kit.textured(
        "boards", "boards.jpg",
        boardTexture({"NEXORA", "PELLIX", "ORVENDA", "SKYVO", "DUNMAR", "TEKLA"},
                     {{10, 20, 60, 255}, {90, 220, 250, 255}, {250, 250, 250, 255},
                      {0, 120, 200, 255}, {240, 80, 20, 255}, {255, 255, 255, 255}},
                     34));
    const std::uint16_t roof = kit.textured("roof", "roof.jpg", roofTexture({228, 230, 234, 255}, 35));
    const std::uint16_t under = kit.reuse("roof under", "roof.jpg", 0.55f, {210, 215, 225});
    const std::uint16_t lamps = kit.textured("lamps", "lamps.jpg", lampTexture(), 1.6f);
    const std::uint16_t apron =
        kit.textured("apron", "apron.jpg", roughTexture({70, 110, 60, 255}, 10, 0.03, 36));

    addFloorBand(kit.mesh, edge, apron, 0, 70, 400, 70);
    addBoards(kit, g, boards, concrete, 100, 200, 44);

    Path ring = edge;
    setLowness(ring, [](vector3df out) {
        const float t = std::clamp((-out.X - 0.45f) / 0.45f, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    });

    Section bowl;
    bowl.points = {{70, 0},     {70, 55},   {100, 55},  {560, 320},  {560, 400},
                   {600, 400},  {1000, 690}, {1000, 740}, {1040, 740}, {1040, 0}};
    bowl.low = {{70, 0},    {70, 55},   {100, 55},  {560, 320}, {560, 350},
                {600, 350}, {600, 350}, {600, 350}, {610, 350}, {610, 0}};
    bowl.bands = {{wall, 200, 55},    {concrete, 200, 40}, {lower, 640, 320},
                  {boards, 640, 80},  {concrete, 200, 40}, {upper, 640, 320},
                  {wall, 300, 50},    {concrete, 200, 40}, {wall, 400, 400}};
    kit.mesh.part("bowl");
    sweep(kit.mesh, ring, bowl);

    // The roof ring: a light lattice edge full of lamps in front, the sheet
    // rising gently to the back.  Over the main stand it shrinks to a strip
    // behind the camera.
    Section roofRing;
    roofRing.points = {{420, 900}, {420, 960}, {1120, 1010}, {1120, 980}};
    roofRing.low = {{1060, 760}, {1060, 780}, {1120, 790}, {1120, 770}};
    roofRing.bands = {{lamps, 60, 60}, {roof, 300, 300}, {wall, 300, 30}, {under, 300, 300}};
    roofRing.closed = true;
    kit.mesh.part("roof");
    sweep(kit.mesh, ring, roofRing);

    // Slim masts carry the roof at the back of the bowl.
    kit.mesh.part("masts");
    for (std::size_t i = 0; i < ring.size(); i += 3) {
        const PathPoint& p = ring[i];
        if (p.low > 0.05f)
            continue;
        const vector3df foot = p.at + p.out * 1080;
        kit.mesh.box(wall, foot - vector3df(10, 0, 10), foot + vector3df(10, 1000, 10), 100);
    }
}

} // namespace forge::grounds
