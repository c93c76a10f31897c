#include "media/JpegStructure.h"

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
        frame = frame || isFrame(marker);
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
