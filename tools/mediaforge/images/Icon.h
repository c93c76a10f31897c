#pragma once
// The game's icon for the desktop's menus: a football on a rounded square
// of pitch, transparent round the corners.
#include "common/Image.h"

namespace forge::images {

Image paintIcon(int size);

} // namespace forge::images
