#pragma once
// Damage that knows a model's chunks: a field inside a named chunk set to a
// value past what the model holds, a chunk appended with a short or
// unterminated payload, and a picture name that leads where no picture file
// is.  Shared by the tests that load one model and those that load a ground.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MediaDamage.h"

namespace test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;


inline std::uint32_t get32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
inline std::uint16_t get16(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }
inline void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}
inline void put16(Bytes& b, std::size_t at, std::uint16_t v) { b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8); }
inline Bytes le32(std::uint32_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)}; }
inline Bytes le16(std::uint16_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }
inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr std::uint32_t tag(const char (&t)[5]) {
    return std::uint32_t(t[0]) | std::uint32_t(t[1]) << 8 | std::uint32_t(t[2]) << 16 | std::uint32_t(t[3]) << 24;
}

// A chunk found in a model: where its payload lies, and the length fields of
// it and of every chunk around it, so that bytes can be put into it.
struct Chunk {
    std::size_t data = 0, end = 0;
    std::vector<std::size_t> lengths;
};

// The `nth` chunk of `id` (a 3DS id, or a B3D tag as its four bytes read as
// a number), depth first, in file order.
inline std::optional<Chunk> find(const Bytes& b, std::uint32_t id, int nth = 0) {
    const bool b3d = b.size() >= 4 && std::memcmp(b.data(), "BB3D", 4) == 0;
    std::optional<Chunk> found;
    std::function<void(std::size_t, std::size_t, std::vector<std::size_t>)> walk =
        [&](std::size_t pos, std::size_t end, std::vector<std::size_t> around) {
            while (!found && pos + (b3d ? 8 : 6) <= end) {
                const std::uint32_t at = b3d ? get32(b, pos) : get16(b, pos);
                const std::size_t data = pos + (b3d ? 8 : 6);
                const std::size_t next = b3d ? data + get32(b, pos + 4) : pos + get32(b, pos + 2);
                std::vector<std::size_t> lengths = around;
                lengths.push_back(pos + (b3d ? 4 : 2));
                if (at == id && nth-- == 0)
                    found = Chunk{data, next, lengths};
                std::size_t inner = next; // where its chunks start; `next`: it holds none
                auto afterName = [&](std::size_t from) { return from + std::strlen((const char*)&b[from]) + 1; };
                if (b3d && at == tag("NODE"))
                    inner = afterName(data) + 40;
                else if (b3d && at == tag("MESH"))
                    inner = data + 4;
                else if (!b3d && (at == 0x4D4D || at == 0x3D3D || at == 0xAFFF || at == 0xA200 || at == 0x4100 ||
                                  at == 0xB000 || at == 0xB002))
                    inner = data;
                else if (!b3d && at == 0x4000)
                    inner = afterName(data);
                else if (!b3d && at == 0x4120)
                    inner = data + 2 + 8 * get16(b, data);
                walk(inner, next, lengths);
                pos = next;
            }
        };
    if (b3d && id == tag("BB3D"))
        return Chunk{12, 8 + get32(b, 4), {4}};
    if (b3d)
        walk(12, 8 + get32(b, 4), {4});
    else
        walk(0, b.size(), {});
    return found;
}

// Puts `bytes` at the end of the chunk, its length and its parents' grown.
inline void append(Bytes& b, const Chunk& c, const Bytes& bytes) {
    b.insert(b.begin() + std::ptrdiff_t(c.end), bytes.begin(), bytes.end());
    for (std::size_t at : c.lengths)
        put32(b, at, get32(b, at) + std::uint32_t(bytes.size()));
}

inline Bytes chunk3ds(std::uint16_t id, const Bytes& payload) { return le16(id) + le32(std::uint32_t(6 + payload.size())) + payload; }
inline Bytes chunkB3d(const char* tag, const Bytes& payload) { return text(tag) + le32(std::uint32_t(payload.size())) + payload; }


