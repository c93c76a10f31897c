#pragma once
// A player's floating name drawn in a colour on a dark outline: the
// engine's own text node draws it plain, and plain letters a few pixels high
// are lost on the pale stripes of the grass and on the painted lines.
// Names are drawn by their NameLabelLayer, which keeps them apart first.
#include <irrlicht.h>

#include <string>

namespace grallow {

inline constexpr irr::scene::ESCENE_NODE_TYPE outlinedLabelType =
    irr::scene::ESCENE_NODE_TYPE(MAKE_IRR_ID('o', 'l', 'b', 'l'));

class OutlinedLabel : public irr::scene::ITextSceneNode {
public:
    OutlinedLabel(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::gui::IGUIFont* font,
                  const irr::core::vector3df& at);
    ~OutlinedLabel() override;

    void setText(const wchar_t* text) override { text_ = text; }
    void setTextColor(irr::video::SColor colour) override { colour_ = colour; }
    const std::wstring& getText() const { return text_; }
    irr::video::SColor getTextColor() const { return colour_; }
    irr::gui::IGUIFont* getFont() const { return font_; }

    // The box the name covers on the screen, outline included, centred on
    // where its point falls in the active camera's view: where it belongs.
    irr::core::recti screenBox() const;
    // How far from there it is drawn, in pixels, so as not to cover
    // another name.
    void setScreenShift(const irr::core::vector2di& shift) { shift_ = shift; }
    irr::core::recti drawnBox() const { return screenBox() + shift_; }

    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return outlinedLabelType; }

private:
    irr::gui::IGUIFont* font_;
    std::wstring text_;
    irr::video::SColor colour_{255, 255, 255, 255};
    irr::core::vector2di shift_{0, 0};
    // A point: the name is left out when its point is out of view.
    irr::core::aabbox3d<irr::f32> box_{irr::core::vector3df(0, 0, 0)};
};

// A label at `at` under `layer`, which keeps and draws it.
OutlinedLabel* addOutlinedLabel(irr::scene::ISceneNode* layer, irr::gui::IGUIFont* font,
                                const irr::core::vector3df& at);

} // namespace grallow
