#include "media/PngStructure.h"

#include <algorithm>
#include <array>

namespace grallow::media {

namespace {

const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The CRC-32 of PNG chunks (polynomial 0xEDB88320).
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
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

} // namespace

Problem pngStructureProblem(const Bytes& b) {
    if (b.size() < 8 || !std::equal(kSignature, kSignature + 8, b.begin()))
        return damaged("not a PNG picture");
    std::size_t pos = 8;
    bool first = true;
    while (true) {
        if (pos + 12 > b.size())
            return damaged("truncated PNG data (no IEND chunk)");
        const std::uint32_t length = be32(&b[pos]);
        const std::uint8_t* type = &b[pos + 4];
        const std::string at = " at byte " + std::to_string(pos);
        if (!isChunkType(type))
            return damaged("no PNG chunk" + at);
        const std::string name(type, type + 4);
        if (length > 0x7FFFFFFFu || pos + 12 + std::size_t(length) > b.size())
            return damaged("truncated PNG data: chunk " + name + at + " runs past the end");
        if (crc32(type, 4 + std::size_t(length)) != be32(&b[pos + 8 + length]))
            return damaged("PNG chunk " + name + at + " fails its checksum");
        if (first && name != "IHDR")
            return damaged("PNG without IHDR chunk");
        first = false;
        pos += 12 + std::size_t(length);
        if (name == "IEND")
            return std::nullopt;
    }
}

} // namespace grallow::media
