#pragma once
// Pieces every stadium is built from: the pitch with its lines and goals,
// the advertising boards round it, floodlights.
#include "grounds/GroundKit.h"
#include "grounds/Sweep.h"

#include <string>
#include <vector>

namespace forge::grounds {

struct PitchLook {
    Rgba light, dark;      // the two shades of the mown stripes (or plain surface)
    std::uint64_t seed;
    float goalHeight;      // top of the crossbar
    const Image* surface;  // the playing surface picture; null: mown grass
};

// The playing surface inside `edge` (a closed path round the pitch), the
// painted lines and both goals.
void addPitch(GroundKit& kit, const grallow::Ground& ground, const Path& edge, const PitchLook& look);

// A flat ring of floor (track, apron) swept round `path` from `from` to `to`.
void addFloorBand(GroundMesh& mesh, const Path& path, std::uint16_t mat, float from, float to,
                  float uTile, float vTile);

// Advertising boards `height` tall round the pitch, `sideGap` beyond the
// touch lines and `endGap` beyond the end lines.
void addBoards(GroundKit& kit, const grallow::Ground& ground, std::uint16_t face,
               std::uint16_t back, float sideGap, float endGap, float height);

struct LightMaterials {
    std::uint16_t steel, lamps;
};

// A lattice mast with a lamp head at its top, turned towards the centre spot.
void addFloodlightTower(GroundMesh& mesh, const LightMaterials& mats, vector3df base, float height);

// A lamp head alone (on a roof edge or rim), centred at `at`, turned towards
// the centre spot and tilted down by `tiltDegrees`.
void addLampHead(GroundMesh& mesh, const LightMaterials& mats, vector3df at, float width,
                 float tiltDegrees);

} // namespace forge::grounds
