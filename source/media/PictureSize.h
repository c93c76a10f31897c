#pragma once
// The largest picture the game will decode.  A header can claim any size in
// a file of a few bytes, and the decoders allocate what it claims before
// they read a pixel; the game's largest texture is 2048 x 2048, so four
// times that a side and 32 megapixels (128 MB decoded at four bytes a pixel)
// leave room for any real texture and none for a lying header.
#include <cstdint>
#include <string>

#include "media/Problem.h"

namespace grallow::media {

constexpr std::uint32_t kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxPicturePixels = 32u << 20;

inline Problem pictureSizeProblem(std::uint32_t width, std::uint32_t height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0)
        return damaged("a picture without pixels (" + size + ")");
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return damaged(size + " pixels is larger than a picture may be (" + std::to_string(kMaxPictureSide) +
                       " a side)");
    if (std::uint64_t(width) * height > kMaxPicturePixels)
        return damaged(size + " pixels is larger than a picture may be (" +
                       std::to_string(kMaxPicturePixels >> 20) + " megapixels)");
    return std::nullopt;
}

} // namespace grallow::media
