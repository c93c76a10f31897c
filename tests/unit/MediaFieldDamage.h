#pragma once
// Damage that knows a file's structure: a field inside a picture header, a
// WAVE format chunk or an MP3 frame is changed and everything around it is
// left whole (checksums included), so only a check of that field finds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

namespace test {

using ByteVec = std::vector<std::uint8_t>;

inline void putBe(ByteVec& b, std::size_t at, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i)
        b[at + i] = std::uint8_t(v >> (8 * (width - 1 - i)));
}
inline void putLe(ByteVec& b, std::size_t at, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}
inline std::uint32_t getBe(const ByteVec& b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | b[at + i];
    return v;
}

// The position of the JPEG frame header's marker (0xFF 0xCn), if any.
inline std::optional<std::size_t> jpegFrameAt(const ByteVec& b) {
    for (std::size_t pos = 2; pos + 4 <= b.size();) {
        if (b[pos] != 0xFF)
            return std::nullopt;
        const std::uint8_t m = b[pos + 1];
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return pos;
        if (m == 0xDA || m == 0xD9)
            return std::nullopt;
        pos += 2 + getBe(b, pos + 2, 2);
    }
    return std::nullopt;
}

inline std::uint32_t pngCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Sets the width and height a JPEG or PNG header declares (the IHDR
// checksum made right again); false when the bytes are neither.
inline bool setPictureSize(ByteVec& b, std::uint32_t width, std::uint32_t height) {
    if (b.size() > 33 && b[0] == 0x89 && b[1] == 'P') {
        putBe(b, 16, width, 4);
        putBe(b, 20, height, 4);
        putBe(b, 29, pngCrc(&b[12], 17), 4);
        return true;
    }
    const std::optional<std::size_t> sof = jpegFrameAt(b);
    if (!sof)
        return false;
    putBe(b, *sof + 5, height, 2);
    putBe(b, *sof + 7, width, 2);
    return true;
}

// The declared size of a JPEG or PNG picture.
inline std::array<std::uint32_t, 2> pictureSize(const ByteVec& b) {
    if (b[0] == 0x89)
        return {getBe(b, 16, 4), getBe(b, 20, 4)};
    const std::size_t sof = jpegFrameAt(b).value_or(0);
    return {getBe(b, sof + 7, 2), getBe(b, sof + 5, 2)};
}

// The JPEG frame header rewritten with `components` colour components.
inline ByteVec withComponents(ByteVec b, std::uint8_t components) {
    const std::size_t sof = jpegFrameAt(b).value();
    const std::uint8_t had = b[sof + 9];
    const std::size_t entries = sof + 10;
    if (components < had) {
        b.erase(b.begin() + std::ptrdiff_t(entries + 3 * components), b.begin() + std::ptrdiff_t(entries + 3 * had));
    } else {
        for (std::uint8_t i = had; i < components; ++i) {
            const std::uint8_t entry[3] = {std::uint8_t(i + 1), 0x11, 0};
            b.insert(b.begin() + std::ptrdiff_t(entries + 3 * i), entry, entry + 3);
        }
    }
    b[sof + 9] = components;
    putBe(b, sof + 2, 8 + 3u * components, 2);
    return b;
}

// The WAVE format chunk's fields, as offsets from the chunk's body.
enum class WavField { Tag = 0, Channels = 2, Rate = 4, ByteRate = 8, BlockAlign = 12, Bits = 14 };

inline std::optional<std::size_t> wavFormatBody(const ByteVec& b) {
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::size_t length = std::size_t(b[pos + 4]) | std::size_t(b[pos + 5]) << 8 |
                                   std::size_t(b[pos + 6]) << 16 | std::size_t(b[pos + 7]) << 24;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0)
            return pos + 8;
        pos += 8 + length + (length & 1);
    }
    return std::nullopt;
}

inline bool setWavField(ByteVec& b, WavField field, std::uint32_t value) {
    const std::optional<std::size_t> body = wavFormatBody(b);
    if (!body)
        return false;
    const int width = field == WavField::Rate || field == WavField::ByteRate ? 4 : 2;
    putLe(b, *body + std::size_t(field), value, width);
    return true;
}

// Where each MPEG audio frame of an MP3 (after its ID3v2 tag) starts; the
// walk trusts the file, which must be whole.
inline std::vector<std::size_t> mp3Frames(const ByteVec& b) {
    std::size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0)
        pos = 10 + (std::size_t(b[6]) << 21 | std::size_t(b[7]) << 14 | std::size_t(b[8]) << 7 | b[9]);
    std::vector<std::size_t> frames;
    static const int kbps[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int rates[3] = {44100, 48000, 32000};
    // The forged sounds are MPEG-1 layer III.
    while (pos + 4 <= b.size() && b[pos] == 0xFF && (b[pos + 1] & 0xFE) == 0xFA) {
        frames.push_back(pos);
        const int bitrate = kbps[b[pos + 2] >> 4] * 1000, rate = rates[(b[pos + 2] >> 2) & 3];
        pos += std::size_t(144 * bitrate / rate + ((b[pos + 2] >> 1) & 1));
    }
    return frames;
}

// Fills [from, to) with noise that is the same every run.
inline void noise(ByteVec& b, std::size_t from, std::size_t to, unsigned seed) {
    std::mt19937 dice(seed);
    for (std::size_t i = from; i < to && i < b.size(); ++i)
        b[i] = std::uint8_t(dice());
}

} // namespace test
