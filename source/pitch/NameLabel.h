#pragma once
// A player's floating name, as the match knows it: its text and where it
// floats.  The scene shows it from this.
#include <irrlicht.h>

namespace grallow {

class NameLabel {
public:
    // The text is one of the squads' names (or empty): fixed strings that
    // outlive every match, so a label copies as plain data.
    void setText(const wchar_t* text) { text_ = text; }
    const wchar_t* getText() const { return text_; }
    void setPosition(const irr::core::vector3df& at) { position_ = at; }
    const irr::core::vector3df& getPosition() const { return position_; }

private:
    const wchar_t* text_ = L"";
    irr::core::vector3df position_;
};

} // namespace grallow
