#include "shell/OutlinedLabel.h"

namespace grallow {

using namespace irr;

namespace {

const video::SColor outline(255, 16, 16, 16);

// One pixel round every letter: the eight neighbouring places.
constexpr s32 around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

} // namespace

OutlinedLabel::OutlinedLabel(scene::ISceneManager* smgr, gui::IGUIFont* font, const core::vector3df& at)
    : scene::ITextSceneNode(smgr->getRootSceneNode(), smgr, -1, at), font_(font) {
    if (font_)
        font_->grab();
}

OutlinedLabel::~OutlinedLabel() {
    if (font_)
        font_->drop();
}

void OutlinedLabel::OnRegisterSceneNode() {
    // With the transparent nodes, after everything solid, as the engine's
    // text node: letters drawn earlier would be painted over.
    if (IsVisible && !text_.empty())
        SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
    ISceneNode::OnRegisterSceneNode();
}

void OutlinedLabel::render() {
    if (!font_ || text_.empty())
        return;
    const core::position2d<s32> at = SceneManager->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
        getAbsolutePosition(), SceneManager->getActiveCamera());
    const core::stringw text(text_.c_str());
    auto draw = [&](s32 dx, s32 dy, video::SColor colour) {
        font_->draw(text, core::rect<s32>(at + core::position2d<s32>(dx, dy), core::dimension2d<s32>(1, 1)), colour,
                    true, true);
    };
    for (const auto& [dx, dy] : around)
        draw(dx, dy, outline);
    draw(0, 0, colour_);
}

OutlinedLabel* addOutlinedLabel(scene::ISceneManager* smgr, gui::IGUIFont* font, const core::vector3df& at) {
    auto* label = new OutlinedLabel(smgr, font, at);
    label->drop();  // the root node holds it
    return label;
}

} // namespace grallow