// The vertices of the first mesh of a B3D model.
inline std::uint32_t b3dVertices(const Bytes& b) {
    const Chunk v = *find(b, tag("VRTS"));
    const std::uint32_t flags = get32(b, v.data), sets = get32(b, v.data + 4), perSet = get32(b, v.data + 8);
    const std::size_t vertex = 12 + (flags & 1 ? 12 : 0) + (flags & 2 ? 16 : 0) + 4 * sets * perSet;
    return std::uint32_t((v.end - v.data - 12) / vertex);
}

// The textures a B3D model lists.
inline std::uint32_t b3dTextures(const Bytes& b) {
    const Chunk t = *find(b, tag("TEXS"));
    std::uint32_t n = 0;
    for (std::size_t pos = t.data; pos < t.end; ++n)
        pos += std::strlen((const char*)&b[pos]) + 1 + 28;
    return n;
}

// A keyframer holding one object node that holds `inside`.
inline Bytes keyframer(const Bytes& inside) { return chunk3ds(0xB000, chunk3ds(0xB002, inside)); }
// A track chunk that counts `keys` keys and holds one.
inline Bytes shortTrack(std::uint16_t id, std::size_t value) {
    return chunk3ds(id, le16(0) + Bytes(8, 0) + le32(1000) + le32(0) + le16(0) + Bytes(value, 0));
}

struct ModelDamage {
    const char* what;
    // Damages the model's bytes; false when the model has nothing to damage so.
    std::function<bool(Bytes&)> apply;
};

// Sets a field inside the `nth` chunk `id`, at `offset(bytes, chunk)` from its payload.
template <typename Value>
inline ModelDamage field(const char* what, std::uint32_t id, Value value, std::function<std::size_t(const Bytes&, const Chunk&)> offset) {
    return {what, [=](Bytes& b) {
                const auto c = find(b, id);
                if (!c)
                    return false;
                const std::size_t at = c->data + offset(b, *c);
                if (at + (id <= 0xFFFF ? 2 : 4) > c->end)
                    return false;
                if (id <= 0xFFFF)
                    put16(b, at, std::uint16_t(value(b)));
                else
                    put32(b, at, value(b));
                return true;
            }};
}

inline ModelDamage appended(const char* what, std::uint32_t into, Bytes bytes) {
    return {what, [=](Bytes& b) {
                const auto c = find(b, into);
                if (!c)
                    return false;
                append(b, *c, bytes);
                return true;
            }};
}

inline auto at(std::size_t offset) { return [=](const Bytes&, const Chunk&) { return offset; }; }
inline auto fixed(std::uint32_t v) { return [=](const Bytes&) { return v; }; }

