/*
 * Serialises a skinned mesh, its one texture and its skeleton as a B3D file. encode writes the
 * texture, then the brush that uses it, then a root node holding the mesh and the animation
 * header, and writeBone nests the bone nodes inside that root. The links are by number: triangles
 * name brush 0, the brush names texture 0, and triangles and weights count vertices in the order
 * of mesh.vertices, so reordering one list breaks the others.
 */
#include "common/MeshB3d.h"

#include <bit>
#include <fstream>

namespace forge::b3d {
namespace {

// Little-endian byte writer with nested chunks (four-letter tag and a 32-bit
// length of the content) whose lengths are patched in when they close.
class ChunkWriter {
public:
    // A five-character array is a four-letter literal plus its terminator, so a tag of another
    // length does not compile; the terminator is not written.
    void open(const char (&tag)[5]) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        starts_.push_back(bytes_.size());
        i32(0);
    }
    void close() {
        const std::size_t at = starts_.back();
        starts_.pop_back();
        // The length covers the content alone: the 4 takes off the length field itself, so an
        // empty chunk stores 0.
        const auto length = std::uint32_t(bytes_.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = std::uint8_t(length >> (8 * i));
    }
    void i32(std::int32_t v) {
        const auto u = std::uint32_t(v);
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(std::uint8_t(u >> (8 * i)));
    }
    void f32(float v) { i32(std::bit_cast<std::int32_t>(v)); }
    template <std::size_t N>
    void floats(const std::array<float, N>& v) {
        for (float f : v)
            f32(f);
    }
    void text(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        bytes_.push_back(0);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> starts_;
};

constexpr std::array<float, 3> kUnitScale{1, 1, 1};
// The quaternion has w first, so this is the identity.
constexpr std::array<float, 4> kNoRotation{1, 0, 0, 0};

void writeTextures(ChunkWriter& w, const SkinnedMesh& mesh) {
    w.open("TEXS");
    w.text(mesh.texture);
    w.i32(1 | 8);   // colour map, mipmapped
    w.i32(2);       // multiply blend
    w.floats(std::array<float, 2>{0, 0});   // offset
    w.floats(std::array<float, 2>{1, 1});   // scale
    w.f32(0);       // rotation
    w.close();
}

void writeBrush(ChunkWriter& w) {
    w.open("BRUS");
    w.i32(1);       // textures per brush
    w.text("kit");
    w.floats(std::array<float, 4>{1, 1, 1, 1});
    w.f32(0);       // shininess
    w.i32(1);       // alpha blend
    w.i32(1);       // full-bright: the kit texture carries its own shading
    w.i32(0);       // texture 0
    w.close();
}

void writeMesh(ChunkWriter& w, const SkinnedMesh& mesh) {
    w.open("MESH");
    w.i32(-1);      // no brush of the mesh itself; the triangles name one
    w.open("VRTS");
    w.i32(1);       // normals, no vertex colours
    w.i32(1);       // one texture coordinate set
    w.i32(2);       // of two components
    // The three numbers above announce this layout: position, normal, then one pair of texture
    // coordinates. A reader steps through the vertices by it, so the two must change together.
    for (const Vertex& v : mesh.vertices) {
        w.floats(v.position);
        w.floats(v.normal);
        w.floats(v.uv);
    }
    w.close();
    w.open("TRIS");
    w.i32(0);       // brush 0
    for (const auto& t : mesh.triangles)
        for (int index : t)
            w.i32(index);
    w.close();
    w.close();
}

void writeBone(ChunkWriter& w, const SkinnedMesh& mesh, int index) {
    const Bone& bone = mesh.bones[std::size_t(index)];
    w.open("NODE");
    w.text(bone.name);
    w.floats(bone.position);
    w.floats(kUnitScale);
    w.floats(kNoRotation);
    w.open("BONE");
    for (const Weight& weight : bone.weights) {
        w.i32(weight.vertex);
        w.f32(weight.strength);
    }
    w.close();
    // A bone without keys gets no KEYS chunk at all, while its BONE chunk is written even with no
    // weights.
    if (!bone.keys.empty()) {
        w.open("KEYS");
        w.i32(1 | 4);   // position and rotation
        for (const Key& key : bone.keys) {
            w.i32(key.frame);
            w.floats(key.position);
            w.floats(key.rotation);
        }
        w.close();
    }
    // Children go in before this node closes, which is what makes them its children in the file.
    // Each bone has one parent, so it is written at most once, and only if its chain of parents
    // ends at a negative index.
    for (std::size_t child = 0; child < mesh.bones.size(); ++child)
        if (mesh.bones[child].parent == index)
            writeBone(w, mesh, int(child));
    w.close();
}

} // namespace

std::vector<std::uint8_t> encode(const SkinnedMesh& mesh) {
    ChunkWriter w;
    w.open("BB3D");
    w.i32(1);       // format version
    writeTextures(w, mesh);
    writeBrush(w);
    w.open("NODE");
    w.text(mesh.name);
    w.floats(std::array<float, 3>{0, 0, 0});
    w.floats(kUnitScale);
    w.floats(kNoRotation);
    writeMesh(w, mesh);
    w.open("ANIM");
    w.i32(0);
    w.i32(mesh.frames);
    w.f32(mesh.framesPerSecond);
    w.close();
    for (std::size_t bone = 0; bone < mesh.bones.size(); ++bone)
        if (mesh.bones[bone].parent < 0)
            writeBone(w, mesh, int(bone));
    w.close();
    w.close();
    return w.take();
}

bool write(const SkinnedMesh& mesh, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encode(mesh);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // close has already flushed, so this one test covers a failed open, write or flush.
    return bool(out);
}

} // namespace forge::b3d
