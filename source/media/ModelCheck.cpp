#include "media/ModelCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "media/Model3dsWalk.h"
#include "media/ModelB3dWalk.h"

namespace grallow::media {

namespace {

bool namedB3d(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".b3d";
}

} // namespace

ModelWalk walkModelBytes(const Bytes& b, const std::string& path) {
    if (b.empty())
        return {damaged("empty file"), {}};
    // The content decides, as it does for the engine; the name only says
    // what a file of neither kind was meant to be.
    if (b.size() >= 4 && std::memcmp(b.data(), "BB3D", 4) == 0)
        return walkB3d(b);
    if (b.size() >= 2 && le16(b.data()) == 0x4D4D)
        return walk3ds(b);
    return {damaged(namedB3d(path) ? "not a B3D model" : "not a 3DS model"), {}};
}

ModelWalk walkModel(const std::string& path) {
    const std::optional<Bytes> bytes = readFileBytes(path);
    if (!bytes)
        return {missing(), {}};
    return walkModelBytes(*bytes, path);
}

} // namespace grallow::media
