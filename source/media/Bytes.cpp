/*
 * Loads a file whole into memory and writes numbers as hex text.
 */
#include "media/Bytes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <filesystem>

namespace grallow::media {

std::optional<Bytes> readFileBytes(const std::string& path) {
    std::error_code ec;
    // A failed query gives false here instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string hex(std::uint32_t value, int digits) {
    char text[16];
    // The width is a minimum: 0xA with 4 digits gives 0x000A, a longer value keeps all its digits.
    std::snprintf(text, sizeof text, "0x%0*X", digits, unsigned(value));
    return text;
}

} // namespace grallow::media
