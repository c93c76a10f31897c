#pragma once
// A small writer of 3D Studio (.3ds) files, the format the game's grounds and
// ball are loaded from.
//
// Everything handed to the writer is in the engine's frame: Y up, and a
// triangle's front is the side from which its corners a, b, c run clockwise
// (the engine's convention, used for back-face culling and for the normals the
// loader computes).  The writer does the conversion to the file's Z-up frame,
// so the loaded mesh comes back exactly as it was built.
#include <irrlicht.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Material3ds {
    std::string name;          // unique within the model
    Rgb ambient, diffuse, specular;
    std::string texture;       // bare file name beside the model; empty for none
    bool twoSided = false;
    // Drawn by adding its colour to what lies behind it, so that black is
    // see-through (a net, a glow).  The file names the texture as an opacity
    // map, which the engine draws that way.
    bool additive = false;
};

struct Vertex3ds {
    irr::core::vector3df pos;
    float u = 0, v = 0;        // v grows downwards in the picture, as in the engine
};

struct Face3ds {
    std::uint32_t a = 0, b = 0, c = 0;
    std::uint16_t material = 0;   // index into Model3ds::materials
    // Smoothing-group bits (0: flat).  Kept for other tools: the engine's
    // loader ignores them and shades every face flat.
    std::uint32_t smoothing = 0;
};

struct Object3ds {
    std::string name;
    std::vector<Vertex3ds> vertices;
    std::vector<Face3ds> faces;
};

struct Model3ds {
    std::vector<Material3ds> materials;
    std::vector<Object3ds> objects;
};

// The file's bytes.  A 3DS object holds at most 65535 vertices and faces, so a
// larger object is written as several ("name", "name.1", ...).
std::vector<std::uint8_t> encode3ds(const Model3ds& model);

// Writes the file; false when it cannot be written.
bool write3ds(const Model3ds& model, const std::string& path);

} // namespace forge
