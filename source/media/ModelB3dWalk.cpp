#include "media/ModelB3dWalk.h"

#include <algorithm>
#include <cstring>

namespace grallow::media {

namespace {

constexpr std::size_t kHeader = 8; // four-letter tag and a 32-bit length

bool isTag(const std::uint8_t* p) {
    return std::all_of(p, p + 4, [](std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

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
            children(kHeader + 4, kHeader + le32(&b_[4])); // after the version
        if (!result.problem)
            result.problem = problem_;
        result.textures = std::move(textures_);
        return result;
    }

private:
    void children(std::size_t pos, std::size_t end) {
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
            chunk(tag, tag + " chunk at byte " + std::to_string(pos), pos + kHeader, pos + kHeader + length);
            pos += kHeader + length;
        }
        --depth_;
    }

    void chunk(const std::string& tag, const std::string& where, std::size_t data, std::size_t end) {
        const std::size_t size = end - data;
        if (tag == "TEXS") {
            // file name, flags, blend, position (2), scale (2), rotation
            records(data, end, [](std::size_t) { return std::size_t(28); }, where, true);
        } else if (tag == "BRUS") {
            if (size < 4)
                return fail(where + " is too short");
            const std::uint32_t textures = le32(&b_[data]);
            if (textures > 8)
                return fail(where + ": bogus texture count " + std::to_string(textures));
            // name, colour (4), shininess, blend, effects, texture ids
            records(data + 4, end, [&](std::size_t) { return 28 + 4 * std::size_t(textures); }, where, false);
        } else if (tag == "NODE") {
            const auto name = textLength(b_, data, end);
            if (!name || end - data - *name - 1 < 40)
                return fail(where + " is too short");
            children(data + *name + 1 + 40, end); // position, scale, rotation
        } else if (tag == "MESH") {
            if (size < 4)
                return fail(where + " is too short");
            meshVertices_ = 0;
            children(data + 4, end); // after the brush id
        } else if (tag == "VRTS") {
            vertices(data, end, where);
        } else if (tag == "TRIS") {
            if (size < 4 || (size - 4) % 12 != 0)
                return fail(where + " does not hold whole triangles");
            for (std::size_t at = data + 4; at < end; at += 4)
                if (le32(&b_[at]) >= meshVertices_)
                    return fail(where + " names a vertex the mesh lacks");
        } else if (tag == "BONE") {
            if (size % 8 != 0)
                return fail(where + " does not hold whole weights");
            for (std::size_t at = data; at < end; at += 8)
                if (le32(&b_[at]) >= meshVertices_)
                    return fail(where + " weighs a vertex the mesh lacks");
        } else if (tag == "KEYS") {
            if (size < 4)
                return fail(where + " is too short");
            const std::uint32_t flags = le32(&b_[data]);
            const std::size_t key = 4 + (flags & 1 ? 12 : 0) + (flags & 2 ? 12 : 0) + (flags & 4 ? 16 : 0);
            if ((size - 4) % key != 0)
                return fail(where + " does not hold whole keys");
        } else if (tag == "ANIM") {
            if (size < 12)
                return fail(where + " is too short");
        }
        // any other chunk is opaque: the engine skips it by its length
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
        meshVertices_ = std::uint32_t((end - data - 12) / vertex);
    }

    // Records that each start with a zero-terminated name followed by
    // `fixed(index)` bytes, filling [pos, end) exactly.
    template <typename Fixed>
    void records(std::size_t pos, std::size_t end, Fixed fixed, const std::string& where, bool names) {
        for (std::size_t i = 0; pos < end; ++i) {
            const auto name = textLength(b_, pos, end);
            if (!name || end - pos - *name - 1 < fixed(i))
                return fail(where + " does not hold whole entries");
            if (names)
                textures_.emplace_back(reinterpret_cast<const char*>(&b_[pos]), *name);
            pos += *name + 1 + fixed(i);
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
    std::uint32_t meshVertices_ = 0; // of the last mesh: bones and triangles index them
};

} // namespace

ModelWalk walkB3d(const Bytes& bytes) { return Walker(bytes).run(); }

} // namespace grallow::media
