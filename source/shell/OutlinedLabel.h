#pragma once
// A player's floating name drawn white on a dark outline: the engine's own
// text node draws it plain, and plain white letters a few pixels high are
// lost on the pale stripes of the grass and on the painted lines.
#include <irrlicht.h>

#include <string>

namespace grallow {

class OutlinedLabel : public irr::scene::ITextSceneNode {
public:
    OutlinedLabel(irr::scene::ISceneManager* smgr, irr::gui::IGUIFont* font, const irr::core::vector3df& at);
    ~OutlinedLabel() override;

    void setText(const wchar_t* text) override { text_ = text; }
    void setTextColor(irr::video::SColor colour) override { colour_ = colour; }
    const std::wstring& getText() const { return text_; }

    void OnRegisterSceneNode() override;
    // The text centred on where the node's point falls on the screen.
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return irr::scene::ESNT_TEXT; }

private:
    irr::gui::IGUIFont* font_;
    std::wstring text_;
    irr::video::SColor colour_{255, 255, 255, 255};
    // A point: the name is left out when its point is out of view.
    irr::core::aabbox3d<irr::f32> box_{irr::core::vector3df(0, 0, 0)};
};

// A label under the scene's root at `at`, kept by the scene manager.
OutlinedLabel* addOutlinedLabel(irr::scene::ISceneManager* smgr, irr::gui::IGUIFont* font,
                                const irr::core::vector3df& at);

} // namespace grallow
