#include "ui/GUIEventReceiver.h"

#include "shell/EngineLog.h"
#include "shell/Globals.h"
#include "ui/MenuIds.h"

namespace grallow {

using namespace irr;

bool GUIEventReceiver::OnEvent(const SEvent& event) {
    if (routeEngineLog(event))
        return true;
    if (event.EventType != EET_GUI_EVENT || event.GUIEvent.EventType != gui::EGET_BUTTON_CLICKED)
        return false;
    guienv = device->getGUIEnvironment();
    switch (event.GUIEvent.Caller->getID()) {
    case GUI_ID_EXITLINUX:
        device->closeDevice();
        return true;
    case GUI_ID_RETURNTOGAME:
        device->getCursorControl()->setVisible(false);
        pausegame = false;
        return false;
    case GUI_ID_SUBS:
        return true;
    default:
        return false;
    }
}

} // namespace grallow
