// Stadium 2: an old-style ground of four separate stands in red, each under
// its own pitched roof held up by a row of white columns, a floodlight
// pylon in every open corner.  The stand under the broadcast camera is a low
// open terrace.
#include "grounds/GroundTextures.h"
#include "grounds/Grounds.h"
#include "grounds/StadiumParts.h"

namespace forge::grounds {
namespace {

// Material ids from the kit, gathered so that the stand and roof sections can share them.
struct StandMaterials {
    std::uint16_t seats, wall, walk, fascia, back, roof, roofFront, roofUnder, column;
};

// A roof over a stand: front edge at `front` (out) and `frontY`, back edge
// at `back` and `backY`, walked clockwise as a thin closed section.
Section roofSection(const StandMaterials& m, float front, float frontY, float back, float backY) {
    Section r;
    // The points run front bottom, front top, back top, back bottom, and closing the section adds
    // the fourth edge, so the four bands are front, top, back and underside. For 260, 900, 980,
    // 960 the front edge spans heights 900 to 936 and the back edge 960 to 990.
    r.points = {{front, frontY}, {front, frontY + 36}, {back, backY + 30}, {back, backY}};
    r.bands = {{m.roofFront, 400, 36}, {m.roof, 300, 300}, {m.back, 300, 30}, {m.roofUnder, 300, 300}};
    r.closed = true;
    return r;
}

void columns(GroundMesh& mesh, std::uint16_t mat, const Path& run, float out, float height) {
    // Gives six columns at 0.08, 0.248, 0.416, 0.584, 0.752 and 0.92 of the run, evenly set about
    // its middle; the next step, 1.088, ends the loop.
    for (float t = 0.08f; t < 1.0f; t += 0.168f) {
        const vector3df a = run.front().at, b = run.back().at;
        // Uses just the two end points and the first point's outward direction, so the run must be
        // straight.
        const vector3df base = a + (b - a) * t + run.front().out * out;
        mesh.cylinder(mat, base, 9, height, 6, 60);
    }
}

} // namespace

// Derives the grass edge from the pitch lines, makes the materials, then sweeps one cross-section
// along a straight run for each stand. The roofs and columns reuse the same runs, so they stay
// aligned with their stands when a run is moved.
void buildClassicGround(GroundKit& kit, const grallow::Ground& g) {
    const grallow::PitchLines& l = g.lines;
    // The edge lies 190 units outside the touch lines and 280 outside the end lines. Up and left
    // are the positive sides of X and Z, so down and right subtract.
    const float up = float(l.upLine) + 190, down = float(l.downLine) - 190;
    const float left = float(l.leftLine) + 280, right = float(l.rightLine) - 280;
    const Path edge = roundedRect(down, up, right, left, 40, 800);
    addPitch(kit, g, edge, {{70, 142, 54, 255}, {58, 122, 44, 255}, 202, 110, nullptr});

    const Image concreteImage = roughTexture({160, 158, 150, 255}, 18, 0.05, 21);
    StandMaterials m;
    m.walk = kit.textured("concrete", "concrete.jpg", concreteImage);
    // The reuse calls give a picture already named above another factor and colour, so wall, back,
    // roof front and columns all share concrete.jpg.
    m.wall = kit.reuse("wall", "concrete.jpg", 0.9f, {230, 225, 215});
    m.back = kit.reuse("back", "concrete.jpg", 0.8f, {190, 120, 100});
    const std::uint16_t apron =
        kit.textured("apron", "apron.jpg", roughTexture({92, 96, 90, 255}, 12, 0.08, 22));
    const std::vector<Rgba> fans = {{190, 20, 30, 255}, {190, 20, 30, 255}, {245, 245, 245, 255},
                                    {30, 30, 35, 255},  {200, 170, 40, 255}, {60, 80, 150, 255}};
    m.seats = kit.textured("seats", "crowd.jpg", crowdTexture({176, 26, 32, 255}, fans, 0.7, 23));
    m.fascia = kit.textured(
        "boards", "boards.jpg",
        boardTexture({"HALDEN", "MERRICK", "ORVENDA", "BRAXTON", "QUILL", "NORBY"},
                     {{250, 250, 250, 255}, {170, 20, 30, 255}, {20, 60, 40, 255},
                      {240, 220, 120, 255}, {30, 30, 30, 255}, {230, 120, 30, 255}},
                     24));
    m.roof = kit.textured("roof", "roof.jpg", roofTexture({150, 154, 160, 255}, 25));
    m.roofFront = kit.reuse("roof front", "concrete.jpg", 1.3f, {255, 255, 255});
    m.roofUnder = kit.reuse("roof under", "roof.jpg", 0.6f, {200, 200, 210});
    m.column = kit.reuse("columns", "concrete.jpg", 1.4f, {255, 255, 255});

    // The apron reaches 2600 units out, so it also lies under the stands and the pylons.
    addFloorBand(kit.mesh, edge, apron, 0, 2600, 500, 500);
    addBoards(kit, g, m.fascia, m.walk, 100, 200, 44);

    // The main stand opposite the camera: two tiers.
    Section main;
    // Points are distance out from the edge and height. Band i covers the stretch from point i to
    // i + 1, so an open section needs one band fewer than points: here 10 and 9. The fourth band,
    // for instance, puts the boards on the upright face from 300 to 370 between the tiers.
    main.points = {{60, 0},    {60, 50},   {90, 50},   {520, 300}, {520, 370},
                   {560, 370}, {900, 640}, {900, 700}, {940, 700}, {940, 0}};
    main.bands = {{m.wall, 200, 50},  {m.walk, 200, 50}, {m.seats, 640, 320}, {m.fascia, 700, 70},
                  {m.walk, 200, 50},  {m.seats, 640, 320}, {m.wall, 200, 60}, {m.walk, 200, 40},
                  {m.back, 400, 400}};
    // The ends: one steep tier.
    Section end;
    end.points = {{60, 0}, {60, 45}, {90, 45}, {640, 380}, {640, 430}, {680, 430}, {680, 0}};
    end.bands = {{m.wall, 200, 45}, {m.walk, 200, 40}, {m.seats, 640, 320}, {m.wall, 200, 50},
                 {m.walk, 200, 40}, {m.back, 400, 400}};
    // Under the camera: an open terrace, low enough to see over.
    Section terrace;
    terrace.points = {{60, 0}, {60, 40}, {90, 40}, {560, 290}, {560, 320}, {590, 320}, {590, 0}};
    // The terrace has seven points in the same order as the end stand, so the six bands fit edge
    // for edge. Adding a point to just one of them breaks this.
    terrace.bands = end.bands;

    // These half lengths keep the corners open: the side stands stop 20 short of the end edge
    // while the end stands begin 60 beyond it, and the end stands stop 40 short of the side edge.
    // Both lengths are mirrored, so the pitch is taken as symmetric about the origin.
    const float sideLen = left - 20, endHalf = up - 40;
    // All four runs go round the ground in the same sense, which keeps the outward side on the
    // same hand for each sweep. Swapping a run's ends would break that.
    const Path upRun = straightRun({up, 0, sideLen}, {up, 0, -sideLen}, {1, 0, 0}, 900);
    const Path downRun = straightRun({down, 0, -sideLen}, {down, 0, sideLen}, {-1, 0, 0}, 900);
    const Path leftRun = straightRun({-endHalf, 0, left}, {endHalf, 0, left}, {0, 0, 1}, 900);
    const Path rightRun = straightRun({endHalf, 0, right}, {-endHalf, 0, right}, {0, 0, -1}, 900);

    kit.mesh.part("stands");
    // The last argument closes the stand's two open ends.
    sweep(kit.mesh, upRun, main, m.back);
    sweep(kit.mesh, leftRun, end, m.back);
    sweep(kit.mesh, rightRun, end, m.back);
    sweep(kit.mesh, downRun, terrace, m.back);

    kit.mesh.part("roofs");
    sweep(kit.mesh, upRun, roofSection(m, 260, 900, 980, 960), m.back);
    sweep(kit.mesh, leftRun, roofSection(m, 240, 700, 720, 760), m.back);
    sweep(kit.mesh, rightRun, roofSection(m, 240, 700, 720, 760), m.back);
    // Columns stand 20 units behind the roof's front edge. The main roof's underside is at about
    // 902 there, so a height of 905 ends inside the roof and leaves no gap; on the end roofs 705
    // meets about 702.
    columns(kit.mesh, m.column, upRun, 280, 905);
    columns(kit.mesh, m.column, leftRun, 260, 705);
    columns(kit.mesh, m.column, rightRun, 260, 705);

    const LightMaterials lights{kit.textured("steel", "steel.jpg", latticeTexture({185, 188, 192, 255})),
                                kit.textured("lamps", "lamps.jpg", lampTexture(), 1.6f)};
    // The sign pairs give the four corners. At 760 beyond both edges a pylon is past the ends of
    // the neighbouring stands.
    for (float sx : {1.0f, -1.0f})
        for (float sz : {1.0f, -1.0f})
            addFloodlightTower(kit.mesh, lights, {sx * (up + 760), 0, sz * (left + 760)}, 1350);
}

} // namespace forge::grounds
