#pragma once
// The grounds the game knows: which model, how it is placed, whether it is
// lit, and its eight pitch lines.  The lines are typed constants, not
// measured from the model; the forge builds each model to match them.
#include <irrlicht.h>

#include <array>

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

struct Ground {
    unsigned id;              // the value of stadiumselect that chooses it
    const char* model;        // relative to the media folder
    irr::core::vector3df rotate, translate, scale;
    bool lightning;
    PitchLines lines;
    FloorMargins floor;
    // How far the sky reaches down, in degrees above the horizon, in steps
    // of 11.25: below it every view of the match meets the ground.  A
    // stadium's stands rise above the horizon from wherever the camera
    // stands; on the street the sky shows between the buildings.
    float skyDownTo = -22.5f;
};

// The street ground's id; every other ground is a stadium.
inline constexpr unsigned streetGround = 7;

// The mode a ground is played in: three a side on the street, else eleven.
inline gamemode modeOfGround(unsigned id) { return id == streetGround ? STREET : CLASSIC; }

inline const std::array<Ground, 5> groundCatalogue{{
    {1, "noucamp/noucamp.3ds", {0, 21.3f, 0}, {35, -166, 40}, {1, 1, 1}, true,
     {2070, -2070, 1440, -1440, 170, -185, 170, -185}, {80, 180}, -11.25f},
    {2, "st1/st1.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1330, 165, -165, 165, -165}, {80, 170}, -11.25f},
    {3, "st2/st2.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1340, 160, -165, 160, -165}, {70, 170}, -11.25f},
    {4, "st4/st4.3ds", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true,
     {2070, -2070, 1330, -1340, 160, -160, 160, -160}, {90, 150}, -11.25f},
    {streetGround, "str7/bridge.3ds", {0, 0, 0}, {0, 0, 20}, {40, 40, 40}, false,
     {830, -830, 770, -800, 50, -50, 50, -50}, {200, 340}},
}};

// The catalogue entry for `stadiumselect`, or null for a value it lacks.
inline const Ground* findGround(unsigned stadiumselect) {
    for (const Ground& g : groundCatalogue)
        if (g.id == stadiumselect)
            return &g;
    return nullptr;
}

} // namespace grallow
