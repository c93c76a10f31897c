#pragma once
// The loading bar's two layers, 256 x 16 each.  The fill is drawn tinted
// with orange vertex colours, so it is painted white to grey (the tint
// multiplies it) with a glossy upper half; the frame goes on top of the
// fill and is transparent inside.
#include "common/Image.h"

namespace forge::images {

constexpr int kBarWidth = 256, kBarHeight = 16;

Image paintProgressFill();
Image paintProgressFrame();

} // namespace forge::images
