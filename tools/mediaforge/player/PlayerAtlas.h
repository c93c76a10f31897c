#pragma once
// Where each body part lies in the kit texture.  Every part is a tube whose
// surface is unrolled into its own rectangle: u runs once around the part,
// v along it (top to bottom, or heel to toe for the boots).  Caps use flat
// colour patches.  The painter fills a margin around every rectangle so that
// filtering and mipmaps never pull in a neighbour's colour.
namespace forge::player {

inline constexpr int kTextureSize = 256;
inline constexpr int kMargin = 3;

struct Region {
    int x, y, w, h;
};

enum Part {
    Shirt, HeadSkin, Neck, Shorts, ThighPart, SockPart, SleevePart, ForearmPart, BootPart,
    PartCount
};

inline constexpr Region kRegions[PartCount] = {
    {3, 3, 128, 96},     // shirt: the torso
    {137, 3, 116, 60},   // head: face and hair
    {137, 69, 52, 12},   // neck
    {3, 105, 128, 40},   // shorts: the hips
    {3, 151, 60, 64},    // thigh: shorts leg, then knee
    {69, 151, 60, 64},   // shin: sock below the knee
    {137, 87, 56, 56},   // upper arm: sleeve, then skin
    {199, 87, 54, 56},   // forearm and hand
    {137, 149, 64, 40},  // boot
};

enum Patch { ShirtPatch, ShortsPatch, SkinPatch, HairPatch, BootPatch, PatchCount };

// Solid squares of one colour; caps take their centre.
inline constexpr Region kPatches[PatchCount] = {
    {137, 199, 10, 10}, {153, 199, 10, 10}, {169, 199, 10, 10},
    {185, 199, 10, 10}, {201, 199, 10, 10},
};

} // namespace forge::player
