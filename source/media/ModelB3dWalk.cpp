#include "media/ModelB3dWalk.h"

#include <algorithm>
#include <cstring>

namespace grallow::media {

namespace {

constexpr std::size_t kHeader = 8; // four-letter tag and a 32-bit length
constexpr std::uint32_t kNone = 0xFFFFFFFFu; // -1: no brush, no texture

bool isTag(const std::uint8_t* p) {
    return std::all_of(p, p + 4, [](std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Where a chunk stands decides what the engine makes of it: textures and
// brushes only at the top, meshes, bones and keys only inside a node,
// vertices and triangles only inside a mesh.  Elsewhere it skips them, so
// they hold nothing the indices may point at.
enum class Place { top, node, mesh };

class Walker {
public:
    explicit Walker(const Bytes& b) : b_(b) {}

    ModelWalk run() {
        ModelWalk result;
        if (b_.size() < kHeader || std::memcmp(b_.data(), "BB3D", 4) != 0)
            result.problem = damaged("not a B3D model");
        else if (le32(&b_[4]) > 0x7FFFFFFFu || le32(&b_[4]) < 4)
            result.problem = damaged("bogus B3D chunk length " + std::to_string(std::int32_t(le32(&b_[4]))) +
                                     " at byte 0");
        else if (kHeader + le32(&b_[4]) > b_.size())
            result.problem = damaged("truncated B3D data: the model claims " + std::to_string(kHeader + le32(&b_[4])) +
                                     " bytes, the file has " + std::to_string(b_.size()));
        else
            children(kHeader + 4, kHeader + le32(&b_[4]), Place::top); // after the version
        if (!result.problem)
            result.problem = problem_;
        result.textures = std::move(textures_);
        return result;
    }

private:
    void children(std::size_t pos, std::size_t end, Place place) {
        // Real models nest a few levels; a forged nest would exhaust the stack.
        if (++depth_ > kDeepest)
            return fail("B3D chunks nested too deeply at byte " + std::to_string(pos));
        while (pos < end && !problem_) {
            if (end - pos < kHeader || !isTag(&b_[pos]))
                return fail("B3D chunk structure broken at byte " + std::to_string(pos));
            const std::string tag(reinterpret_cast<const char*>(&b_[pos]), 4);
            const std::uint32_t length = le32(&b_[pos + 4]);
            if (length > end - pos - kHeader)
                return fail("bogus B3D chunk length " + std::to_string(std::int32_t(length)) + " of " + tag +
                            " at byte " + std::to_string(pos));
            chunk(tag, place, tag + " chunk at byte " + std::to_string(pos), pos + kHeader, pos + kHeader + length);
            pos += kHeader + length;
        }
        --depth_;
    }

    void chunk(const std::string& tag, Place place, const std::string& where, std::size_t data, std::size_t end) {
        const std::size_t size = end - data;
        if (place == Place::top && tag == "TEXS") {
            // The brushes point into the engine's list of textures: more of
            // them after a brush would move the ones it points at.
            if (brushes_ != 0)
                return fail(where + " comes after the brushes");
            // file name, flags, blend, position (2), scale (2), rotation
            records(data, end, 28, where, [&](std::size_t at, std::size_t name) {
                textures_.emplace_back(reinterpret_cast<const char*>(&b_[at]), name);
            });
        } else if (place == Place::top && tag == "BRUS") {
            if (size < 4)
                return fail(where + " is too short");
            const std::uint32_t textures = le32(&b_[data]);
            if (textures > 8)
                return fail(where + ": bogus texture count " + std::to_string(textures));
            // name, colour (4), shininess, blend, effects, texture ids
            records(data + 4, end, 28 + 4 * std::size_t(textures), where, [&](std::size_t at, std::size_t name) {
                for (std::uint32_t i = 0; i < textures && !problem_; ++i)
                    index(le32(&b_[at + name + 1 + 28 + 4 * i]), textures_.size(), where + " names texture ");
                ++brushes_;
            });
        } else if ((place == Place::top || place == Place::node) && tag == "NODE") {
            const auto name = textLength(b_, data, end);
            if (!name || end - data - *name - 1 < 40)
                return fail(where + " is too short");
            children(data + *name + 1 + 40, end, Place::node); // position, scale, rotation
        } else if (place == Place::node && tag == "MESH") {
            if (size < 4)
                return fail(where + " is too short");
            // Triangles and bones count their vertices from the mesh's first.
            meshVertices_ = 0;
            children(data + 4, end, Place::mesh);
            index(le32(&b_[data]), brushes_, where + " names brush "); // the engine applies it once the mesh is read
        } else if (place == Place::mesh && tag == "VRTS") {
            vertices(data, end, where);
        } else if (place == Place::mesh && tag == "TRIS") {
            if (size < 4 || (size - 4) % 12 != 0)
                return fail(where + " does not hold whole triangles");
            index(le32(&b_[data]), brushes_, where + " names brush ");
            for (std::size_t at = data + 4; at < end && !problem_; at += 4)
                index(le32(&b_[at]), meshVertices_, where + " names vertex ", false);
        } else if (place == Place::node && tag == "BONE") {
            if (size % 8 != 0)
                return fail(where + " does not hold whole weights");
            for (std::size_t at = data; at < end && !problem_; at += 8)
                index(le32(&b_[at]), meshVertices_, where + " weighs vertex ", false);
        } else if (place == Place::node && tag == "KEYS") {
            if (size < 4)
                return fail(where + " is too short");
            const std::uint32_t flags = le32(&b_[data]);
            const std::size_t key = 4 + (flags & 1 ? 12 : 0) + (flags & 2 ? 12 : 0) + (flags & 4 ? 16 : 0);
            if ((size - 4) % key != 0)
                return fail(where + " does not hold whole keys");
        } else if (place == Place::node && tag == "ANIM") {
            if (size < 12)
                return fail(where + " is too short");
        }
        // any other chunk is opaque: the engine skips it by its length
    }

    // An index the engine follows without asking: below `count`, or -1 where
    // "none" is allowed.
    void index(std::uint32_t value, std::size_t count, const std::string& what, bool noneAllowed = true) {
        if (value < count || (noneAllowed && value == kNone))
            return;
        fail(what + std::to_string(std::int32_t(value)) + " of " + std::to_string(count));
    }

    void vertices(std::size_t data, std::size_t end, const std::string& where) {
        if (end - data < 12)
            return fail(where + " is too short");
        const std::uint32_t flags = le32(&b_[data]), sets = le32(&b_[data + 4]), perSet = le32(&b_[data + 8]);
        if (sets > 8 || perSet > 4)
            return fail(where + ": bogus texture coordinate layout");
        const std::size_t vertex = 12 + (flags & 1 ? 12 : 0) + (flags & 2 ? 16 : 0) + 4 * sets * perSet;
        if ((end - data - 12) % vertex != 0)
            return fail(where + " does not hold whole vertices");
        // A mesh's vertex chunks add up.
        meshVertices_ += (end - data - 12) / vertex;
    }

    // Records that each start with a zero-terminated name followed by
    // `fixed` bytes, filling [pos, end) exactly; `each(at, nameLength)` sees
    // every record.
    template <typename Each>
    void records(std::size_t pos, std::size_t end, std::size_t fixed, const std::string& where, Each each) {
        while (pos < end && !problem_) {
            const auto name = textLength(b_, pos, end);
            if (!name || end - pos - *name - 1 < fixed)
                return fail(where + " does not hold whole entries");
            each(pos, *name);
            pos += *name + 1 + fixed;
        }
    }

    void fail(const std::string& what) {
        if (!problem_)
            problem_ = damaged(what);
    }

    static constexpr int kDeepest = 64;
    const Bytes& b_;
    int depth_ = 0;
    Problem problem_;
    std::vector<std::string> textures_;
    std::size_t brushes_ = 0;      // read so far: a mesh or triangle set names one of them
    std::size_t meshVertices_ = 0; // of the last mesh: bones and triangles index them
};

} // namespace

ModelWalk walkB3d(const Bytes& bytes) { return Walker(bytes).run(); }

} // namespace grallow::media
