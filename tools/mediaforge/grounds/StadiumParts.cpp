#include "grounds/StadiumParts.h"

#include "grounds/Goals.h"
#include "grounds/GroundParts.h"
#include "grounds/GroundTextures.h"
#include "grounds/PitchMarkings.h"

#include <cmath>

namespace forge::grounds {

void addPitch(GroundKit& kit, const grallow::Ground& ground, const Path& edge,
              const PitchLook& look) {
    const bool grass = look.surface == nullptr;
    const Image surface = grass ? grassTexture(look.light, look.dark, look.seed) : *look.surface;
    const std::uint16_t pitch = kit.textured("pitch", kSurfaceTexture, surface);
    kit.mesh.part("pitch");
    // A tile holds two mown stripes: 450 units, so that stripes meet on the
    // halfway line.
    floorInside(kit.mesh, pitch, edge, grass ? 450.0f : 600.0f);

    const std::uint16_t paint =
        kit.textured("lines", kLinesTexture, paintTexture({238, 238, 232, 255}, look.seed + 7));
    paintMarkings(kit.mesh, paint, ground);

    GoalMaterials goal;
    goal.frame = kit.textured("goalframe", kGoalFrameTexture,
                              paintTexture({245, 245, 245, 255}, look.seed + 8), 1.3f);
    goal.net = kit.additive("net", "net.png", netTexture());
    addGoals(kit.mesh, goal, ground, look.goalHeight);
}

void addFloorBand(GroundMesh& mesh, const Path& path, std::uint16_t mat, float from, float to,
                  float uTile, float vTile) {
    Section s;
    s.points = {{from, 0}, {to, 0}};
    s.bands = {{mat, uTile, vTile}};
    mesh.part("floor");
    sweep(mesh, path, s);
}

void addBoards(GroundKit& kit, const grallow::Ground& ground, std::uint16_t face,
               std::uint16_t back, float sideGap, float endGap, float height) {
    const grallow::PitchLines& l = ground.lines;
    const float up = l.upLine + sideGap, down = l.downLine - sideGap;
    const float left = l.leftLine + endGap, right = l.rightLine - endGap;
    // The board's face is a tile of four panels, each panel twice as long as
    // the board is high.
    // A-frame boards: the back slopes down and out, so that from the camera
    // behind the near touch line it catches the lights above instead of
    // showing as a black strip.
    Section s;
    s.points = {{0, 0}, {0, height}, {6, height}, {6 + height * 0.7f, 0}};
    s.bands = {{face, height * 8, height}, {back, 50, 50}, {back, 200, height}};
    struct Run {
        vector3df from, to, out;
    };
    const float gap = 60; // open corners, where the corner flags stand
    // Each run goes from left to right as seen from the pitch, so the
    // names on the boards read the right way round.
    const Run runs[] = {
        {{up, 0, left - gap}, {up, 0, right + gap}, {1, 0, 0}},
        {{down, 0, right + gap}, {down, 0, left - gap}, {-1, 0, 0}},
        {{down + gap, 0, left}, {up - gap, 0, left}, {0, 0, 1}},
        {{up - gap, 0, right}, {down + gap, 0, right}, {0, 0, -1}},
    };
    kit.mesh.part("boards");
    for (const Run& r : runs)
        sweep(kit.mesh, straightRun(r.from, r.to, r.out, 1200), s, back);
}

void addLampHead(GroundMesh& mesh, const LightMaterials& mats, vector3df at, float width,
                 float tiltDegrees) {
    vector3df toPitch(-at.X, 0, -at.Z);
    toPitch.normalize();
    const float tilt = tiltDegrees * 3.14159265f / 180.0f;
    const vector3df front = toPitch * std::cos(tilt) - vector3df(0, std::sin(tilt), 0);
    const vector3df right = vector3df(0, 1, 0).crossProduct(toPitch).normalize();
    vector3df upward = front.crossProduct(right).normalize();
    if (upward.Y < 0)
        upward = -upward;
    const float h = width * 0.55f;
    mesh.block(mats.steel, at, right * (width / 2), upward * (h / 2), front * 10, 40);
    const vector3df c = at + front * 11;
    const vector3df r = right * (width / 2 - 6), u = upward * (h / 2 - 6);
    mesh.quad(mats.lamps, c - r + u, c + r + u, c + r - u, c - r - u, front, {0, 0},
              {width / h, 0}, {width / h, 1}, {0, 1});
}

void addFloodlightTower(GroundMesh& mesh, const LightMaterials& mats, vector3df base,
                        float height) {
    mesh.part("floodlights");
    const float w = 34;
    mesh.box(mats.steel, base - vector3df(w, 0, w), base + vector3df(w, height, w), 68);
    addLampHead(mesh, mats, base + vector3df(0, height + 60, 0), 300, 30);
}

} // namespace forge::grounds
