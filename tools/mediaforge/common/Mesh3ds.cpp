/*
 * Turns a Model3ds into the bytes of a 3DS file and saves them. encode3ds writes the materials
 * first, then cuts each object's faces with splitFaces and passes the parts to writePart, which
 * renumbers the vertices and writes points, texture coordinates and face lists. They all append to
 * one ChunkWriter, whose stack of open chunks makes the order and nesting of open and close calls
 * the structure of the file. A face group refers to its material by name, not by index.
 */
#include "common/Mesh3ds.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "media/Chunks3ds.h"

namespace forge {
namespace {

using namespace grallow::media::chunks3ds;

constexpr std::size_t kMaxPerObject = 65535;

// Little-endian byte writer with nested chunks whose lengths are patched in
// when the chunk closes.
class ChunkWriter {
public:
    void open(std::uint16_t id) {
        u16(id);
        starts_.push_back(bytes_.size());
        u32(0);
    }
    void close() {
        const std::size_t at = starts_.back();
        starts_.pop_back();
        // at points just past the two-byte id, and the length covers the whole chunk, header
        // included, hence the + 2. An empty chunk whose id starts at byte 0 has at = 2 and six
        // bytes in all, so its length is 6 - 2 + 2 = 6.
        const std::uint32_t length = std::uint32_t(bytes_.size() - at + 2);
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = std::uint8_t(length >> (8 * i));
    }
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(std::uint8_t(v));
        u8(std::uint8_t(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(std::uint16_t(v));
        u16(std::uint16_t(v >> 16));
    }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void text(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        u8(0);
    }
    // Moves the buffer out, so it comes last, once each open has had its close; a chunk still open
    // would keep a length of zero.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> starts_;
};

void colourChunk(ChunkWriter& w, std::uint16_t id, Rgb c) {
    w.open(id);
    w.open(kColour24);
    w.u8(c.r);
    w.u8(c.g);
    w.u8(c.b);
    w.close();
    w.close();
}

void percentChunk(ChunkWriter& w, std::uint16_t id, std::uint16_t percent) {
    w.open(id);
    w.open(kPercent);
    w.u16(percent);
    w.close();
    w.close();
}

void writeMaterial(ChunkWriter& w, const Material3ds& m) {
    w.open(kMaterial);
    w.open(kMatName);
    w.text(m.name);
    w.close();
    colourChunk(w, kMatAmbient, m.ambient);
    colourChunk(w, kMatDiffuse, m.diffuse);
    colourChunk(w, kMatSpecular, m.specular);
    percentChunk(w, kMatShininess, 0);
    if (m.twoSided) {
        w.open(kMatTwoSided);
        w.close();
    }
    w.open(kMatShading);
    w.u16(3); // Phong: the engine draws it Gouraud-shaded
    w.close();
    if (!m.texture.empty()) {
        const std::uint16_t maps[] = {kMatTexture, kMatOpacity};
        // An additive material runs the loop twice and names the same picture under both map
        // chunks, each at 100 percent. Without a texture, additive has no effect.
        for (int i = 0; i < (m.additive ? 2 : 1); ++i) {
            w.open(maps[i]);
            w.open(kPercent);
            w.u16(100);
            w.close();
            w.open(kMapFile);
            w.text(m.texture);
            w.close();
            w.close();
        }
    }
    w.close();
}

// The file is Z-up and right-handed; the engine is Y-up and left-handed.  The
// loader swaps the file's Y and Z, which mirrors the mesh and so turns the
// winding of every triangle round: the writer swaps back and reverses the
// corner order, so that what is built is what is loaded.
void writePart(ChunkWriter& w, const std::string& name, const Object3ds& object,
               const std::vector<std::uint32_t>& faceIds,
               const std::vector<Material3ds>& materials) {
    // Local vertex numbering for this part, in order of first use.
    std::unordered_map<std::uint32_t, std::uint16_t> local;
    std::vector<std::uint32_t> used;
    auto index = [&](std::uint32_t v) {
        // try_emplace leaves a known vertex's number alone; a new one gets the current size of
        // used, so its number equals its position in the point and UV lists written below.
        auto [it, added] = local.try_emplace(v, std::uint16_t(used.size()));
        if (added)
            used.push_back(v);
        return it->second;
    };
    std::vector<std::uint16_t> corners;
    corners.reserve(faceIds.size() * 3);
    for (std::uint32_t f : faceIds) {
        const Face3ds& face = object.faces[f];
        corners.push_back(index(face.a));
        corners.push_back(index(face.c));
        corners.push_back(index(face.b));
    }

    w.open(kNamedObject);
    w.text(name);
    w.open(kTriangles);

    w.open(kPoints);
    w.u16(std::uint16_t(used.size()));
    for (std::uint32_t v : used) {
        const irr::core::vector3df& p = object.vertices[v].pos;
        w.f32(p.X);
        w.f32(p.Z);
        w.f32(p.Y);
    }
    w.close();

    w.open(kUvs);
    w.u16(std::uint16_t(used.size()));
    for (std::uint32_t v : used) {
        w.f32(object.vertices[v].u);
        w.f32(1.0f - object.vertices[v].v);
    }
    w.close();

    w.open(kObjectMatrix); // identity: the points are already where they belong
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            w.f32(row == col ? 1.0f : 0.0f);
    w.close();

    w.open(kFaces);
    w.u16(std::uint16_t(faceIds.size()));
    for (std::size_t i = 0; i < faceIds.size(); ++i) {
        w.u16(corners[3 * i]);
        w.u16(corners[3 * i + 1]);
        w.u16(corners[3 * i + 2]);
        w.u16(0x0007); // all three edges visible
    }
    for (std::size_t m = 0; m < materials.size(); ++m) {
        std::vector<std::uint16_t> mine;
        // Groups list face positions within this part, not within the object, so i is stored
        // rather than faceIds[i]. The group chunks sit inside the still open faces chunk, and a
        // material unused here gets none.
        for (std::size_t i = 0; i < faceIds.size(); ++i)
            if (object.faces[faceIds[i]].material == m)
                mine.push_back(std::uint16_t(i));
        if (mine.empty())
            continue;
        w.open(kFaceMaterial);
        w.text(materials[m].name);
        w.u16(std::uint16_t(mine.size()));
        for (std::uint16_t i : mine)
            w.u16(i);
        w.close();
    }
    // One 32-bit word per face in the order of the face list, with no count of its own: a reader
    // takes the number from the faces chunk.
    w.open(kSmoothing);
    for (std::uint32_t f : faceIds)
        w.u32(object.faces[f].smoothing);
    w.close();
    w.close(); // faces

    w.close(); // triangles
    w.close(); // named object
}

// Cuts an object's faces into runs that each use at most kMaxPerObject
// vertices and faces.
std::vector<std::vector<std::uint32_t>> splitFaces(const Object3ds& object) {
    std::vector<std::vector<std::uint32_t>> parts(1);
    // Holds for each vertex the number of the last part that used it. Marks start at 1, so 0 means
    // not used yet, and raising partMark forgets all vertices at once without clearing the vector.
    std::vector<std::uint32_t> seenIn(object.vertices.size(), 0);
    std::uint32_t partMark = 1;
    std::size_t vertexCount = 0;
    for (std::uint32_t f = 0; f < object.faces.size(); ++f) {
        const Face3ds& face = object.faces[f];
        std::size_t fresh = 0;
        for (std::uint32_t v : {face.a, face.b, face.c})
            fresh += seenIn[v] != partMark;
        // With 65534 vertices in the part, a face bringing two new ones would reach 65536, so it
        // opens the next part, where the loop below counts its corners afresh. Vertices shared
        // across the cut are written in both parts.
        if (vertexCount + fresh > kMaxPerObject || parts.back().size() == kMaxPerObject) {
            parts.emplace_back();
            ++partMark;
            vertexCount = 0;
        }
        for (std::uint32_t v : {face.a, face.b, face.c})
            if (seenIn[v] != partMark) {
                seenIn[v] = partMark;
                ++vertexCount;
            }
        parts.back().push_back(f);
    }
    return parts;
}

} // namespace

std::vector<std::uint8_t> encode3ds(const Model3ds& model) {
    ChunkWriter w;
    w.open(kMain);
    w.open(kVersion);
    w.u32(3);
    w.close();
    w.open(kEditor);
    w.open(kMeshVersion);
    w.u32(3);
    w.close();
    for (const Material3ds& m : model.materials)
        writeMaterial(w, m);
    w.open(kMasterScale);
    w.f32(1.0f);
    w.close();
    for (const Object3ds& object : model.objects) {
        if (object.faces.empty())
            continue;
        const auto parts = splitFaces(object);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string name = i == 0 ? object.name : object.name + "." + std::to_string(i);
            writePart(w, name, object, parts[i], model.materials);
        }
    }
    w.close(); // editor
    w.close(); // main
    return w.take();
}

bool write3ds(const Model3ds& model, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encode3ds(model);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing first flushes the buffer, so a full disk shows up in fail(). A failed open sets the
    // same state, which is why one check is enough.
    out.close();
    return !out.fail();
}

} // namespace forge
