#include "media/SoundCheck.h"

#include <cstring>

namespace grallow::media {

namespace {

bool startsWith(const Bytes& b, const char* text) {
    const std::size_t n = std::strlen(text);
    return b.size() >= n && std::memcmp(b.data(), text, n) == 0;
}

// RIFF/WAVE: the RIFF chunk fits the file and holds a format and a data
// chunk, each within it.
Problem wavProblem(const Bytes& b) {
    if (b.size() < 12 || std::memcmp(&b[8], "WAVE", 4) != 0)
        return damaged("not a WAVE sound");
    const std::size_t end = 8 + std::size_t(le32(&b[4]));
    if (end > b.size())
        return damaged("truncated WAVE data: the sound claims " + std::to_string(end) + " bytes, the file has " +
                       std::to_string(b.size()));
    bool format = false, data = false;
    for (std::size_t pos = 12; pos < end;) {
        if (end - pos < 8)
            return damaged("WAVE chunk structure broken at byte " + std::to_string(pos));
        const std::string tag(reinterpret_cast<const char*>(&b[pos]), 4);
        const std::size_t length = le32(&b[pos + 4]);
        if (length > end - pos - 8)
            return damaged("bogus WAVE chunk length " + std::to_string(length) + " of '" + tag + "' at byte " +
                           std::to_string(pos));
        if (tag == "fmt ") {
            if (length < 16 || le16(&b[pos + 8]) == 0 || le16(&b[pos + 10]) == 0)
                return damaged("bogus WAVE format chunk");
            format = true;
        }
        data = data || tag == "data";
        pos += 8 + length + (length & 1); // chunks are padded to even lengths
    }
    if (!format || !data)
        return damaged("WAVE without format or data");
    return std::nullopt;
}

// The length in bytes of the MPEG audio frame whose header is at p, or 0 when
// p holds no valid header.
std::size_t mpegFrameLength(const std::uint8_t* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (p[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static const int kbps[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // layer II
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},     // layer III
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2/2.5 layer I
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // layers II and III
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int rates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int rate = rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = kbps[mpeg1 ? 0 : 1][3 - layer][bitrateIndex] * 1000;
    if (layer == 3)
        return std::size_t((12 * bitrate / rate + padding) * 4);
    const int perFrame = (layer == 1 && !mpeg1) ? 72 : 144;
    return std::size_t(perFrame * bitrate / rate + padding);
}

// MP3: an optional ID3v2 tag, then frames that follow one another to the end
// of the file (or to an ID3v1 tag).
Problem mp3Problem(const Bytes& b) {
    std::size_t pos = 0;
    if (startsWith(b, "ID3")) {
        if (b.size() < 10)
            return damaged("truncated MP3 tag");
        pos = 10 + (std::size_t(b[6] & 0x7F) << 21 | std::size_t(b[7] & 0x7F) << 14 | std::size_t(b[8] & 0x7F) << 7 |
                    std::size_t(b[9] & 0x7F));
    }
    std::size_t end = b.size();
    if (end >= 128 && std::memcmp(&b[end - 128], "TAG", 3) == 0)
        end -= 128;
    std::size_t frames = 0;
    while (pos < end) {
        if (end - pos < 4)
            return damaged("truncated MP3 data at byte " + std::to_string(pos));
        const std::size_t length = mpegFrameLength(&b[pos]);
        if (length == 0)
            return damaged(frames == 0 ? std::string("not an MP3 sound")
                                       : "no MP3 frame at byte " + std::to_string(pos));
        if (length > end - pos)
            return damaged("truncated MP3 data: the frame at byte " + std::to_string(pos) + " runs past the end");
        pos += length;
        ++frames;
    }
    if (frames == 0)
        return damaged("MP3 without frames");
    return std::nullopt;
}

} // namespace

Problem checkSoundBytes(const Bytes& b) {
    if (b.empty())
        return damaged("empty file");
    if (startsWith(b, "RIFF"))
        return wavProblem(b);
    return mp3Problem(b);
}

Problem checkSound(const std::string& path) {
    const std::optional<Bytes> bytes = readFileBytes(path);
    if (!bytes)
        return missing();
    return checkSoundBytes(*bytes);
}

} // namespace grallow::media
