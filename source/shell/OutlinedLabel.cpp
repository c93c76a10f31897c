/*
 * Draws a text centred on the screen position of a 3D point, as eight dark copies one pixel off
 * with a coloured one on top. screenBox() gives the unshifted place, for comparing with other
 * names. render() starts from drawnBox(), so a shift has to be set before it runs.
 */
#include "shell/OutlinedLabel.h"

namespace grallow {

using namespace irr;

namespace {

const video::SColor outline(255, 16, 16, 16);

// One pixel round every letter: the eight neighbouring places.
constexpr s32 around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

} // namespace

OutlinedLabel::OutlinedLabel(scene::ISceneNode* parent, scene::ISceneManager* smgr, gui::IGUIFont* font,
                             const core::vector3df& at)
    : scene::ITextSceneNode(parent, smgr, -1, at), font_(font) {
    // The label holds its own reference until its destructor; a null font is allowed and leaves
    // the label undrawn.
    if (font_)
        font_->grab();
}

OutlinedLabel::~OutlinedLabel() {
    if (font_)
        font_->drop();
}

core::recti OutlinedLabel::screenBox() const {
    if (!font_ || text_.empty())
        return {};
    const core::vector2di at = SceneManager->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
        getAbsolutePosition(), SceneManager->getActiveCamera());
    const core::dimension2du size = font_->getDimension(text_.c_str());
    const core::vector2di text(s32(size.Width), s32(size.Height));
    // One pixel is added on each side for the outline: a 40 by 10 text at (100, 50) gets the box
    // (79, 44) to (121, 56).
    const core::vector2di corner = at - text / 2 - core::vector2di(1, 1);
    return {corner, corner + text + core::vector2di(2, 2)};
}

void OutlinedLabel::render() {
    if (!font_ || text_.empty())
        return;
    const core::vector2di corner = drawnBox().UpperLeftCorner + core::vector2di(1, 1);
    const core::stringw text(text_.c_str());
    auto draw = [&](s32 dx, s32 dy, video::SColor colour) {
        const core::vector2di at = corner + core::vector2di(dx, dy);
        font_->draw(text, core::recti(at, at), colour);
    };
    for (const auto& [dx, dy] : around)
        draw(dx, dy, outline);
    draw(0, 0, colour_);
}

OutlinedLabel* addOutlinedLabel(scene::ISceneNode* layer, gui::IGUIFont* font, const core::vector3df& at) {
    auto* label = new OutlinedLabel(layer, layer->getSceneManager(), font, at);
    label->drop();  // the layer holds it
    return label;
}

} // namespace grallow
