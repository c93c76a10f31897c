#pragma once
// The media forge: every file the game loads is written by one of these
// generators.  Each writes its files under `dir` (the media root) and returns
// false, after one line on standard error, if a file could not be written.
#include <string>

namespace forge {

bool forgeGrounds(const std::string& dir);   // the five ground models and their textures
bool forgeBall(const std::string& dir);      // balls/orvenda.3ds and its texture
bool forgePlayer(const std::string& dir);    // trovik.b3d, its blue kit and tskinrd.jpg
bool forgeSounds(const std::string& dir);    // whistle, kick, goal cheer, ambience, menu tune
bool forgeImages(const std::string& dir);    // sky, menu picture, loading screen, progress bar, icons

// The sizes of the desktop icon, in pixels.
inline constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
bool forgeFont(const std::string& dir);      // fontlucida.png

} // namespace forge
