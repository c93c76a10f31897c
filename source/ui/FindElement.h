#pragma once
// Looks a menu element up by id and kind: a button and a list may share an
// id (Select Team 1 and its team list do), so the id alone is not enough.
#include <irrlicht.h>

namespace grallow {

// The first element of `type` with `id` under `parent`, depth first in
// creation order; null when there is none.
inline irr::gui::IGUIElement* findElement(irr::gui::IGUIElement* parent, irr::s32 id,
                                          irr::gui::EGUI_ELEMENT_TYPE type) {
    for (irr::gui::IGUIElement* child : parent->getChildren()) {
        if (child->getID() == id && child->getType() == type)
            return child;
        if (irr::gui::IGUIElement* found = findElement(child, id, type))
            return found;
    }
    return nullptr;
}

} // namespace grallow
