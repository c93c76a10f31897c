/*
 * Turns floating-point samples into 16-bit integers and writes them behind a 44-byte header. Both
 * writeWav overloads build one list of integers, left before right for stereo, and hand it to
 * write, which assembles the whole file in memory before it opens the path.
 */
#include "sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace forge {
namespace {

// Low byte first, as WAV wants it whatever the machine's own order: 0x1234 becomes 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// `interleaved` holds frames of `channels` samples.
bool write(const std::string& path, const std::vector<std::int16_t>& interleaved, int channels) {
    const std::uint32_t dataBytes = std::uint32_t(interleaved.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36: two mono samples
    // give 4 data bytes, a 40 here and a 48-byte file.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, std::uint16_t(channels));
    put32(out, dsp::kRate);
    put32(out, dsp::kRate * channels * 2);
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : interleaved)
        put16(out, std::uint16_t(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // A failed open also ends as false here, since writing to a failed stream does nothing.
    return bool(file);
}

} // namespace

// Full scale is 32767 both ways, so -1.0 gives -32767 and -32768 never occurs; 0.5 gives 16383.5,
// which rounds away from zero to 16384.
std::int16_t toPcm16(double x) {
    return std::int16_t(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

bool writeWav(const std::string& path, const dsp::Samples& mono) {
    std::vector<std::int16_t> pcm(mono.size());
    std::transform(mono.begin(), mono.end(), pcm.begin(), toPcm16);
    return write(path, pcm, 1);
}

bool writeWav(const std::string& path, const dsp::Stereo& stereo) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(stereo.size() * 2);
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        pcm.push_back(toPcm16(stereo.left[i]));
        pcm.push_back(toPcm16(stereo.right[i]));
    }
    return write(path, pcm, 2);
}

} // namespace forge
