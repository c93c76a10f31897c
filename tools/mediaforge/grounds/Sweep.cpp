/*
 * Builds paths round the pitch and turns them into surfaces. PathMaker strings points together,
 * each with its outward direction and the distance walked so far; sweep then joins the section at
 * each point to the section at the next, and floorInside fans the inside of a path. Lowness is
 * read while sweeping, so setLowness has to run on a path before sweep does. The section walk and
 * the path direction together decide which way faces point and pictures read, so neither can be
 * reversed alone.
 */
#include "grounds/Sweep.h"

#include <cmath>

namespace forge::grounds {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

vector3df outAt(float degrees) {
    return {std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)};
}

class PathMaker {
public:
    explicit PathMaker(float step) : step_(step) {}

    // Points from a towards b (b itself excluded), all facing `out`.
    void straight(vector3df a, vector3df b, vector3df out) {
        const float length = (b - a).getLength();
        // At least one step, so that a run of no length still leaves its starting point.
        const int steps = std::max(1, int(std::ceil(length / step_)));
        for (int i = 0; i < steps; ++i)
            add(a + (b - a) * (float(i) / steps), out);
    }
    // Points round a corner centred at c, from angle a0 to a1 (a1 excluded);
    // angles in degrees, 0 facing +X and 90 facing +Z.
    void arc(vector3df c, float radius, float a0, float a1) {
        const int steps = int(std::ceil(std::fabs(a1 - a0) * kDegToRad * radius / step_));
        // Six segments at least, however small the radius: a quarter then turns by 15 degrees or
        // less at a time, which keeps bands swept far outside a tight corner round.
        const int segments = std::max(steps, 6);
        for (int i = 0; i < segments; ++i) {
            const vector3df out = outAt(a0 + (a1 - a0) * i / segments);
            add(c + out * radius, out);
        }
    }
    // The distance is measured on the path itself, not at a band's offset, so pictures on outer
    // bands stretch round corners.
    void add(vector3df at, vector3df out) {
        if (!path_.empty())
            u_ += (at - path_.back().at).getLength();
        path_.push_back({at, out, u_, 0});
    }
    // Repeats the first point with u at the full length round, not 0; otherwise the texture would
    // run backwards over the last segment. Needs at least one point, and leaves the maker's path
    // moved out.
    Path close() {
        PathPoint first = path_.front();
        add(first.at, first.out);
        return std::move(path_);
    }
    Path finish() { return std::move(path_); }

private:
    float step_;
    float u_ = 0;
    Path path_;
};

// Blends towards the low variant point by point: a y of 400 with a low of 200 gives 350 at lowness
// 0.25. Values above 1 are not clamped and go past the low variant.
SectionPoint sectionAt(const Section& s, std::size_t i, float low) {
    const SectionPoint& p = s.points[i];
    if (s.low.empty() || low <= 0)
        return p;
    const SectionPoint& q = s.low[i];
    return {p.out + (q.out - p.out) * low, p.y + (q.y - p.y) * low};
}

vector3df place(const PathPoint& p, SectionPoint s) {
    return p.at + p.out * s.out + vector3df(0, s.y, 0);
}

} // namespace

// Each piece leaves out its end, which the next piece adds as its start. The radius must not
// exceed half the shorter side, or the straights would run backwards.
Path roundedRect(float xLo, float xHi, float zLo, float zHi, float radius, float step) {
    // Walked so that, seen from the pitch, the path runs from left to right:
    // pictures on the stands then read the right way round.
    PathMaker m(step);
    const float r = radius;
    m.straight({xHi, 0, zHi - r}, {xHi, 0, zLo + r}, outAt(0));
    m.arc({xHi - r, 0, zLo + r}, r, 360, 270);
    m.straight({xHi - r, 0, zLo}, {xLo + r, 0, zLo}, outAt(270));
    m.arc({xLo + r, 0, zLo + r}, r, 270, 180);
    m.straight({xLo, 0, zLo + r}, {xLo, 0, zHi - r}, outAt(180));
    m.arc({xLo + r, 0, zHi - r}, r, 180, 90);
    m.straight({xLo + r, 0, zHi}, {xHi - r, 0, zHi}, outAt(90));
    m.arc({xHi - r, 0, zHi - r}, r, 90, 0);
    return m.close();
}

// With the radius equal to halfWidth, the two corners at each end meet in a half circle about z =
// ±halfStraight. The straight between them has no length and leaves a doubled point.
Path trackShape(float halfWidth, float halfStraight, float step) {
    const float end = halfStraight + halfWidth;
    return roundedRect(-halfWidth, halfWidth, -end, end, halfWidth, step);
}

Path straightRun(vector3df from, vector3df to, vector3df out, float step) {
    PathMaker m(step);
    m.straight(from, to, out);
    m.add(to, out);
    return m.finish();
}

