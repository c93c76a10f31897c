#pragma once
// Collects the geometry of one ground in the pitch frame (X across, up = +X;
// Z along, left = +Z; Y up; centre spot at the origin) and turns it into a
// model in the ground's own frame, undoing the placement the game gives the
// node, so that once placed the pitch lies exactly on the game's lines.
#include "common/Mesh3ds.h"
#include "pitch/GroundCatalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forge::grounds {

using irr::core::vector3df;

struct Uv {
    float u = 0, v = 0;
};

class GroundMesh {
public:
    // Adds a material (names are unique; adding a name again returns the
    // first one) and returns its index.
    std::uint16_t material(const Material3ds& m);

    // Starts a named part of the model; later faces go into it.
    void part(const std::string& name);

    // A flat quad with corners a, b, c, d in order round its edge.  Its front
    // is turned to the side `facing` points to, whatever the corner order.
    void quad(std::uint16_t mat, vector3df a, vector3df b, vector3df c, vector3df d,
              vector3df facing, Uv ta, Uv tb, Uv tc, Uv td);
    void triangle(std::uint16_t mat, vector3df a, vector3df b, vector3df c,
                  vector3df facing, Uv ta, Uv tb, Uv tc);

    // An axis-aligned box without its bottom face; textures repeat every
    // `tile` units on each face.
    void box(std::uint16_t mat, vector3df lo, vector3df hi, float tile);

    // A box centred at c with half-extent vectors ax, ay, az (at right
    // angles to each other), all six faces.
    void block(std::uint16_t mat, vector3df c, vector3df ax, vector3df ay, vector3df az, float tile);

    // A closed prism round the vertical axis (a post, a pillar), without its
    // bottom face.
    void cylinder(std::uint16_t mat, vector3df base, float radius, float height,
                  int segments, float tile);

    // A horizontal rod between two points (a crossbar), `segments` sided.
    void rod(std::uint16_t mat, vector3df from, vector3df to, float radius, int segments);

    std::size_t triangleCount() const;

    // The model in the ground's own frame: every point is carried through the
    // inverse of the placement (translate, rotate, scale) the game gives it.
    Model3ds toModel(const grallow::Ground& ground) const;

private:
    std::vector<Material3ds> materials_;
    std::vector<Object3ds> objects_;
};

// The node transformation the game builds for a ground, as the engine
// composes it (translation, then rotation, then scale).
irr::core::matrix4 placement(const grallow::Ground& ground);

} // namespace forge::grounds
