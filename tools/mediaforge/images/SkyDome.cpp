#include "images/SkyDome.h"

#include "images/Noise.h"

#include <algorithm>
#include <cmath>

namespace forge::images {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTexturePercentage = 0.95f; // of the height, zenith to nadir

const Vec3 kZenith = rgb(38, 92, 178);
const Vec3 kUpperSky = rgb(78, 138, 210);
const Vec3 kHorizonHaze = rgb(214, 226, 236);
const Vec3 kBelowHorizon = rgb(178, 192, 204);
const Vec3 kCloudLit = rgb(255, 255, 253);
const Vec3 kCloudShade = rgb(168, 178, 196);

// Direction on the dome for texture coordinates (u, v), as the engine
// builds it: azimuth u * 2pi, elevation from +90 degrees at v = 0 to -90 at
// v = kTexturePercentage.
Vec3 domeDirection(float u, float v) {
    const float azimuth = u * 2 * kPi;
    const float elevation = kPi / 2 - std::min(v / kTexturePercentage, 1.0f) * kPi;
    return {std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
            std::cos(elevation) * std::cos(azimuth)};
}

Vec3 skyGradient(Vec3 d, Vec3 sun) {
    if (d.y < 0) {
        // Below the horizon: the haze thickens into a pale ground mist.
        return mix(kHorizonHaze, kBelowHorizon, smoothstep(0.0f, 0.6f, -d.y));
    }
    const float h = 1 - d.y; // 0 at the zenith, 1 at the horizon
    Vec3 c = mix(kZenith, kUpperSky, smoothstep(0.0f, 0.75f, h));
    c = mix(c, kHorizonHaze, std::pow(smoothstep(0.55f, 1.0f, h), 1.6f));
    // A broad warm halo around the sun.
    const float toSun = std::max(0.0f, d.dot(sun));
    c += rgb(255, 240, 214) * (0.22f * std::pow(toSun, 40.0f) + 0.10f * std::pow(toSun, 6.0f));
    return c;
}

class CloudLayer {
public:
    explicit CloudLayer(std::uint64_t seed) : noise_(seed), detail_(seed + 1) {}

    // Cloud density at a point of the cloud plane (plane units).
    float density(float x, float z) const {
        const float base = noise_.fbm(x * 0.55f, z * 0.55f, 0.3f, 5, 0.5f);
        const float fine = detail_.fbm(x * 3.1f, z * 3.1f, 0.7f, 3, 0.5f);
        return smoothstep(0.0f, 0.4f, base + 0.2f * fine + 0.1f);
    }

private:
    Noise noise_, detail_;
};

Vec3 shadeSky(Vec3 d, Vec3 sun, const CloudLayer& clouds) {
    Vec3 c = skyGradient(d, sun);
    if (d.y <= 0.005f)
        return c;
    // Where the ray meets a flat cloud deck one unit up: clouds shrink and
    // crowd together towards the horizon as they would overhead.
    const float t = 1.0f / d.y;
    const float x = d.x * t, z = d.z * t;
    const float dist = length2(x, z);
    float density = clouds.density(x, z);
    if (density <= 0)
        return c;
    // Light from the sun side: sample the density a step towards the sun.
    const float lx = x + sun.x * 0.18f, lz = z + sun.z * 0.18f;
    const float shadow = clamp01(clouds.density(lx, lz) - density * 0.4f);
    Vec3 cloud = mix(kCloudLit, kCloudShade, 0.15f + 0.6f * shadow);
    // Far clouds fade into the haze and become thinner.
    const float haze = 1 - std::exp(-dist * 0.09f);
    cloud = mix(cloud, kHorizonHaze, haze * 0.85f);
    density *= (1 - 0.6f * haze) * smoothstep(0.0f, 0.06f, d.y);
    return mix(c, cloud, density * 0.92f);
}

} // namespace

Canvas paintSkyDome(int width, int height) {
    Canvas canvas(width, height);
    const Vec3 sun = Vec3(0.45f, 0.8f, -0.4f).normalized();
    const CloudLayer clouds(0x5EA5C1D5ull);
    constexpr int kSamples = 2; // per axis, against shimmer in far clouds
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (x + (sx + 0.5f) / kSamples) / width;
                    const float v = (y + (sy + 0.5f) / kSamples) / height;
                    sum += shadeSky(domeDirection(u, v), sun, clouds);
                }
            canvas.at(x, y) = sum * (1.0f / (kSamples * kSamples));
        }
    return canvas;
}

} // namespace forge::images
