#include "media/JpegStructure.h"

#include "media/PictureSize.h"

namespace grallow::media {

namespace {

constexpr std::uint8_t kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA;

bool isRestart(std::uint8_t m) { return m >= 0xD0 && m <= 0xD7; }
bool isFrame(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// The position of the next marker after entropy-coded data (stuffed 0xFF00
// bytes and restart markers belong to the data), or size when none comes.
std::size_t afterEntropyData(const Bytes& b, std::size_t pos) {
    for (; pos + 1 < b.size(); ++pos)
        if (b[pos] == 0xFF && b[pos + 1] != 0 && b[pos + 1] != 0xFF && !isRestart(b[pos + 1]))
            return pos;
    return b.size();
}

const std::string kTruncated = "truncated JPEG data";

// The frame kinds the engine's reader (the system libjpeg) and the private
// decoder both take: Huffman-coded baseline, extended and progressive.
// Lossless, hierarchical and arithmetic-coded frames are refused even where
// libjpeg could read them, since the check cannot decode them first.
Problem frameKindProblem(std::uint8_t marker) {
    if (marker <= 0xC2)
        return std::nullopt;
    const char* kind = marker == 0xC3 || marker == 0xCB ? "lossless"
                       : (marker >= 0xC5 && marker <= 0xC7) || marker >= 0xCD ? "hierarchical"
                                                                              : "arithmetic-coded";
    return damaged("JPEG frame " + hex(marker, 2) + " (" + kind + "), which the engine cannot read");
}

// The frame header (SOFn) at `at`, its length already known to fit: a size
// the engine can allocate, 8-bit samples and the grey or colour components
// its reader turns into pixels (a CMYK picture would come out wrong).
Problem frameHeaderProblem(const Bytes& b, std::size_t at, std::size_t length, std::uint8_t marker) {
    if (Problem kind = frameKindProblem(marker))
        return kind;
    if (length < 8)
        return damaged("JPEG frame header of " + std::to_string(length) + " bytes");
    if (b[at + 2] != 8)
        return damaged(std::to_string(b[at + 2]) + "-bit JPEG (the engine reads 8-bit ones)");
    if (Problem size = pictureSizeProblem(be16(&b[at + 5]), be16(&b[at + 3])))
        return size;
    const unsigned components = b[at + 7];
    if (components != 1 && components != 3)
        return damaged("JPEG of " + std::to_string(components) +
                       " colour components (the engine reads grey or colour, 1 or 3)");
    if (length != 8 + 3 * components)
        return damaged("JPEG frame header of " + std::to_string(length) + " bytes for " +
                       std::to_string(components) + " components");
    for (unsigned c = 0; c < components; ++c) {
        const std::uint8_t* component = &b[at + 8 + 3 * c];
        const int h = component[1] >> 4, v = component[1] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return damaged("JPEG component " + std::to_string(component[0]) + " with sampling factors " +
                           std::to_string(h) + " x " + std::to_string(v) + " (1 to 4)");
        if (component[2] > 3)
            return damaged("JPEG component " + std::to_string(component[0]) + " with quantisation table " +
                           std::to_string(component[2]) + " (0 to 3)");
    }
    return std::nullopt;
}

} // namespace

Problem jpegStructureProblem(const Bytes& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != kSoi)
        return damaged("not a JPEG picture");
    bool frame = false, scan = false;
    std::size_t pos = 2;
    while (true) {
        if (pos >= b.size())
            return damaged(kTruncated + " (no end marker)");
        if (b[pos] != 0xFF)
            return damaged("no JPEG marker at byte " + std::to_string(pos));
        while (pos < b.size() && b[pos] == 0xFF) // fill bytes before a marker
            ++pos;
        if (pos >= b.size())
            return damaged(kTruncated + " (no end marker)");
        const std::uint8_t marker = b[pos++];
        if (marker == kEoi)
            break;
        if (isRestart(marker) || marker == 0x01)
            continue;
        if (pos + 2 > b.size())
            return damaged(kTruncated);
        const std::size_t length = be16(&b[pos]);
        if (length < 2)
            return damaged("bogus JPEG segment length " + std::to_string(length) + " at byte " +
                           std::to_string(pos));
        if (pos + length > b.size())
            return damaged(kTruncated + ": segment " + hex(marker, 2) + " at byte " + std::to_string(pos - 2) +
                           " runs past the end");
        if (isFrame(marker)) {
            if (Problem header = frameHeaderProblem(b, pos, length, marker))
                return header;
            frame = true;
        }
        pos += length;
        if (marker == kSos) {
            if (!frame)
                return damaged("JPEG scan before any frame header");
            scan = true;
            pos = afterEntropyData(b, pos);
        }
    }
    if (!frame || !scan)
        return damaged("JPEG without image data");
    return std::nullopt;
}

} // namespace grallow::media
