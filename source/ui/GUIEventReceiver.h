#pragma once
// Answers the menus' buttons and lists while a menu is shown.
#include <irrlicht.h>

namespace grallow {

class GUIEventReceiver : public irr::IEventReceiver {
public:
    bool OnEvent(const irr::SEvent& event) override;
};

} // namespace grallow
