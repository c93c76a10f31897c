#include "media/SoundCheck.h"

#include <algorithm>
#include <cstring>

namespace grallow::media {

namespace {

bool startsWith(const Bytes& b, const char* text) {
    const std::size_t n = std::strlen(text);
    return b.size() >= n && std::memcmp(b.data(), text, n) == 0;
}

// The WAVE format chunk's body (at `at`, `length` bytes): a format the
// sound engine plays both ways it loads a WAVE (SDL's reader for effects,
// SDL_mixer's for streamed music), with fields that agree.  Either refuses
// the rest with a line of its own, or plays silence with none.  ADPCM and
// 64-bit float are left out: one of the two cannot read them.
constexpr std::uint32_t lowestRate = 8000, highestRate = 192000;

Problem wavFormatProblem(const Bytes& b, std::size_t at, std::size_t length) {
    if (length < 16)
        return damaged("bogus WAVE format chunk of " + std::to_string(length) + " bytes");
    std::uint16_t tag = le16(&b[at]);
    const unsigned channels = le16(&b[at + 2]), blockAlign = le16(&b[at + 12]), bits = le16(&b[at + 14]);
    const std::uint32_t rate = le32(&b[at + 4]), byteRate = le32(&b[at + 8]);
    if (tag == 0xFFFE) { // extensible: the real format opens the sub-format's GUID
        if (length < 40)
            return damaged("extensible WAVE format chunk of " + std::to_string(length) + " bytes (40)");
        // The sub-format is a GUID: the format's number, then the tail every
        // standard one shares.  The mixer plays no other.
        static const std::uint8_t standardTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        if (std::memcmp(&b[at + 26], standardTail, sizeof standardTail) != 0)
            return damaged("extensible WAVE with a sub-format the sound engine cannot play");
        tag = le16(&b[at + 24]);
    }
    enum { Integer, Float, Law } kind;
    switch (tag) {
    case 1: kind = Integer; break;
    case 3: kind = Float; break;
    case 6:
    case 7: kind = Law; break;
    default: return damaged("WAVE format " + hex(tag, 4) + ", which the sound engine cannot play");
    }
    if (channels < 1 || channels > 8)
        return damaged("WAVE of " + std::to_string(channels) + " channels (1 to 8)");
    // Converting a rate far from the device's costs the mixer time and
    // memory out of all proportion (a sound at 4 a second would be blown up
    // eleven thousand times when it is first played).
    if (rate < lowestRate || rate > highestRate)
        return damaged("WAVE at " + std::to_string(rate) + " samples a second (" + std::to_string(lowestRate) + " to " +
                       std::to_string(highestRate) + ")");
    const bool bitsFit = kind == Integer ? bits == 8 || bits == 16 || bits == 24 || bits == 32
                         : kind == Float ? bits == 32
                                         : bits == 8;
    if (!bitsFit) {
        const char* name = kind == Integer ? "integer"
                           : kind == Float ? "floating-point"
                           : tag == 6      ? "A-law"
                                           : "mu-law";
        return damaged(std::string(name) + " WAVE of " + std::to_string(bits) + " bits a sample");
    }
    const unsigned frame = channels * bits / 8;
    if (blockAlign != frame)
        return damaged("WAVE blocks of " + std::to_string(blockAlign) + " bytes, " + std::to_string(channels) +
                       " channels of " + std::to_string(bits) + " bits take " + std::to_string(frame));
    if (byteRate != std::uint64_t(rate) * frame)
        return damaged("WAVE byte rate " + std::to_string(byteRate) + ", " + std::to_string(rate) +
                       " blocks a second of " + std::to_string(frame) + " bytes take " +
                       std::to_string(std::uint64_t(rate) * frame));
    return std::nullopt;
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
            if (Problem problem = wavFormatProblem(b, pos + 8, length))
                return problem;
            format = true;
        }
        // The mixer reads the format before the sound it describes.
        if (tag == "data" && !format)
            return damaged("WAVE data before its format");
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

// Reads bits most significant first; the caller keeps within the bytes.
class BitReader {
public:
    explicit BitReader(const std::uint8_t* p) : p_(p) {}
    unsigned read(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i, ++bit_)
            v = v << 1 | ((p_[bit_ >> 3] >> (7 - (bit_ & 7))) & 1);
        return v;
    }
    void skip(int n) { bit_ += std::size_t(n); }

private:
    const std::uint8_t* p_;
    std::size_t bit_ = 0;
};

// A layer III frame (`length` bytes at p) keeps, after its header and CRC,
// side information: how far back in earlier frames its data begin and how
// many bits each granule takes.  Noise in a frame breaks these, and the
// decoder then writes a line for every frame it cannot place.  `reservoir`
// is how many bytes of data earlier frames hold; it grows by this frame's.
Problem layer3Problem(const std::uint8_t* p, std::size_t length, std::size_t& reservoir, std::size_t pos) {
    const std::string frame = "garbled MP3 frame at byte " + std::to_string(pos) + ": ";
    const bool mpeg1 = ((p[1] >> 3) & 3) == 3, mono = (p[3] >> 6) == 3;
    const std::size_t crc = (p[1] & 1) ? 0 : 2;
    const std::size_t side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    if (length < 4 + crc + side)
        return damaged(frame + "too short for its side information");
    const std::size_t mainBytes = length - 4 - crc - side;
    const int channels = mono ? 1 : 2, granules = mpeg1 ? 2 : 1;
    BitReader r(p + 4 + crc);
    const std::size_t begin = r.read(mpeg1 ? 9 : 8);
    r.skip((mpeg1 ? (mono ? 5 : 3) : (mono ? 1 : 2)) + (mpeg1 ? 4 * channels : 0)); // private bits, scfsi
    std::size_t bits = 0;
    for (int g = 0; g < granules; ++g)
        for (int c = 0; c < channels; ++c) {
            bits += r.read(12);                 // part2_3_length
            const unsigned bigValues = r.read(9);
            r.skip(8 + (mpeg1 ? 4 : 9));        // global gain, scale factor compression
            if (bigValues > 288)                // pairs in 576 lines
                return damaged(frame + std::to_string(bigValues) + " big values (at most 288)");
            if (r.read(1)) {                    // window switching
                if (r.read(2) == 0)
                    return damaged(frame + "a switched window of block type 0");
                r.skip(1 + 10 + 9);
            } else {
                r.skip(15 + 7);
            }
            r.skip(mpeg1 ? 3 : 2);
        }
    if (begin > reservoir)
        return damaged(frame + "its data begin " + std::to_string(begin) + " bytes back, earlier frames hold " +
                       std::to_string(reservoir));
    if (bits > 8 * (begin + mainBytes))
        return damaged(frame + "its data take " + std::to_string(bits) + " bits, it has " +
                       std::to_string(8 * (begin + mainBytes)));
    reservoir = std::min<std::size_t>(reservoir + mainBytes, 1 << 16);
    return std::nullopt;
}

// What every frame of a stream must share with the first: the decoder is
// set up once, from it.
std::string makeUp(const std::uint8_t* p) {
    static const char* const versions[4] = {"MPEG-2.5", "?", "MPEG-2", "MPEG-1"};
    static const char* const layers[4] = {"?", "layer III", "layer II", "layer I"};
    static const int rates[3] = {44100, 48000, 32000};
    const int version = (p[1] >> 3) & 3;
    return std::string(versions[version]) + " " + layers[(p[1] >> 1) & 3] + " " +
           std::to_string(rates[(p[2] >> 2) & 3] >> (version == 3 ? 0 : version == 2 ? 1 : 2)) + " Hz " +
           ((p[3] >> 6) == 3 ? "mono" : "stereo");
}

// After the last frame a file may hold zeros, or a few bytes of junk that
// cutters and taggers leave: at most this many, well short of a frame of
// music (417 bytes at the game's 128 kbit/s), so a garbled last frame is
// still found.
constexpr std::size_t kTrailingJunk = 128;

bool harmlessEnding(const Bytes& b, std::size_t pos, std::size_t end) {
    return end - pos <= kTrailingJunk || std::all_of(b.begin() + std::ptrdiff_t(pos), b.begin() + std::ptrdiff_t(end),
                                                    [](std::uint8_t x) { return x == 0; });
}

// MP3: an optional ID3v2 tag, then frames of one make-up whose side
// information holds together, each following the last to the end of the
// file (or to an ID3v1 tag, zeros or a little junk).
Problem mp3Problem(const Bytes& b) {
    std::size_t pos = 0;
    if (startsWith(b, "ID3")) {
        if (b.size() < 10)
            return damaged("truncated MP3 tag");
        pos = 10 + (std::size_t(b[6] & 0x7F) << 21 | std::size_t(b[7] & 0x7F) << 14 | std::size_t(b[8] & 0x7F) << 7 |
                    std::size_t(b[9] & 0x7F));
        if (b[5] & 0x10) // a footer follows the tag
            pos += 10;
        if (pos > b.size())
            return damaged("truncated MP3 tag");
    }
    std::size_t end = b.size();
    if (end - pos >= 128 && std::memcmp(&b[end - 128], "TAG", 3) == 0)
        end -= 128;
    std::size_t frames = 0, reservoir = 0;
    std::string first;
    while (pos < end) {
        const std::size_t length = end - pos < 4 ? 0 : mpegFrameLength(&b[pos]);
        if (length == 0) {
            if (frames > 0 && harmlessEnding(b, pos, end))
                break;
            return damaged(frames == 0 ? std::string("not an MP3 sound")
                                       : "no MP3 frame at byte " + std::to_string(pos));
        }
        if (length > end - pos)
            return damaged("truncated MP3 data: the frame at byte " + std::to_string(pos) + " runs past the end");
        const std::string kind = makeUp(&b[pos]);
        if (frames == 0)
            first = kind;
        else if (kind != first)
            return damaged("MP3 frame at byte " + std::to_string(pos) + " changes from " + first + " to " + kind);
        if (((b[pos + 1] >> 1) & 3) == 1)
            if (Problem problem = layer3Problem(&b[pos], length, reservoir, pos))
                return problem;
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
