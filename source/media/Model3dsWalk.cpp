#include "media/Model3dsWalk.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "media/Chunks3ds.h"

namespace grallow::media {

namespace {

using namespace chunks3ds;

constexpr std::size_t kHeader = 6;

// Chunks made only of other chunks: colours, percentages, texture maps, the
// keyframer and its node tags.  The engine reads nothing of the two-sided
// and wire flags, so whatever they hold it reads as the material's next chunks.
bool holdsChunks(std::uint16_t id) {
    switch (id) {
    case kEditor:
    case kMaterial:
    case kTriangles:
    case kMatTwoSided: case kMatWire:
    case kMatAmbient: case kMatDiffuse: case kMatSpecular: case kMatShininess: case 0xA041:
    case 0xA050: case 0xA052: case 0xA053: case 0xA084:
    case kMatTexture: case 0xA204: case kMatOpacity: case 0xA220: case 0xA230:
    case 0xA33A: case 0xA33C: case 0xA33E: case 0xA340: case 0xA342:
    case 0xA344: case 0xA346: case 0xA348: case 0xA34A: case 0xA34C:
    case kKeyframer:
        return true;
    default:
        return id >= 0xB001 && id <= 0xB007;
    }
}

// The payload of a chunk the engine reads a fixed part of and then goes on
// from where it stopped, not from the chunk's end: the chunk must hold that
// part exactly, or the engine reads past it into the next chunk, or reads
// what is left of it as further chunks that no check has seen.
std::optional<std::size_t> exactPayload(std::uint16_t id) {
    switch (id) {
    case 0x0001: case kMeshVersion: return 4; // mesh versions
    case kColourFloat: return 12;
    case kColour24: return 3;
    case 0x0012: return 3;  // linear colour, bytes
    case 0x0013: return 12; // linear colour, floats
    case kPercent: return 2;
    case kPercentFloat: return 4;
    case kMatShading: return 2;
    case kMapTiling: return 2;
    case 0xA354: case 0xA356: case 0xA358: case 0xA35A: return 4; // map scale and offset
    case kObjectMatrix: return 48;
    case kMeshColour: return 1;
    case kKeySegment: return 8;
    case kKeyTime: return 4;
    case kNodeId: return 2;
    case kNodePivot: return 12;
    case kNodeBox: return 24;
    case kNodeMorphSmooth: return 4;
    default: return std::nullopt;
    }
}

// The least payload of a chunk the engine reads the start of and then skips.
std::size_t leastPayload(std::uint16_t id) {
    switch (id) {
    case kVersion: return 2;
    case kMasterScale: return 4;
    // The engine reads a colour or a percentage chunk at the start of these
    // whatever their length says.
    case kMatAmbient: case kMatDiffuse: case kMatSpecular: case kMatShininess: case 0xA041:
    case 0xA050: case 0xA052: case 0xA053: case 0xA084:
        return kHeader;
    case 0xA353: case 0xA35C: return 4;
    default: return 0;
    }
}

// The value each key of a keyframer track holds after its frame and spline
// terms; the morph track's is a name instead.
std::size_t trackValue(std::uint16_t id) {
    switch (id) {
    case 0xB020: case 0xB022: case 0xB025: return 12; // position, scale, colour
    case 0xB021: return 16;                           // rotation: angle and axis
    case 0xB029: return 0;                            // hide: the key alone
    default: return 4;                                // field of view, roll, hot spot, fall off
    }
}

class Walker {
public:
    explicit Walker(const Bytes& b) : b_(b) {}

