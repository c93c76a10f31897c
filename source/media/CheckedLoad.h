#pragma once
// The game's only way to hand media files to the engine: each file is checked
// first, and a missing or damaged one is reported once and then treated as
// absent (no texture, the engine's built-in font, no mesh), as the engine
// treats a missing file.  A failed file is not asked for again.
#include <irrlicht.h>

#include <string>

namespace grallow::media {

// Whether a texture gets its smaller copies for drawing far away: a picture
// only ever drawn at its own size on the screen (menu art, the loading
// screen) or always magnified (the sky) does not need them, and making them
// is most of loading a large picture on a software renderer.
enum class MipMaps { make, skip };

// The texture of the picture at `path`, or null.
irr::video::ITexture* loadPicture(irr::video::IVideoDriver* driver, const std::string& path,
                                  MipMaps mipMaps = MipMaps::make);

// The bitmap font drawn in the picture at `path`, or null.
irr::gui::IGUIFont* loadFont(irr::gui::IGUIEnvironment* guienv, const std::string& path);

// Judges the picture at `path` now, reporting nothing yet, so that loading
// it later (from any thread) finds its verdict made.
void checkPictureAhead(const std::string& path);

// The model at `path`, or null.  The pictures the model names are checked as
// well; a bad one is replaced by a plain white stand-in, so that the engine
// draws the model untextured there instead of reading the file.
irr::scene::IAnimatedMesh* loadMesh(irr::scene::ISceneManager* smgr, const std::string& path);

} // namespace grallow::media
