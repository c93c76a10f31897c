#pragma once
// The two full-window pictures: the menus' title art and the loading screen.
#include "images/Canvas.h"

namespace forge::images {

// 1280 x 768, drawn at (5, 5) behind every menu screen.  Dark and quiet
// under the left button column, the start menu's title line and the
// middle column of lists and buttons; the name and the ball sit elsewhere.
Canvas paintTitleArt();

// 1280 x 768 loading screen, with an empty groove where the loading bar
// (256 x 16, 50 pixels above the bottom, centred) is drawn.
Canvas paintLoadingScreen();

} // namespace forge::images
