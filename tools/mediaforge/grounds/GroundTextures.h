#pragma once
// The pictures the grounds are painted with.  Each is a tile that repeats;
// the comment says which way round it lies on the geometry.  Sizes are powers
// of two, at most 1024 wide, which software rendering handles well.
#include "common/Image.h"
#include "common/Mesh3ds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forge::grounds {

// Mown grass: the top half of the tile is one stripe, the bottom half the
// next, so stripes run across the pitch when v runs along it.
Image grassTexture(Rgba light, Rgba dark, std::uint64_t seed);

// Line paint (plain, slightly uneven white).
Image paintTexture(Rgba colour, std::uint64_t seed);

// Seat rows with spectators.  v grows from the back of the stand towards
// its front; one tile holds eight rows.  `fill` is the share of seats taken.
Image crowdTexture(Rgba seat, const std::vector<Rgba>& shirts, double fill, std::uint64_t seed);

// Advertising panels (four to a tile along u) with invented brand names.
Image boardTexture(const std::vector<std::string>& brands, const std::vector<Rgba>& colours,
                   std::uint64_t seed);

// Rough concrete, asphalt and the like: noise round a base colour, with
// `speckle` dark and light grains of aggregate.
Image roughTexture(Rgba base, int variation, double speckle, std::uint64_t seed);

// Ribbed sheet metal: the ribs run along v.
Image roofTexture(Rgba base, std::uint64_t seed);

// A floodlight head: rows of lamps in a dark frame.
Image lampTexture();

// Lattice steelwork of a mast: a frame with cross bracing.
Image latticeTexture(Rgba steel);

// Goal net: white mesh on black, drawn additively so black is see-through.
Image netTexture();

// Running track: red surface, lanes along u, v across the eight lanes.
Image trackTexture(std::uint64_t seed);

// Brick wall, bricks laid along u.
Image brickTexture(Rgba brick, std::uint64_t seed);

// A building front: four floors of four windows per tile.
Image facadeTexture(std::uint64_t seed);

// Spray paint over a brick wall, a tile four times as long as high:
// colour blots and one painted word.
Image graffitiTexture(const std::string& word, std::uint64_t seed);

} // namespace forge::grounds
