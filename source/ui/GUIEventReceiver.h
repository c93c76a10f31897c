#pragma once
// Answers the menus' buttons and lists while a menu is shown.  It changes
// only the menus' choices (startgame, mode, stadiumselect, streetselect,
// pausegame) and the screens themselves.
#include <irrlicht.h>

namespace grallow {

class GUIEventReceiver : public irr::IEventReceiver {
public:
    // True when the event was taken here and the engine must not pass it on.
    bool OnEvent(const irr::SEvent& event) override;

    // The stadium list's entries 0 to 3 are grounds 1 to 4; no selection changes nothing.
    void OnStadiumSelected(irr::gui::IGUIComboBox* combobox);
    // Any street entry means the one street ground there is.
    void OnStreetSelected(irr::gui::IGUIComboBox* combobox);
};

} // namespace grallow