    ModelWalk run() {
        ModelWalk result;
        if (b_.size() < kHeader || le16(&b_[0]) != kMain)
            result.problem = damaged("not a 3DS model");
        else if (le32(&b_[2]) < kHeader)
            result.problem = damaged("bogus 3DS chunk length " + std::to_string(le32(&b_[2])) + " at byte 0");
        else if (le32(&b_[2]) > b_.size())
            result.problem = damaged("truncated 3DS data: the model claims " + std::to_string(le32(&b_[2])) +
                                     " bytes, the file has " + std::to_string(b_.size()));
        else
            children(kHeader, le32(&b_[2]));
        if (!result.problem)
            result.problem = problem_;
        result.textures = std::move(textures_);
        return result;
    }

private:
    // The chunks in [pos, end) must tile it exactly.
    void children(std::size_t pos, std::size_t end) {
        // Real models nest a few levels; a forged nest would exhaust the stack.
        if (++depth_ > kDeepest)
            return fail("3DS chunks nested too deeply at byte " + std::to_string(pos));
        while (pos < end && !problem_) {
            if (end - pos < kHeader)
                return fail("3DS chunk structure broken at byte " + std::to_string(pos));
            const std::uint16_t id = le16(&b_[pos]);
            const std::uint32_t length = le32(&b_[pos + 2]);
            if (length < kHeader || length > end - pos)
                return fail("bogus 3DS chunk length " + std::to_string(length) + " of chunk " + hex(id, 4) +
                            " at byte " + std::to_string(pos));
            chunk(id, pos, pos + kHeader, pos + length);
            pos += length;
        }
        --depth_;
    }

    void chunk(std::uint16_t id, std::size_t at, std::size_t data, std::size_t end) {
        const std::size_t size = end - data;
        const std::string where = "3DS chunk " + hex(id, 4) + " at byte " + std::to_string(at);
        if (size < leastPayload(id))
            return fail(where + " is too short");
        if (const auto exact = exactPayload(id); exact && size != *exact)
            return fail(where + " holds " + std::to_string(size) + " bytes, not " + std::to_string(*exact));
        if (holdsChunks(id))
            return children(data, end);
        switch (id) {
        case kNamedObject:
            return object(data, end, where);
        case kPoints:
            counts_.vertices = counted(data, end, 12, where);
            return;
        case kPointFlags:
            counted(data, end, 2, where);
            return;
        case kUvs:
            counts_.uvs = counted(data, end, 8, where);
            return;
        case kFaces:
            return faces(data, end, where);
        case kFaceMaterial:
            return faceMaterial(data, end, where);
        case kSmoothing:
            if (size != 4 * std::size_t(counts_.faces))
                return fail(where + " does not hold one group for each of its " + std::to_string(counts_.faces) +
                            " faces");
            return;
        case kMatName:
        case kMapFile:
        case kNodeDummyName: {
            const auto text = textLength(b_, data, end);
            if (!text)
                return fail(where + ": unterminated name");
            if (id == kMapFile)
                textures_.emplace_back(reinterpret_cast<const char*>(&b_[data]), *text);
            return;
        }
        case kKeyHeader: // revision, name, length of the animation; nothing after
            named(data + 2, end, 4, where);
            if (!problem_ && end - data != 2 + *textLength(b_, data + 2, end) + 1 + 4)
                fail(where + " holds more than its header");
            return;
        case kNodeHeader: // name, two flags, parent
            return named(data, end, 6, where);
        default:
            if (id >= kTrackFirst && id <= kTrackLast)
                return track(id, data, end, where);
            return; // opaque: the engine skips it by its length
        }
    }

    // A zero-terminated name at `at` (the engine reads it a byte at a time
    // until the zero, past the chunk and, at the end of the file, for ever)
    // followed by `after` bytes, all inside the chunk.
    void named(std::size_t at, std::size_t end, std::size_t after, const std::string& where) {
        const auto name = at <= end ? textLength(b_, at, end) : std::nullopt;
        if (!name)
            return fail(where + ": unterminated name");
        if (end - at - *name - 1 < after)
            return fail(where + " is too short");
    }

