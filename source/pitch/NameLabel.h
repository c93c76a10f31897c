#pragma once
// A player's floating name: an engine text node that also remembers its
// text (the engine's node cannot tell it back).
#include <irrlicht.h>

#include <string>

namespace grallow {

class NameLabel {
public:
    explicit NameLabel(irr::scene::ITextSceneNode* node) : node_(node) {}

    void setText(const wchar_t* text) {
        text_ = text;
        if (node_)
            node_->setText(text);
    }
    const std::wstring& getText() const { return text_; }
    void setPosition(const irr::core::vector3df& at) {
        position_ = at;
        if (node_)
            node_->setPosition(at);
    }
    const irr::core::vector3df& getPosition() const { return position_; }

private:
    irr::scene::ITextSceneNode* node_;
    std::wstring text_;
    irr::core::vector3df position_;
};

} // namespace grallow
