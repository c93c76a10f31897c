// The street ground: an asphalt pitch with painted lines between kerbs and
// pavements, graffiti on brick walls round it, a concrete road bridge on
// pillars along the far side and town blocks beyond.  The game draws it
// unlit, so faces are shaded by their materials: tops brightest, fronts
// full, sides and undersides darker.
#include "grounds/GroundTextures.h"
#include "grounds/Grounds.h"
#include "grounds/StadiumParts.h"

#include "common/Rng.h"

namespace forge::grounds {
namespace {

struct Tones {
    std::uint16_t front, side, under;
};

Tones tones(GroundKit& kit, const std::string& name, const std::string& file, Rgb tint) {
    return {kit.reuse(name, file, 1.0f, tint), kit.reuse(name + " side", file, 0.75f, tint),
            kit.reuse(name + " under", file, 0.5f, tint)};
}

// A block with its faces toned: the face towards the pitch in full light,
// the others darker, the roof with its own material.
void block(GroundMesh& mesh, const Tones& t, std::uint16_t roof, vector3df lo, vector3df hi,
           float tileU, float tileV) {
    const vector3df centre = (lo + hi) * 0.5f;
    const bool frontX = std::fabs(centre.X) * 1.1f > std::fabs(centre.Z) * 0.9f;
    auto p = [&](bool x, bool y, bool z) {
        return vector3df(x ? hi.X : lo.X, y ? hi.Y : lo.Y, z ? hi.Z : lo.Z);
    };
    const float sx = (hi.X - lo.X) / tileU, sz = (hi.Z - lo.Z) / tileU, sy = (hi.Y - lo.Y) / tileV;
    mesh.quad(roof, p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1), {0, 1, 0}, {0, 0}, {sx / 2, 0},
              {sx / 2, sz / 2}, {0, sz / 2});
    struct Face {
        vector3df a, b, c, d, n;
        float width;
        bool facesPitchAxis;
    };
    const Face faces[] = {
        {p(1, 1, 1), p(1, 1, 0), p(1, 0, 0), p(1, 0, 1), {1, 0, 0}, sz, frontX},
        {p(0, 1, 0), p(0, 1, 1), p(0, 0, 1), p(0, 0, 0), {-1, 0, 0}, sz, frontX},
        {p(0, 1, 1), p(1, 1, 1), p(1, 0, 1), p(0, 0, 1), {0, 0, 1}, sx, !frontX},
        {p(1, 1, 0), p(0, 1, 0), p(0, 0, 0), p(1, 0, 0), {0, 0, -1}, sx, !frontX},
    };
    for (const Face& f : faces) {
        const bool towardPitch = f.n.dotProduct(-centre) > 0;
        const std::uint16_t m = towardPitch && f.facesPitchAxis ? t.front : t.side;
        mesh.quad(m, f.a, f.b, f.c, f.d, f.n, {0, 0}, {f.width, 0}, {f.width, sy}, {0, sy});
    }
}

} // namespace

