/*
 * Folds the events between two looks into one flag, which reading clears, so a burst asks for one
 * redraw.
 */
#include "ui/MenuActivity.h"

#include <utility>

namespace grallow {

using namespace irr;

void MenuActivity::saw(const SEvent& event) {
    switch (event.EventType) {
    case EET_MOUSE_INPUT_EVENT:
        // Replaces the whole mask, so letting go of one of two held buttons leaves it nonzero.
        buttons_ = event.MouseInput.ButtonStates;
        fresh_ = true;
        break;
    case EET_KEY_INPUT_EVENT:
    case EET_GUI_EVENT:
    case EET_USER_EVENT:
        fresh_ = true;
        break;
    default:
        break;
    }
}

bool MenuActivity::takeFresh() { return std::exchange(fresh_, false); }

bool cursorBlinks(gui::IGUIEnvironment* gui) {
    // With no GUI or no focus, nothing blinks.
    const gui::IGUIElement* focus = gui ? gui->getFocus() : nullptr;
    return focus && focus->getType() == gui::EGUIET_EDIT_BOX;
}

} // namespace grallow
