#pragma once
// File names that mark the parts of every ground the game measures: the
// playing surface, the painted lines and the goal frames.  The forge names
// these textures so, and the tests find the geometry through them.
namespace forge::grounds {

inline constexpr const char* kSurfaceTexture = "pitch.jpg";
inline constexpr const char* kLinesTexture = "lines.png";
inline constexpr const char* kGoalFrameTexture = "goalframe.png";

} // namespace forge::grounds
