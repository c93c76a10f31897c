/*
 * Gathers triangles into named objects in the pitch frame and hands out a copy of them in the
 * ground's own frame. The solid shapes break down into quad() and triangle(), which append to the
 * last object opened and turn each face towards a given direction. Faces hold plain indices into
 * the material list, which only grows, so an index stays good for the life of the mesh. Each call
 * adds its own vertices, so neighbouring faces can carry different texture coordinates.
 */
#include "grounds/GroundMesh.h"

#include <cmath>

namespace forge::grounds {

// Only the name is compared: a later material with a known name but other colours or another
// picture is dropped, and the caller gets the first one.
std::uint16_t GroundMesh::material(const Material3ds& m) {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i].name == m.name)
            return std::uint16_t(i);
    materials_.push_back(m);
    return std::uint16_t(materials_.size() - 1);
}

void GroundMesh::part(const std::string& name) {
    objects_.push_back({name, {}, {}});
}

void GroundMesh::triangle(std::uint16_t mat, vector3df a, vector3df b, vector3df c,
                          vector3df facing, Uv ta, Uv tb, Uv tc) {
    // Faces need an object to go into, so one is opened if part() was not called yet. This comes
    // before taking the reference below, because adding an object can move the others in memory.
    if (objects_.empty())
        part("ground");
    Object3ds& o = objects_.back();
    // The engine's front is the side (b - a) x (c - a) points to.
    if ((b - a).crossProduct(c - a).dotProduct(facing) < 0) {
        // Swapping two corners turns the normal round. Their texture points must swap with them,
        // or the picture would be twisted on the face.
        std::swap(b, c);
        std::swap(tb, tc);
    }
    // Face indices count from the start of this object's vertices, not of the whole mesh.
    const std::uint32_t first = std::uint32_t(o.vertices.size());
    o.vertices.push_back({a, ta.u, ta.v});
    o.vertices.push_back({b, tb.u, tb.v});
    o.vertices.push_back({c, tc.u, tc.v});
    o.faces.push_back({first, first + 1, first + 2, mat, 0});
}

void GroundMesh::quad(std::uint16_t mat, vector3df a, vector3df b, vector3df c, vector3df d,
                      vector3df facing, Uv ta, Uv tb, Uv tc, Uv td) {
    if (objects_.empty())
        part("ground");
    Object3ds& o = objects_.back();
    const std::uint32_t first = std::uint32_t(o.vertices.size());
    o.vertices.push_back({a, ta.u, ta.v});
    o.vertices.push_back({b, tb.u, tb.v});
    o.vertices.push_back({c, tc.u, tc.v});
    o.vertices.push_back({d, td.u, td.v});
    // Only a, b and c decide the side, so they must not lie on one line: the product would be zero
    // and `facing` would have no say. Example, the top of a box: b - a = (1,0,0) and c - a =
    // (1,0,1) give (0,-1,0), against a facing of (0,1,0), so the quad is flipped. The vertices
    // stay as they are and only the order of the indices changes.
    const bool flip = (b - a).crossProduct(c - a).dotProduct(facing) < 0;
    if (flip) {
        o.faces.push_back({first, first + 2, first + 1, mat, 0});
        o.faces.push_back({first, first + 3, first + 2, mat, 0});
    } else {
        o.faces.push_back({first, first + 1, first + 2, mat, 0});
        o.faces.push_back({first, first + 2, first + 3, mat, 0});
    }
}

void GroundMesh::box(std::uint16_t mat, vector3df lo, vector3df hi, float tile) {
    // Repeats per face: a side 20 units wide with a tile of 100 shows a fifth of the picture.
    // `tile` must not be zero.
    const float sx = (hi.X - lo.X) / tile, sy = (hi.Y - lo.Y) / tile, sz = (hi.Z - lo.Z) / tile;
    auto p = [&](bool x, bool y, bool z) {
        return vector3df(x ? hi.X : lo.X, y ? hi.Y : lo.Y, z ? hi.Z : lo.Z);
    };
    // Top.
    quad(mat, p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1), {0, 1, 0},
         {0, 0}, {sx, 0}, {sx, sz}, {0, sz});
    // Sides: v runs down from the top edge.
    quad(mat, p(0, 1, 0), p(1, 1, 0), p(1, 0, 0), p(0, 0, 0), {0, 0, -1},
         {0, 0}, {sx, 0}, {sx, sy}, {0, sy});
    // The four sides start at different corners so that u runs the same way round the whole box;
    // otherwise the picture would be mirrored on some of them.
    quad(mat, p(1, 1, 1), p(0, 1, 1), p(0, 0, 1), p(1, 0, 1), {0, 0, 1},
         {0, 0}, {sx, 0}, {sx, sy}, {0, sy});
    quad(mat, p(0, 1, 1), p(0, 1, 0), p(0, 0, 0), p(0, 0, 1), {-1, 0, 0},
         {0, 0}, {sz, 0}, {sz, sy}, {0, sy});
    quad(mat, p(1, 1, 0), p(1, 1, 1), p(1, 0, 1), p(1, 0, 0), {1, 0, 0},
         {0, 0}, {sz, 0}, {sz, sy}, {0, sy});
}