void setLowness(Path& path, const std::function<float(vector3df out)>& lowness) {
    for (PathPoint& p : path)
        p.low = lowness(p.out);
}

// Needs at least one section point, a band for every joined pair, and a low list that is empty or
// as long as the points. A path of fewer than two points draws nothing.
void sweep(GroundMesh& mesh, const Path& path, const Section& s, int cap) {
    const std::size_t n = s.points.size();
    const std::size_t bands = s.closed ? n : n - 1;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const PathPoint& p = path[i];
        const PathPoint& q = path[i + 1];
        for (std::size_t j = 0; j < bands; ++j) {
            const std::size_t k = (j + 1) % n;
            const SectionPoint p0 = sectionAt(s, j, p.low), p1 = sectionAt(s, k, p.low);
            const SectionPoint q0 = sectionAt(s, j, q.low), q1 = sectionAt(s, k, q.low);
            // Outward normal of the band in the section's plane, turned
            // clockwise from the walking direction.
            const float dOut = (p1.out - p0.out) + (q1.out - q0.out);
            const float dY = (p1.y - p0.y) + (q1.y - q0.y);
            // Turns the band's step (dOut, dY) into (-dY, dOut): a front walked upwards faces the
            // pitch, a top walked outwards faces up. The factor 2 matches the sum of two unit out
            // vectors.
            const vector3df facing = (p.out + q.out) * (-dY) + vector3df(0, dOut, 0) * 2.0f;
            // v starts at the band's upper edge, so pictures stand upright.
            const SectionPoint& a = s.points[j];
            const SectionPoint& b = s.points[k];
            // Measured on the section as drawn, not the low one, so a lowered band squeezes its
            // picture instead of cropping it.
            const float length = std::hypot(b.out - a.out, b.y - a.y) / s.bands[j].vTile;
            const bool aOnTop = a.y >= b.y;
            const float va = aOnTop ? 0 : length, vb = aOnTop ? length : 0;
            // Here up is the u coordinate at p, not a direction.
            const float up = p.u / s.bands[j].uTile, uq = q.u / s.bands[j].uTile;
            mesh.quad(s.bands[j].material, place(p, p0), place(q, q0), place(q, q1), place(p, p1),
                      facing, {up, va}, {uq, va}, {uq, vb}, {up, vb});
        }
    }
    if (cap < 0 || path.size() < 2)
        return;
    const std::uint16_t capMat = std::uint16_t(cap);
    const PathPoint ends[] = {path.front(), path.back()};
    // Only an open path should ask for caps: on a closed one both ends coincide and this has no
    // direction.
    const vector3df along = (path.back().at - path.front().at).normalize();
    for (int e = 0; e < 2; ++e) {
        const PathPoint& p = ends[e];
        const vector3df facing = e == 0 ? -along : along;
        auto uv = [](SectionPoint sp) { return Uv{sp.out / 200.0f, -sp.y / 200.0f}; };
        if (s.closed) {
            // A fan from point 0 fills the end, which holds for a convex section.
            for (std::size_t j = 1; j + 1 < n; ++j) {
                const SectionPoint a = sectionAt(s, 0, p.low), b = sectionAt(s, j, p.low),
                                   c = sectionAt(s, j + 1, p.low);
                mesh.triangle(capMat, place(p, a), place(p, b), place(p, c), facing, uv(a), uv(b),
                              uv(c));
            }
            continue;
        }
        // An open section is closed down to the ground, one upright strip under each band.
        // Near-vertical bands have no width to fill and are skipped; a band that ends on the
        // ground gives a strip narrowing to a point there.
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const SectionPoint a = sectionAt(s, j, p.low), b = sectionAt(s, j + 1, p.low);
            if (std::fabs(b.out - a.out) < 1.0f)
                continue;
            const SectionPoint a0{a.out, 0}, b0{b.out, 0};
            mesh.quad(capMat, place(p, a), place(p, b), place(p, b0), place(p, a0), facing, uv(a),
                      uv(b), uv(b0), uv(a0));
        }
    }
}

// Adds no closing wedge, so the path must repeat its first point, and every point has to be in
// straight view of the origin.
void floorInside(GroundMesh& mesh, std::uint16_t material, const Path& path, float tile) {
    const vector3df centre(0, 0, 0);
    auto uv = [tile](vector3df p) { return Uv{p.X / tile, p.Z / tile}; };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const vector3df a = path[i].at, b = path[i + 1].at;
        // Drops segments shorter than 0.01 units, such as the doubled points of trackShape, which
        // would give triangles without area.
        if ((b - a).getLengthSQ() < 1e-4f)
            continue;
        mesh.triangle(material, centre, a, b, {0, 1, 0}, uv(centre), uv(a), uv(b));
    }
}

} // namespace forge::grounds
