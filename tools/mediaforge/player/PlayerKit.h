#pragma once
// The kit texture: shirt, shorts, socks and boots in a team's colours over
// the same face, hair and skin.  Shading is painted in, because the game
// draws its players unlit.
#include "common/Image.h"

namespace forge::player {

struct Kit {
    Rgba shirt;    // shirt body and socks
    Rgba trim;     // collar, cuffs, side seams, number, sock bands
    Rgba shorts;
};

inline constexpr Kit kBlueKit{{26, 76, 222}, {245, 245, 245}, {240, 240, 244}};
inline constexpr Kit kRedKit{{216, 30, 30}, {245, 245, 245}, {240, 240, 244}};

Image paintKit(const Kit& kit);

} // namespace forge::player
