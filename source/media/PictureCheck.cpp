#include "media/PictureCheck.h"

#include "media/JpegStructure.h"
#include "media/PngStructure.h"

// A private copy of the decoder: it checks every length against the data it
// is given and stops at their end.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace grallow::media {

namespace {

bool startsWith(const Bytes& b, std::initializer_list<std::uint8_t> head) {
    return b.size() >= head.size() && std::equal(head.begin(), head.end(), b.begin());
}

// The whole picture decoded: the structure may be complete and the content
// still unreadable (a bad Huffman table, a broken deflate stream).
Problem decodeProblem(const Bytes& b) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(b.data(), int(b.size()), &w, &h, &channels, 0);
    if (!pixels)
        return damaged(std::string("undecodable picture (") + stbi_failure_reason() + ")");
    stbi_image_free(pixels);
    return std::nullopt;
}

} // namespace

Problem checkPictureBytes(const Bytes& b) {
    if (b.empty())
        return damaged("empty file");
    if (b.size() > 0x7FFFFFFF)
        return damaged("picture too large");
    Problem structure;
    if (startsWith(b, {0xFF, 0xD8}))
        structure = jpegStructureProblem(b);
    else if (startsWith(b, {0x89, 'P', 'N', 'G'}))
        structure = pngStructureProblem(b);
    else
        return damaged("not a JPEG or PNG picture");
    if (structure)
        return structure;
    return decodeProblem(b);
}

Problem checkPicture(const std::string& path) {
    const std::optional<Bytes> bytes = readFileBytes(path);
    if (!bytes)
        return missing();
    return checkPictureBytes(*bytes);
}

} // namespace grallow::media