void GroundMesh::block(std::uint16_t mat, vector3df c, vector3df ax, vector3df ay, vector3df az,
                       float tile) {
    const vector3df axes[3] = {ax, ay, az};
    for (int f = 0; f < 3; ++f) {
        // Each axis in turn is the normal of two opposite faces and the other two span them. As
        // quad() sorts out the front, the axes may come in any order or handedness.
        const vector3df n = axes[f], s = axes[(f + 1) % 3], t = axes[(f + 2) % 3];
        // The axes are half extents, hence the 2: a half length of 50 with a tile of 100 gives one
        // repeat.
        const float su = 2 * s.getLength() / tile, tv = 2 * t.getLength() / tile;
        for (float sign : {1.0f, -1.0f}) {
            const vector3df m = c + n * sign;
            quad(mat, m - s - t, m + s - t, m + s + t, m - s + t, n * sign, {0, 0}, {su, 0},
                 {su, tv}, {0, tv});
        }
    }
}

void GroundMesh::cylinder(std::uint16_t mat, vector3df base, float radius, float height,
                          int segments, float tile) {
    const float pi2 = 6.28318530718f;
    // Repeats round the whole circumference. The figure is not rounded, so the picture meets
    // itself cleanly only where it comes out whole.
    const float around = pi2 * radius / tile;
    vector3df top = base + vector3df(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        const float a0 = pi2 * i / segments, a1 = pi2 * (i + 1) / segments;
        const vector3df d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        const float u0 = around * i / segments, u1 = around * (i + 1) / segments;
        // d0 + d1 points outwards through the middle of the segment, which gives quad() its front.
        quad(mat, top + d0 * radius, top + d1 * radius, base + d1 * radius, base + d0 * radius,
             d0 + d1, {u0, 0}, {u1, 0}, {u1, height / tile}, {u0, height / tile});
        triangle(mat, top, top + d0 * radius, top + d1 * radius, {0, 1, 0},
                 {0.5f, 0.5f}, {0.5f, 0}, {0.6f, 0});
    }
}

void GroundMesh::rod(std::uint16_t mat, vector3df from, vector3df to, float radius, int segments) {
    const float pi2 = 6.28318530718f;
    vector3df axis = (to - from).normalize();
    vector3df side = axis.crossProduct({0, 1, 0});
    // A nearly vertical axis gives almost no cross product with Y, and so no usable direction; X
    // serves instead. `from` and `to` must differ, or there is no axis at all.
    if (side.getLengthSQ() < 1e-6f)
        side = axis.crossProduct({1, 0, 0});
    side.normalize();
    const vector3df up = side.crossProduct(axis).normalize();
    for (int i = 0; i < segments; ++i) {
        const float a0 = pi2 * i / segments, a1 = pi2 * (i + 1) / segments;
        const vector3df d0 = side * std::cos(a0) + up * std::sin(a0);
        const vector3df d1 = side * std::cos(a1) + up * std::sin(a1);
        quad(mat, from + d0 * radius, from + d1 * radius, to + d1 * radius, to + d0 * radius,
             d0 + d1, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
}

std::size_t GroundMesh::triangleCount() const {
    std::size_t n = 0;
    for (const Object3ds& o : objects_)
        n += o.faces.size();
    return n;
}

// A point is scaled first, then rotated, then moved: with a scale of 2 and a shift of 10, x = 3
// lands at 16. The order has to match the engine's, because toModel() relies on undoing exactly
// this.
irr::core::matrix4 placement(const grallow::Ground& ground) {
    irr::core::matrix4 m;
    m.setRotationDegrees(ground.rotate);
    m.setTranslation(ground.translate);
    if (ground.scale != vector3df(1, 1, 1)) {
        irr::core::matrix4 s;
        s.setScale(ground.scale);
        m *= s;
    }
    return m;
}

Model3ds GroundMesh::toModel(const grallow::Ground& ground) const {
    irr::core::matrix4 inverse;
    // Carries 16 back to (16 - 10) / 2 = 3 in that example. No scale component may be zero, since
    // such a placement has no inverse.
    placement(ground).getInverse(inverse);
    // Works on copies, so the mesh stays in the pitch frame and can be exported again or added to.
    Model3ds model{materials_, objects_};
    for (Object3ds& o : model.objects)
        for (Vertex3ds& v : o.vertices)
            inverse.transformVect(v.pos);
    return model;
}

} // namespace forge::grounds
