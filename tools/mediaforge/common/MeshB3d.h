#pragma once
// A Blitz3D (.b3d) writer for one skinned, keyframed mesh: a root node that
// holds the textured mesh and the animation length, and a tree of bone nodes
// that carry the vertex weights and the keys.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forge::b3d {

struct Vertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};
    std::array<float, 2> uv{};
};

struct Weight {
    int vertex = 0;
    float strength = 1.0f;
};

// One key of one bone.  Frames are the file's own numbers, which start at 1.
struct Key {
    int frame = 1;
    std::array<float, 3> position{};   // relative to the parent bone
    std::array<float, 4> rotation{1, 0, 0, 0}; // quaternion as the file stores it: w, x, y, z
};

struct Bone {
    std::string name;
    int parent = -1;                   // index of an earlier bone, or -1 under the root
    std::array<float, 3> position{};   // bind position relative to the parent
    std::vector<Weight> weights;
    std::vector<Key> keys;             // ascending frames; every key has both channels
};

struct SkinnedMesh {
    std::string name;
    std::string texture;               // file name as the model stores it
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    std::vector<Bone> bones;           // parents before their children
    int frames = 0;
    float framesPerSecond = 30.0f;
};

std::vector<std::uint8_t> encode(const SkinnedMesh& mesh);
// False when the file cannot be written.
bool write(const SkinnedMesh& mesh, const std::string& path);

} // namespace forge::b3d