void buildStreetGround(GroundKit& kit, const grallow::Ground& g) {
    const grallow::PitchLines& l = g.lines;
    const float up = float(l.upLine) + 80, down = float(l.downLine) - 80;
    const float left = float(l.leftLine) + 120, right = float(l.rightLine) - 120;
    const Path edge = roundedRect(down, up, right, left, 0.5f, 600);
    const Image asphalt = roughTexture({78, 80, 84, 255}, 14, 0.12, 71);
    addPitch(kit, g, edge, {{}, {}, 72, 90, &asphalt});

    const std::uint16_t kerb =
        kit.textured("kerb", "kerb.jpg", roughTexture({176, 174, 168, 255}, 12, 0.06, 73));
    const std::uint16_t kerbTop = kit.reuse("kerb top", "kerb.jpg", 1.15f);
    const std::uint16_t paving =
        kit.textured("paving", "paving.jpg", roughTexture({150, 146, 140, 255}, 16, 0.05, 74));
    const Tones brick = tones(kit, "brick", "brick.jpg", {255, 255, 255});
    kit.picture("graffiti.jpg", graffitiTexture("GRALLOW", 75));
    kit.picture("graffiti2.jpg", graffitiTexture("STREET", 76));
    kit.picture("brick.jpg", brickTexture({160, 80, 60, 255}, 77));
    const std::uint16_t graffiti = kit.reuse("graffiti", "graffiti.jpg");
    const std::uint16_t graffiti2 = kit.reuse("graffiti2", "graffiti2.jpg");
    const Tones concrete = tones(kit, "bridge", "concrete.jpg", {235, 232, 225});
    kit.picture("concrete.jpg", roughTexture({170, 168, 162, 255}, 18, 0.05, 78));
    kit.picture("facade.jpg", facadeTexture(79));
    kit.picture("roof.jpg", roofTexture({120, 110, 104, 255}, 80));
    const std::uint16_t roof = kit.reuse("roofs", "roof.jpg");

    // Kerb stones and pavement all round the asphalt.
    Section kerbs;
    kerbs.points = {{0, 0}, {0, 10}, {30, 10}, {30, 8}, {250, 8}};
    kerbs.bands = {{kerb, 60, 10}, {kerbTop, 60, 30}, {kerb, 60, 10}, {paving, 120, 120}};
    kit.mesh.part("kerbs");
    sweep(kit.mesh, edge, kerbs);
    // The roads and yards beyond, out under the town blocks.
    kit.picture("road.jpg", roughTexture({60, 62, 66, 255}, 10, 0.1, 82));
    addFloorBand(kit.mesh, edge, kit.reuse("road", "road.jpg"), 250, 3600, 500, 500);

    // Walls behind the pavement: tall ones with graffiti behind the goals
    // and along the far side, a low one under the camera.
    kit.mesh.part("walls");
    struct Wall {
        vector3df from, to, out;
        float height;
        std::uint16_t face;
    };
    const float wx = up + 250, wxd = down - 250, wzl = left + 250, wzr = right - 250;
    const Wall walls[] = {
        {{wx, 0, wzl}, {wx, 0, wzr}, {1, 0, 0}, 170, graffiti},
        {{wxd, 0, wzl}, {wx, 0, wzl}, {0, 0, 1}, 190, graffiti2},
        {{wx, 0, wzr}, {wxd, 0, wzr}, {0, 0, -1}, 190, graffiti},
        {{wxd, 0, wzr}, {wxd, 0, wzl}, {-1, 0, 0}, 80, brick.front},
    };
    for (const Wall& w : walls) {
        Section s;
        s.points = {{0, 0}, {0, w.height}, {20, w.height}, {20, 0}};
        s.bands = {{w.face, w.height * 4, w.height}, {kerbTop, 100, 20}, {brick.side, 200, 200}};
        sweep(kit.mesh, straightRun(w.from, w.to, w.out, 1000), s, brick.side);
    }

    // The restart cameras stand 800 out from the ball at height 500: from a
    // side line (a throw-in) and from behind a goal kick's spot.  Bridge and
    // town keep out of their way and of their sight of the ball.
    const float camerasOut = 800, clear = 150;

    // The bridge: a deck on pairs of pillars along the far side, beyond the
    // up side's throw-in camera.
    kit.mesh.part("bridge");
    const float bx0 = float(l.upLine) + camerasOut + clear, bx1 = bx0 + 320;
    const float deckLo = 380, deckHi = 430;
    const float reach = 3200;
    block(kit.mesh, concrete, concrete.front, {bx0, deckLo, -reach}, {bx1, deckHi, reach}, 200, 50);
    kit.mesh.quad(concrete.under, {bx0, deckLo, -reach}, {bx1, deckLo, -reach}, {bx1, deckLo, reach},
                  {bx0, deckLo, reach}, {0, -1, 0}, {0, 0}, {1, 0}, {1, 30}, {0, 30});
    for (float x : {bx0, bx1 - 30}) // parapets
        block(kit.mesh, concrete, concrete.front, {x, deckHi, -reach}, {x + 30, deckHi + 45, reach}, 200, 45);
    for (float z = -reach + 200; z < reach; z += 640)
        for (float x : {bx0 + 40, bx1 - 90})
            block(kit.mesh, concrete, concrete.front, {x, 0, z - 25}, {x + 50, deckLo, z + 25}, 50, 200);

    // Town blocks round the ground.
    kit.mesh.part("buildings");
    const Rgb paints[] = {{255, 236, 210}, {220, 200, 190}, {200, 214, 230}, {240, 220, 170},
                          {210, 190, 170}, {230, 230, 230}};
    std::vector<Tones> facades;
    for (int i = 0; i < 6; ++i)
        facades.push_back(tones(kit, "facade" + std::to_string(i), "facade.jpg", paints[i]));
    Rng rng(81);
    auto row = [&](vector3df start, vector3df along, float length, vector3df out, float depth,
                   float minH, float maxH) {
        for (float t = 0; t < length;) {
            const float w = float(rng.range(260, 520));
            const float h = float(rng.range(minH, maxH));
            const vector3df a = start + along * t, b = start + along * std::min(t + w, length);
            const vector3df c = b + out * depth;
            const vector3df lo(std::min(a.X, c.X), 0, std::min(a.Z, c.Z));
            const vector3df hi(std::max(a.X, c.X), h, std::max(a.Z, c.Z));
            block(kit.mesh, facades[rng.next() % facades.size()], roof, lo, hi, 256, 256);
            t += w + 20;
        }
    };
    // Behind the goals beyond the goal-kick cameras (the spot is 0.93 of the
    // way to the end line), and on the near side beyond the down side's
    // throw-in camera.
    const float endRows = float(l.leftLine) * 0.93f + camerasOut + clear;
    const float nearRow = float(l.downLine) - camerasOut - clear;
    row({bx1 + 180, 0, -reach}, {0, 0, 1}, 2 * reach, {1, 0, 0}, 400, 500, 1100);
    row({nearRow - 80, 0, endRows}, {1, 0, 0}, bx1 + 300 - nearRow, {0, 0, 1}, 400, 300, 800);
    row({nearRow - 80, 0, -endRows}, {1, 0, 0}, bx1 + 300 - nearRow, {0, 0, -1}, 400, 300, 800);
    row({nearRow, 0, -reach}, {0, 0, 1}, 2 * reach, {-1, 0, 0}, 400, 200, 500);

    // Street lamps along the pavement.
    kit.mesh.part("lamps");
    const std::uint16_t pole = kit.reuse("pole", "concrete.jpg", 0.6f, {120, 130, 140});
    const std::uint16_t glow = kit.reuse("glow", "kerb.jpg", 1.4f, {255, 240, 180});
    for (float z = right + 100; z <= left - 100; z += 520) {
        const float x = up + 150;
        kit.mesh.cylinder(pole, {x, 0, z}, 5, 300, 6, 50);
        kit.mesh.box(glow, {x - 25, 290, z - 10}, {x + 10, 305, z + 10}, 40);
    }
}

} // namespace forge::grounds
