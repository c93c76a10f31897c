#include "ball/BallPattern.h"

#include <array>
#include <cmath>
#include <vector>

namespace forge {
namespace {

using Dir = irr::core::vector3d<double>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPhi = 1.61803398874989484820;

// Face normals of the truncated icosahedron: its pentagons sit over the
// twelve corners of an icosahedron, its hexagons over the centres of the
// icosahedron's twenty faces.
std::vector<Dir> pentagonCentres() {
    std::vector<Dir> v;
    for (double a : {-1.0, 1.0})
        for (double b : {-kPhi, kPhi}) {
            v.push_back(Dir(0, a, b).normalize());
            v.push_back(Dir(a, b, 0).normalize());
            v.push_back(Dir(b, 0, a).normalize());
        }
    return v;
}

std::vector<Dir> hexagonCentres() {
    std::vector<Dir> v;
    for (double a : {-1.0, 1.0})
        for (double b : {-1.0, 1.0}) {
            for (double c : {-1.0, 1.0})
                v.push_back(Dir(a, b, c).normalize());
            v.push_back(Dir(a / kPhi, 0, b * kPhi).normalize());
            v.push_back(Dir(0, a * kPhi, b / kPhi).normalize());
            v.push_back(Dir(a * kPhi, b / kPhi, 0).normalize());
        }
    return v;
}

} // namespace

irr::core::vector3df sphereDirection(double lon, double polar) {
    return {float(std::sin(polar) * std::cos(lon)), float(std::cos(polar)),
            float(std::sin(polar) * std::sin(lon))};
}

Image ballPattern(int width, int height) {
    // Distances of the face planes from the centre, for unit edges: a ray
    // leaves the solid through the face whose plane it meets first.
    const double pentagonPlane = 2.32743, hexagonPlane = 2.26728;
    const std::vector<Dir> pentagons = pentagonCentres(), hexagons = hexagonCentres();
    Image img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const irr::core::vector3df f =
                sphereDirection(2 * kPi * (x + 0.5) / width, kPi * (y + 0.5) / height);
            const Dir d(f.X, f.Y, f.Z);
            double best = 0, second = 0;
            bool pentagon = false;
            auto consider = [&](const Dir& n, double plane, bool isPentagon) {
                const double reach = d.dotProduct(n) / plane;
                if (reach > best) {
                    second = best;
                    best = reach;
                    pentagon = isPentagon;
                } else if (reach > second) {
                    second = reach;
                }
            };
            for (const Dir& n : pentagons)
                consider(n, pentagonPlane, true);
            for (const Dir& n : hexagons)
                consider(n, hexagonPlane, false);
            // Stitched seams where two panels meet.
            const double edge = (best - second) / best;
            Rgba c = pentagon ? Rgba{28, 28, 32, 255} : Rgba{242, 242, 238, 255};
            if (edge < 0.006)
                c = Rgba{110, 110, 112, 255};
            img.at(x, y) = c;
        }
    return img;
}

} // namespace forge
