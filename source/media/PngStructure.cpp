/*
 * Walks a PNG from its signature chunk by chunk and returns the first problem it meets, or nothing
 * once an IEND chunk passes. Each chunk must have a lettered type, fit in the file and match its
 * checksum before its contents count. The first must also be an IHDR whose fields hold together,
 * so a bad size or layout is refused without inflating any pixel data.
 */
#include "media/PngStructure.h"

#include <algorithm>
#include <array>

#include "media/PictureSize.h"

namespace grallow::media {

namespace {

const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The CRC-32 of PNG chunks (polynomial 0xEDB88320).
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept: entry n is the remainder of byte n after eight shifts, so
    // the loop below takes a byte per step instead of a bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool isChunkType(const std::uint8_t* p) {
    for (int i = 0; i < 4; ++i)
        if (!((p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= 'a' && p[i] <= 'z')))
            return false;
    return true;
}

// The header's fields, checked before anything is inflated: a size the
// engine can allocate and a pixel layout that PNG defines.
Problem headerProblem(const Bytes& b, std::size_t at, std::uint32_t length) {
    // The caller has already fitted the chunk into the file, so exactly 13 bytes here makes f[0]
    // to f[12] readable.
    if (length != 13)
        return damaged("PNG header chunk of " + std::to_string(length) + " bytes (13)");
    const std::uint8_t* f = &b[at + 8];
    if (Problem size = pictureSizeProblem(be32(f), be32(f + 4)))
        return size;
    const int depth = f[8], type = f[9];
    // Palette indices (type 3) stop at 8 bits, and the types with several channels start there.
    const bool fits = type == 0   ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                      : type == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                      : type == 2 || type == 4 || type == 6 ? depth == 8 || depth == 16
                                                              : false;
    if (!fits)
        return damaged("PNG of colour type " + std::to_string(type) + " at " + std::to_string(depth) + " bits");
    if (f[10] != 0)
        return damaged("PNG compression method " + std::to_string(f[10]));
    if (f[11] != 0)
        return damaged("PNG filter method " + std::to_string(f[11]));
    if (f[12] > 1)
        return damaged("PNG interlace method " + std::to_string(f[12]));
    return std::nullopt;
}

} // namespace

Problem pngStructureProblem(const Bytes& b) {
    if (b.size() < 8 || !std::equal(kSignature, kSignature + 8, b.begin()))
        return damaged("not a PNG picture");
    std::size_t pos = 8;
    bool first = true;
    while (true) {
        // Even an empty chunk takes 12 bytes: length, type and checksum.
        if (pos + 12 > b.size())
            return damaged("truncated PNG data (no IEND chunk)");
        const std::uint32_t length = be32(&b[pos]);
        const std::uint8_t* type = &b[pos + 4];
        const std::string at = " at byte " + std::to_string(pos);
        if (!isChunkType(type))
            return damaged("no PNG chunk" + at);
        const std::string name(type, type + 4);
        // This must come before the checksum, which reads as far as the length claims. A 13-byte
        // IHDR at byte 8 needs 8 + 12 + 13 = 33 bytes.
        if (length > 0x7FFFFFFFu || pos + 12 + std::size_t(length) > b.size())
            return damaged("truncated PNG data: chunk " + name + at + " runs past the end");
        // The checksum covers type and data but not the length field.
        if (crc32(type, 4 + std::size_t(length)) != be32(&b[pos + 8 + length]))
            return damaged("PNG chunk " + name + at + " fails its checksum");
        if (first) {
            if (name != "IHDR")
                return damaged("PNG without IHDR chunk");
            if (Problem header = headerProblem(b, pos, length))
                return header;
        }
        first = false;
        pos += 12 + std::size_t(length);
        // Whatever follows IEND is not looked at.
        if (name == "IEND")
            return std::nullopt;
    }
}

} // namespace grallow::media
