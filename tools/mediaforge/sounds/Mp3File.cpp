#include "sounds/Mp3File.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace forge {
namespace {

// Owns the encoder for the length of one file.
struct Encoder {
    lame_t lame = lame_init();
    ~Encoder() {
        if (lame)
            lame_close(lame);
    }
};

bool configure(lame_t lame) {
    lame_set_in_samplerate(lame, dsp::kRate);
    lame_set_out_samplerate(lame, dsp::kRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);           // the gapless info frame
    lame_set_write_id3tag_automatic(lame, 0); // no tags: the same bytes on every run
    return lame_init_params(lame) >= 0;
}

} // namespace

bool writeMp3(const std::string& path, const dsp::Stereo& stereo) {
    Encoder encoder;
    if (!encoder.lame || !configure(encoder.lame))
        return false;

    std::vector<std::uint8_t> mp3;
    constexpr int kBlock = 8192;
    std::vector<std::uint8_t> buffer(kBlock * 5 / 4 + 7200); // LAME's worst case per block
    for (std::size_t at = 0; at < stereo.size(); at += kBlock) {
        const int n = int(std::min<std::size_t>(kBlock, stereo.size() - at));
        const int bytes = lame_encode_buffer_ieee_double(encoder.lame, &stereo.left[at], &stereo.right[at],
                                                         n, buffer.data(), int(buffer.size()));
        if (bytes < 0)
            return false;
        mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + bytes);
    }
    const int tail = lame_encode_flush(encoder.lame, buffer.data(), int(buffer.size()));
    if (tail < 0)
        return false;
    mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + tail);

    // LAME left an empty first frame for the info tag; fill it in now that
    // the length and padding are known.
    const std::size_t tagBytes = lame_get_lametag_frame(encoder.lame, buffer.data(), buffer.size());
    if (tagBytes == 0 || tagBytes > buffer.size() || tagBytes > mp3.size())
        return false;
    std::copy(buffer.begin(), buffer.begin() + tagBytes, mp3.begin());

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(mp3.data()), std::streamsize(mp3.size()));
    return bool(file);
}

} // namespace forge