inline const std::vector<ModelDamage>& modelDamages() {
    static const std::vector<ModelDamage> damages = {
        // 3DS: counts past their chunk, indices past their counts.
        field("a face names a vertex past the points", 0x4120, [](const Bytes& b) {
                  return std::uint32_t(get16(b, find(b, 0x4110)->data)); }, at(2)),
        field("more points counted than held", 0x4110, [](const Bytes& b) {
                  return std::uint32_t(get16(b, find(b, 0x4110)->data) + 1); }, at(0)),
        field("fewer points counted than held", 0x4110, [](const Bytes& b) {
                  return std::uint32_t(get16(b, find(b, 0x4110)->data) - 1); }, at(0)),
        field("more faces counted than held", 0x4120, fixed(0xFFFF), at(0)),
        field("fewer texture coordinates counted than held", 0x4140, [](const Bytes& b) {
                  return std::uint32_t(get16(b, find(b, 0x4140)->data) - 1); }, at(0)),
        field("more texture coordinates counted than held", 0x4140, fixed(0xFFFF), at(0)),
        field("a face list counts more faces than held", 0x4130, fixed(0xFFFF),
              [](const Bytes& b, const Chunk& c) { return std::strlen((const char*)&b[c.data]) + 1; }),
        // 3DS: chunks appended with a short or unterminated payload.
        appended("a node header without the end of its name", 0x4D4D, keyframer(chunk3ds(0xB010, text("node")))),
        appended("a keyframer header without the end of its name", 0x4D4D,
                 chunk3ds(0xB000, chunk3ds(0xB00A, le16(5) + text("scene")))),
        appended("a position track short of its keys", 0x4D4D, keyframer(shortTrack(0xB020, 12))),
        appended("a rotation track short of its keys", 0x4D4D, keyframer(shortTrack(0xB021, 16))),
        appended("a scale track short of its keys", 0x4D4D, keyframer(shortTrack(0xB022, 12))),
        appended("a field of view track short of its keys", 0x4D4D, keyframer(shortTrack(0xB023, 4))),
        appended("a roll track short of its keys", 0x4D4D, keyframer(shortTrack(0xB024, 4))),
        appended("a colour track short of its keys", 0x4D4D, keyframer(shortTrack(0xB025, 12))),
        appended("a morph track short of its keys", 0x4D4D, keyframer(shortTrack(0xB026, 0) + text("obj") + Bytes{0})),
        appended("a morph track naming an object without the end of its name", 0x4D4D,
                 keyframer(chunk3ds(0xB026, le16(0) + Bytes(8, 0) + le32(1) + le32(0) + le16(0) + text("obj")))),
        appended("a hot spot track short of its keys", 0x4D4D, keyframer(shortTrack(0xB027, 4))),
        appended("a fall off track short of its keys", 0x4D4D, keyframer(shortTrack(0xB028, 4))),
        appended("a hide track short of its keys", 0x4D4D, keyframer(shortTrack(0xB029, 0))),
        appended("a track cut inside its header", 0x4D4D, keyframer(chunk3ds(0xB020, le16(0) + Bytes(4, 0)))),
        appended("a keyframer header holding more than its header", 0x4D4D,
                 chunk3ds(0xB000, chunk3ds(0xB00A, le16(5) + text("scene") + Bytes{0} + le32(100) + Bytes(8, 0x41)))),
        appended("a key segment holding more than its two frames", 0x4D4D, keyframer(chunk3ds(0xB008, Bytes(12, 0)))),
        // 3DS: chunks the engine reads a fixed part of and goes on from there.
        appended("point flags short of their points", 0x4100, chunk3ds(0x4111, le16(50) + Bytes(4, 0))),
        appended("point flags holding more than they count", 0x4100, chunk3ds(0x4111, le16(1) + Bytes(6, 0))),
        appended("a mesh colour holding no colour", 0x4100, chunk3ds(0x4165, {})),
        appended("an object matrix holding more than its matrix", 0x4160, Bytes(8, 0xFF)),
        appended("a shading mode holding more than its mode", 0xA100, Bytes(4, 0x20)),
        appended("a map tiling holding nothing", 0xA200, chunk3ds(0xA351, {})),
        appended("a map tiling holding more than its flags", 0xA200, chunk3ds(0xA351, le16(0) + chunk3ds(0x4120, le16(9)))),
        appended("a colour holding more than its three bytes", 0xAFFF, chunk3ds(0xA020, chunk3ds(0x0011, Bytes(5, 0)))),
        appended("a percentage holding more than its value", 0xAFFF, chunk3ds(0xA040, chunk3ds(0x0030, Bytes(4, 0)))),
        appended("a two-sided flag holding a name without its end", 0xA081, chunk3ds(0xA000, text("kit"))),
        appended("an object without the end of its name", 0x3D3D, chunk3ds(0x4000, text("ball"))),
        appended("a material without the end of its name", 0xAFFF, chunk3ds(0xA000, text("kit"))),
        appended("a texture file without the end of its name", 0xA200, chunk3ds(0xA300, text("pitch.jpg"))),
        appended("a colour holding no colour", 0xAFFF, chunk3ds(0xA020, {})),
        // B3D: indices past what the model holds.
        field("triangles name a brush that is not there", tag("TRIS"), fixed(5), at(0)),
        field("a mesh names a brush that is not there", tag("MESH"), fixed(99), at(0)),
        field("triangles name a vertex past the vertices", tag("TRIS"), b3dVertices, at(4)),
        field("a brush names a texture that is not there", tag("BRUS"), b3dTextures,
              [](const Bytes& b, const Chunk& c) { return 4 + std::strlen((const char*)&b[c.data + 4]) + 1 + 28; }),
        field("a bone weighs a vertex past the vertices", tag("BONE"), b3dVertices, at(0)),
        field("a bone weighs a negative vertex", tag("BONE"), fixed(0xFFFFFFF0), at(0)),
        // B3D: chunks appended with a short payload, or where they move what is pointed at.
        appended("a brush cut inside its name", tag("BB3D"), chunkB3d("BRUS", le32(1) + text("kit"))),
        appended("textures after the brushes", tag("BB3D"), chunkB3d("TEXS", text("late.jpg") + Bytes(1 + 28, 0))),
    };
    return damages;
}

