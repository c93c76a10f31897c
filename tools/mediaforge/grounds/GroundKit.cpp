/*
 * Turns a tint and a brightness into material colours, files the materials in the kit's mesh, and
 * keeps their pictures in memory until write() saves everything together. The index that a
 * material call returns is the one the mesh's faces take. write() makes the model's folder first,
 * then saves the pictures into it, and the model last.
 */
#include "grounds/GroundKit.h"

#include <algorithm>
#include <cstdio>

namespace forge::grounds {
namespace {

// The diffuse level of a lit material: under the game's lights an upward
// face gets about five times this, a face towards the pitch about twice.
constexpr float kLitLevel = 0.42f;

// Clamping before the cast keeps the value within a byte, and the added 0.5 rounds to nearest: 255
// * 0.42 = 107.1 gives 107, while 255 * 1.6 stops at 255.
std::uint8_t level(std::uint8_t c, float k) {
    return std::uint8_t(std::clamp(c * k, 0.0f, 255.0f) + 0.5f);
}

// The size test must come first: with a tail longer than s the subtraction would wrap round and
// compare() would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

Material3ds GroundKit::make(const std::string& name, const std::string& file, float tone,
                            Rgb tint) const {
    const float k = tone * (lit_ ? kLitLevel : 1.0f);
    const Rgb c{level(tint.r, k), level(tint.g, k), level(tint.b, k)};
    Material3ds m;
    m.name = name;
    m.ambient = c;
    m.diffuse = c;
    m.specular = {0, 0, 0};
    m.texture = file;
    return m;
}

std::uint16_t GroundKit::textured(const std::string& name, const std::string& file,
                                  const Image& image, float tone, Rgb tint) {
    // The picture is queued even if the mesh already knows the material's name and hands back the
    // older index.
    pictures_.emplace_back(file, image);
    return mesh.material(make(name, file, tone, tint));
}

std::uint16_t GroundKit::reuse(const std::string& name, const std::string& file, float tone,
                               Rgb tint) {
    return mesh.material(make(name, file, tone, tint));
}

std::uint16_t GroundKit::additive(const std::string& name, const std::string& file,
                                  const Image& image) {
    pictures_.emplace_back(file, image);
    Material3ds m = make(name, file, 1.0f, {255, 255, 255});
    if (lit_) // added light must not grow with the lights' sum
        m.diffuse = m.ambient = {90, 90, 90};
    m.additive = true;
    m.twoSided = true;
    return mesh.material(m);
}

bool GroundKit::write(const std::string& dir, const grallow::Ground& ground) const {
    const std::string model = dir + "/" + ground.model;
    // A slash is always found, as one was just put after dir: "out" and "a/b.3ds" give the folder
    // "out/a".
    const std::string folder = model.substr(0, model.rfind('/'));
    if (!makeDirectories(folder)) {
        std::fprintf(stderr, "mediaforge: cannot create %s\n", folder.c_str());
        return false;
    }
    for (const auto& [file, image] : pictures_) {
        const std::string path = folder + "/" + file;
        const bool ok = endsWith(file, ".png") ? writePng(image, path) : writeJpeg(image, path, 88);
        if (!ok) {
            std::fprintf(stderr, "mediaforge: cannot write %s\n", path.c_str());
            return false;
        }
    }
    if (!write3ds(mesh.toModel(ground), model)) {
        std::fprintf(stderr, "mediaforge: cannot write %s\n", model.c_str());
        return false;
    }
    return true;
}

} // namespace forge::grounds
