// The match ball: a sphere ten units across resting on Y = 0 (the game puts
// its node at ground level), wrapped in the panel pattern.
#include "Forge.h"
#include "ball/BallPattern.h"
#include "common/Mesh3ds.h"

#include <cstdio>

namespace forge {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kRadius = 5.0f;
constexpr int kAround = 24, kRings = 12;
} // namespace

bool forgeBall(const std::string& dir) {
    const std::string folder = dir + "/balls";
    if (!makeDirectories(folder)) {
        std::fprintf(stderr, "mediaforge: cannot create %s\n", folder.c_str());
        return false;
    }
    if (!writePng(ballPattern(512, 256), folder + "/orvenda.png")) {
        std::fprintf(stderr, "mediaforge: cannot write %s/orvenda.png\n", folder.c_str());
        return false;
    }

    Model3ds model;
    // The ball is drawn unlit: its picture shows as painted.
    model.materials.push_back({"ball", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, "orvenda.png"});
    Object3ds ball{"ball", {}, {}};
    const irr::core::vector3df centre(0, kRadius, 0);
    for (int r = 0; r <= kRings; ++r)
        for (int a = 0; a <= kAround; ++a) {
            const double lon = 2 * kPi * a / kAround, polar = kPi * r / kRings;
            ball.vertices.push_back({centre + sphereDirection(lon, polar) * kRadius,
                                     float(a) / kAround, float(r) / kRings});
        }
    auto at = [](int r, int a) { return std::uint32_t(r * (kAround + 1) + a); };
    // One smoothing group over the whole ball: it is round.
    for (int r = 0; r < kRings; ++r)
        for (int a = 0; a < kAround; ++a) {
            // Outward faces: corners clockwise seen from outside.
            if (r > 0)
                ball.faces.push_back({at(r, a), at(r, a + 1), at(r + 1, a), 0, 1});
            if (r < kRings - 1)
                ball.faces.push_back({at(r, a + 1), at(r + 1, a + 1), at(r + 1, a), 0, 1});
        }
    model.objects.push_back(std::move(ball));
    if (!write3ds(model, folder + "/orvenda.3ds")) {
        std::fprintf(stderr, "mediaforge: cannot write %s/orvenda.3ds\n", folder.c_str());
        return false;
    }
    return true;
}

} // namespace forge
