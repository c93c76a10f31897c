#pragma once
// The grounds the game knows: which model, how it is placed, whether it is
// lit, and its eight pitch lines.  The lines are typed constants, not
// measured from the model; the forge builds each model to match them.
#include <irrlicht.h>

#include <array>
#include <cmath>
#include <optional>

#include "pitch/GameMode.h"

namespace grallow {

struct PitchLines {
    int leftLine, rightLine, upLine, downLine;
    int leftGoalUpLine, leftGoalDownLine, rightGoalUpLine, rightGoalDownLine;
};

// How far the floor players may stand on reaches beyond the pitch lines:
// the surroundings up to the boards, walls or stands, clear of them to well
// above a player's height.  The forge builds each ground to leave it clear.
struct FloorMargins {
    int beyondSideLines, beyondEndLines;
};

// Seen from a camera `cameraHeight` above the pitch, wherever over the pitch
// it stands, every line of sight lower than `downTo` degrees above the
// horizon (at most 0) meets the ground: the sky need not be drawn there.
// A stadium's stands rise to about the horizon; on the street the sky shows
// between the buildings, lower down.
struct SkyEdge {
    float cameraHeight = -1, downTo = 0;
};

struct Ground {
    unsigned id;              // the value of stadiumselect that chooses it
    const char* model;        // relative to the media folder
    irr::core::vector3df rotate, translate, scale;
    bool lightning;
    PitchLines lines;
    FloorMargins floor;
    // How far down the sky shows, seen from the heights the match's cameras
    // take (a camera at any other height sees all of the dome).
    std::array<SkyEdge, 2> skyEdges{};
};

// The street ground's id; every other ground is a stadium.
inline constexpr unsigned streetGround = 7;

// The mode a ground is played in: three a side on the street, else eleven.
inline gamemode modeOfGround(unsigned id) { return id == streetGround ? STREET : CLASSIC; }

inline const std::array<Ground, 5> groundCatalogue{{
    {1, "noucamp/noucamp.3ds", {0, 21.3f, 0}, {35, -166, 40}, {1, 1, 1}, true,
     {2070, -2070, 1440, -1440, 170, -185, 170, -185}, {80, 180}, {{{1200, -3}, {500, -4}}}},
    {2, "st1/st1.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1330, 165, -165, 165, -165}, {80, 170}, {{{1200, -15.5f}, {500, -10}}}},
    {3, "st2/st2.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1340, 160, -165, 160, -165}, {70, 170}, {{{1200, -9.5f}, {500, -5}}}},
    {4, "st4/st4.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1340, 160, -160, 160, -160}, {90, 150}, {{{1200, -10.5f}, {500, -1.5f}}}},
    {streetGround, "str7/bridge.3ds", {0, 0, 0}, {0, 0, 20}, {40, 40, 40}, false,
     {830, -830, 770, -800, 50, -50, 50, -50}, {200, 340}, {{{800, -11}, {500, -8.5f}}}},
}};

// How far down the sky shows from a camera at `height` over `ground`, or
// nothing when it may show all the way down.
inline std::optional<float> skyEdgeFrom(const Ground& ground, float height) {
    for (const SkyEdge& e : ground.skyEdges)
        if (std::fabs(e.cameraHeight - height) < 0.5f)
            return e.downTo;
    return std::nullopt;
}

// The catalogue entry for `stadiumselect`, or null for a value it lacks.
inline const Ground* findGround(unsigned stadiumselect) {
    for (const Ground& g : groundCatalogue)
        if (g.id == stadiumselect)
            return &g;
    return nullptr;
}

} // namespace grallow
