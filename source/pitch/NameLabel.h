#pragma once
// A player's floating name, as the match knows it: its text and where it
// floats.  The scene shows it from this.
#include <irrlicht.h>

#include <string>

namespace grallow {

class NameLabel {
public:
    void setText(const wchar_t* text) { text_ = text; }
    const std::wstring& getText() const { return text_; }
    void setPosition(const irr::core::vector3df& at) { position_ = at; }
    const irr::core::vector3df& getPosition() const { return position_; }

private:
    std::wstring text_;
    irr::core::vector3df position_;
};

} // namespace grallow