// Replaces [from, to) inside the chunk by `bytes`, its length and its
// parents' changed to match.
inline void replace(Bytes& b, const Chunk& c, std::size_t from, std::size_t to, const Bytes& bytes) {
    b.erase(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(to));
    b.insert(b.begin() + std::ptrdiff_t(from), bytes.begin(), bytes.end());
    for (std::size_t at : c.lengths)
        put32(b, at, get32(b, at) + std::uint32_t(bytes.size()) - std::uint32_t(to - from));
}

// The model at `source` copied to `dir`, naming `picture` where it named its
// first picture.
inline fs::path namingPicture(const fs::path& source, const fs::path& dir, const std::string& picture) {
    Bytes b = test::readBytes(source);
    const bool b3d = source.extension() == ".b3d";
    const Chunk c = *find(b, b3d ? tag("TEXS") : 0xA300);
    replace(b, c, c.data, c.data + std::strlen((const char*)&b[c.data]), text(picture));
    const fs::path model = dir / source.filename();
    test::writeBytes(model, b);
    return model;
}

// Something other than a regular file, made at a path; false when this
// machine cannot make it.
struct SpecialFile {
    const char* what;
    std::function<bool(const fs::path&)> make;
};

inline const SpecialFile kSpecialFiles[] = {
    {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
    {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    // /dev/zero's numbers: it reads for ever.  Only root may make one.
    {"a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; }},
};

// What stands where a model's picture should be, made in the model's folder
// `dir`, with a good picture `outside` it and the game running in `from`;
// returns the name the model gives, or "" when this machine cannot make it.
struct PictureCase {
    std::string what;
    std::function<std::string(const fs::path& dir, const fs::path& outside, const fs::path& from)> make;
    const char* says; // completes "grallow: PICTURE is "
};

inline const std::vector<PictureCase>& pictureCases() {
    static const std::vector<PictureCase> cases = [] {
        std::vector<PictureCase> all;
        for (const SpecialFile& special : kSpecialFiles)
            all.push_back({special.what, [make = special.make](const fs::path& dir, const fs::path&, const fs::path&) {
                               return make(dir / "kit.jpg") ? std::string("kit.jpg") : std::string();
                           }, "not a regular file"});
        const char* outsideFolder = "damaged: the model names a picture outside the media folder";
        all.push_back({"an absolute path", [](const fs::path&, const fs::path& outside, const fs::path&) {
                           return outside.string();
                       }, outsideFolder});
        all.push_back({"a path up out of the folder", [](const fs::path&, const fs::path& outside, const fs::path& from) {
                           return fs::relative(outside, from).string();
                       }, outsideFolder});
        all.push_back({"a link to a picture outside", [](const fs::path& dir, const fs::path& outside, const fs::path&) {
                           fs::create_symlink(outside, dir / "kit.jpg");
                           return std::string("kit.jpg");
                       }, outsideFolder});
        return all;
    }();
    return cases;
}

} // namespace test