    // Flags, two unused words and a key count, then the keys: a frame,
    // spline flags, a float per flag set and the value.  Every key the
    // count claims must lie inside the chunk.
    void track(std::uint16_t id, std::size_t data, std::size_t end, const std::string& where) {
        if (end - data < 14)
            return fail(where + " is too short");
        const std::uint32_t keys = le32(&b_[data + 10]);
        std::size_t pos = data + 14;
        for (std::uint32_t k = 0; k < keys; ++k) {
            if (end - pos < 6)
                return fail(where + " holds fewer keys than it counts");
            const std::uint16_t splines = le16(&b_[pos + 4]);
            pos += 6;
            for (int bit = 0; bit < 5; ++bit)
                pos += splines & (1u << bit) ? 4 : 0;
            if (id == 0xB026) { // morph: an object's name
                if (pos >= end)
                    return fail(where + " holds fewer keys than it counts");
                named(pos, end, 0, where);
                if (problem_)
                    return;
                pos += *textLength(b_, pos, end) + 1;
            } else {
                pos += trackValue(id);
            }
            if (pos > end)
                return fail(where + " holds fewer keys than it counts");
        }
    }

    // A count followed by that many records of `record` bytes, and nothing
    // after them unless `more` (what follows is then further chunks).
    std::uint32_t counted(std::size_t data, std::size_t end, std::size_t record, const std::string& where,
                          bool more = false) {
        if (end - data < 2) {
            fail(where + " is too short");
            return 0;
        }
        const std::uint32_t count = le16(&b_[data]);
        if (2 + count * record > end - data)
            fail(where + " holds fewer records than it counts");
        else if (!more && 2 + count * record < end - data)
            fail(where + " holds more records than it counts");
        return count;
    }

    void faces(std::size_t data, std::size_t end, const std::string& where) {
        counts_.faces = counted(data, end, 8, where, true);
        if (problem_)
            return;
        for (std::uint32_t f = 0; f < counts_.faces; ++f)
            for (int corner = 0; corner < 3; ++corner)
                counts_.highestCorner =
                    std::max<std::uint32_t>(counts_.highestCorner, le16(&b_[data + 2 + 8 * f + 2 * corner]));
        children(data + 2 + 8 * std::size_t(counts_.faces), end);
    }

    // A named object: the engine builds its mesh once all its chunks are
    // read, in whatever order they came, from the last count of each kind.
    void object(std::size_t data, std::size_t end, const std::string& where) {
        const auto name = textLength(b_, data, end);
        if (!name)
            return fail(where + ": unterminated name");
        const ObjectCounts outer = counts_; // an object inside an object is not the engine's, but walked
        counts_ = {};
        children(data + *name + 1, end);
        const ObjectCounts c = std::exchange(counts_, outer);
        if (problem_)
            return;
        if (c.namedFaces && *c.namedFaces >= c.faces)
            return fail(where + ": a material names face " + std::to_string(*c.namedFaces) + " of " +
                        std::to_string(c.faces));
        if (c.faces == 0)
            return;
        if (c.highestCorner >= c.vertices)
            return fail(where + ": a face names vertex " + std::to_string(c.highestCorner) + " of " +
                        std::to_string(c.vertices));
        if (c.uvs != 0 && c.uvs < c.vertices)
            return fail(where + ": " + std::to_string(c.uvs) + " texture coordinates for " +
                        std::to_string(c.vertices) + " vertices");
    }

    void faceMaterial(std::size_t data, std::size_t end, const std::string& where) {
        const auto name = textLength(b_, data, end);
        if (!name)
            return fail(where + ": unterminated name");
        const std::size_t list = data + *name + 1;
        const std::uint32_t count = counted(list, end, 2, where);
        for (std::uint32_t i = 0; i < count && !problem_; ++i)
            counts_.namedFaces = std::max<std::uint32_t>(counts_.namedFaces.value_or(0), le16(&b_[list + 2 + 2 * i]));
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
    // Of the object being walked.
    struct ObjectCounts {
        std::uint32_t vertices = 0, uvs = 0, faces = 0, highestCorner = 0;
        std::optional<std::uint32_t> namedFaces; // the highest face a material names
    } counts_;
};

} // namespace

ModelWalk walk3ds(const Bytes& bytes) { return Walker(bytes).run(); }

} // namespace grallow::media
