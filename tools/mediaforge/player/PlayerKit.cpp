#include "player/PlayerKit.h"

#include "player/PlayerAtlas.h"
#include "player/PlayerBody.h"
#include "player/PlayerMath.h"

#include <algorithm>
#include <cmath>

namespace forge::player {
namespace {

constexpr Rgba kSkin{226, 172, 128};
constexpr Rgba kSkinDark{176, 120, 86};
constexpr Rgba kHair{58, 36, 20};
constexpr Rgba kBoot{26, 26, 30};
constexpr Rgba kSole{96, 96, 100};
constexpr Rgba kEye{30, 24, 20};
constexpr Rgba kMouth{150, 70, 60};

// Upright parts: u = 0.25 is the front, 0.75 the back, 0 and 0.5 the sides.
constexpr double kFront = 0.25, kBack = 0.75;

// Distance from u to the column `centre`, around the wrap.
double around(double u, double centre) {
    const double d = std::fabs(u - centre);
    return std::min(d, 1 - d);
}
bool nearSide(double u, double halfWidth) { return around(u, 0.0) < halfWidth || around(u, 0.5) < halfWidth; }

// A 3 x 5 figure 9 for the back of the shirt; rows from the top.
constexpr const char* kNumber[5] = {"###", "#.#", "###", "..#", "###"};

Rgba shirtAt(const Kit& kit, double u, double v) {
    const double fromFront = around(u, kFront);
    // V-neck: skin inside, trim along its edge.
    const double neck = 0.07 * (1 - v / 0.22);
    if (fromFront < neck - 0.015)
        return kSkin;
    if (fromFront < neck + 0.005 || v < 0.035)
        return kit.trim;
    if (v > 0.95 || nearSide(u, 0.012))
        return kit.trim;
    // The number, seen from behind: screen-right is decreasing u.
    const double col = (kBack - u + 0.07) / 0.14 * 3, row = (v - 0.2) / 0.4 * 5;
    if (col >= 0 && col < 3 && row >= 0 && row < 5 && kNumber[int(row)][int(col)] == '#')
        return kit.trim;
    // Badge on the left breast.
    if (std::hypot((u - 0.175) * 128, (v - 0.3) * 96) < 4.5)
        return kit.trim;
    return kit.shirt;
}

Rgba headAt(double u, double v) {
    const double fromFront = around(u, kFront);
    const double hairline = 0.22 + 0.46 * (1 - std::cos(2 * kPi * fromFront)) / 2;
    if (v < hairline)
        return kHair;
    const double x = fromFront * 116, y = v * 60;    // pixels of the head region
    if (std::hypot(around(u, 0.0) * 116, y - 30) < 3.5 || std::hypot(around(u, 0.5) * 116, y - 30) < 3.5)
        return kSkinDark;                              // ears
    if (std::fabs(x - 7) < 2 && std::fabs(y - 24.5) < 0.8)
        return kHair;                                  // eyebrows
    if (std::fabs(x - 7) < 1.6 && std::fabs(y - 27.5) < 1.3)
        return kEye;
    if (x < 1.4 && y > 29 && y < 35)
        return kSkinDark;                              // nose
    if (x < 4 && std::fabs(y - 40) < 0.9)
        return kMouth;
    return kSkin;
}

Rgba thighAt(const Kit& kit, double v) {
    if (v < 0.39)
        return kit.shorts;
    if (v < 0.45)
        return kit.shirt;                              // hem stripe of the shorts leg
    return kSkin;
}

Rgba sockAt(const Kit& kit, double v) {
    if (v < 0.08)
        return kSkin;
    if (v > 0.13 && v < 0.2)
        return kit.trim;
    return kit.shirt;
}

Rgba sleeveAt(const Kit& kit, double v) {
    if (v < 0.56)
        return kit.shirt;
    if (v < 0.63)
        return kit.trim;
    return kSkin;
}

Rgba bootAt(const Kit& kit, double u, double v) {
    const double angle = kBootStartAngle + 2 * kPi * u;   // 0 on top, pi on the sole
    const double up = std::cos(angle), side = std::fabs(std::sin(angle));
    if (up < -0.75)
        return kSole;
    // Three slanted stripes on each side, in the kit's trim.
    const double slant = v * 9 + up * 2.5;
    if (side > 0.55 && v > 0.3 && v < 0.65 && std::fmod(slant, 1.0) < 0.45)
        return kit.trim;
    return kBoot;
}

Rgba partColour(const Kit& kit, Part part, double u, double v) {
    switch (part) {
    case Shirt: return shirtAt(kit, u, v);
    case HeadSkin: return headAt(u, v);
    case Neck: return kSkin;
    case Shorts: return nearSide(u, 0.02) ? kit.shirt : kit.shorts;
    case ThighPart: return nearSide(u, 0.03) && v < 0.39 ? kit.shirt : thighAt(kit, v);
    case SockPart: return sockAt(kit, v);
    case SleevePart: return sleeveAt(kit, v);
    case ForearmPart: return kSkin;
    case BootPart: return bootAt(kit, u, v);
    case PartCount: break;
    }
    return kSkin;
}

// Light from the figure's front right and above, fixed to the body; ends of
// parts darken a little where they meet their neighbours.
double shading(Part part, double u, double v) {
    if (part == BootPart)
        return 0.8 + 0.2 * std::max(0.0, std::cos(kBootStartAngle + 2 * kPi * u));
    const double facing = std::cos(2 * kPi * (u - kFront) - kPi / 4);   // 1 towards the light
    double shade = 0.74 + 0.26 * (0.5 + 0.5 * facing);
    switch (part) {
    case Shirt: shade *= 1 - 0.1 * v; break;
    case Shorts: shade *= 1 - 0.15 * v; break;
    case Neck: shade *= 0.85; break;
    case ThighPart: shade *= 0.9 + 0.1 * std::min(1.0, v * 3); break;
    default: break;
    }
    return shade;
}

Rgba shaded(Rgba c, double s) {
    auto ch = [s](std::uint8_t x) { return std::uint8_t(std::clamp(x * s + 0.5, 0.0, 255.0)); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

void paintRegion(Image& image, const Kit& kit, Part part) {
    const Region& r = kRegions[part];
    for (int y = r.y - kMargin; y < r.y + r.h + kMargin; ++y)
        for (int x = r.x - kMargin; x < r.x + r.w + kMargin; ++x) {
            double u = (x - r.x + 0.5) / r.w;
            u -= std::floor(u);                              // around the part: wrap
            const double v = std::clamp((y - r.y + 0.5) / r.h, 0.0, 1.0);   // along: clamp
            image.put(x, y, shaded(partColour(kit, part, u, v), shading(part, u, v)));
        }
}

} // namespace

Image paintKit(const Kit& kit) {
    Image image(kTextureSize, kTextureSize, {128, 128, 128, 255});
    for (int part = 0; part < PartCount; ++part)
        paintRegion(image, kit, Part(part));
    const Rgba patchColour[PatchCount] = {shaded(kit.shirt, 0.9), shaded(kit.shorts, 0.85),
                                          shaded(kSkin, 0.9), kHair, kBoot};
    for (int p = 0; p < PatchCount; ++p) {
        const Region& r = kPatches[p];
        image.fillRect(r.x - kMargin, r.y - kMargin, r.x + r.w + kMargin, r.y + r.h + kMargin, patchColour[p]);
    }
    return image;
}

} // namespace forge::player
