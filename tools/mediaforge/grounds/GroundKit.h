#pragma once
// One ground in the making: its mesh, its materials and the pictures they
// name, written together into the ground's folder.
#include "common/Image.h"
#include "grounds/GroundMesh.h"

#include <string>
#include <vector>

namespace forge::grounds {

class GroundKit {
public:
    // `lit`: the game draws the ground under its five white lights.  Those
    // add up to several times full strength on surfaces that face upwards,
    // so a lit material takes a dim diffuse colour and lets the lights
    // bring the picture up to its own colours; an unlit one shows its
    // picture times its tint.
    explicit GroundKit(bool lit) : lit_(lit) {}

    GroundMesh mesh;

    // A material painted with `image`, saved beside the model as `file`
    // (.jpg or .png).  `tone` dims or brightens it; `tint` colours it.
    std::uint16_t textured(const std::string& name, const std::string& file, const Image& image,
                           float tone = 1.0f, Rgb tint = {255, 255, 255});
    // A picture for materials added with reuse().
    void picture(const std::string& file, const Image& image) { pictures_.emplace_back(file, image); }
    // Another material with a picture already added.
    std::uint16_t reuse(const std::string& name, const std::string& file, float tone = 1.0f,
                        Rgb tint = {255, 255, 255});
    // A see-through material drawn additively (nets).
    std::uint16_t additive(const std::string& name, const std::string& file, const Image& image);

    // Writes the model and its pictures into dir/folder; false on failure.
    bool write(const std::string& dir, const grallow::Ground& ground) const;

private:
    Material3ds make(const std::string& name, const std::string& file, float tone, Rgb tint) const;

    bool lit_;
    std::vector<std::pair<std::string, Image>> pictures_;
};

} // namespace forge::grounds
