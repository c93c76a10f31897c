#pragma once
// Reading a media file whole, and the integer layouts the checkers meet:
// little-endian in 3DS, B3D and WAV, big-endian in JPEG, PNG and MP3.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grallow::media {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it cannot be opened or read (a folder,
// a missing file, no permission).
std::optional<Bytes> readFileBytes(const std::string& path);

inline std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
inline std::uint32_t le32(const std::uint8_t* p) { return std::uint32_t(le16(p)) | std::uint32_t(le16(p + 2)) << 16; }
inline std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t(p[0] << 8 | p[1]); }
inline std::uint32_t be32(const std::uint8_t* p) { return std::uint32_t(be16(p)) << 16 | be16(p + 2); }

// The length of the zero-terminated text at `at`, or nothing when no zero
// comes before `end`.
inline std::optional<std::size_t> textLength(const Bytes& b, std::size_t at, std::size_t end) {
    for (std::size_t i = at; i < end; ++i)
        if (b[i] == 0)
            return i - at;
    return std::nullopt;
}

// "0x4D4D", for naming a chunk id in a report.
std::string hex(std::uint32_t value, int digits);

} // namespace grallow::media
