/*
 * Tells menu elements from match texts by a snapshot of the root's children taken on opening;
 * whatever is not in it gets removed. The device is given a bare pointer to the receiver that the
 * returned record owns. That record must therefore live until closing hands the events back.
 */
#include "ui/InGameMenu.h"

#include <algorithm>

#include "ui/Globals.h"
#include "ui/UserInterface.h"

namespace grallow {

using namespace irr;

namespace {

std::vector<gui::IGUIElement*> topLevelElements(gui::IGUIEnvironment* gui) {
    std::vector<gui::IGUIElement*> out;
    for (gui::IGUIElement* element : gui->getRootGUIElement()->getChildren())
        out.push_back(element);
    return out;
}

} // namespace

bool PauseReceiver::OnEvent(const SEvent& event) {
    // The match's answer is dropped; the menu's alone decides whether the engine handles the
    // event.
    if (event.EventType == EET_KEY_INPUT_EVENT || event.EventType == EET_JOYSTICK_INPUT_EVENT)
        match_.OnEvent(event);
    return menu_.OnEvent(event);
}

OpenInGameMenu openInGameMenu(IEventReceiver& menuReceiver, MyEventReceiver& matchReceiver) {
    OpenInGameMenu menu;
    ingamemenugui = device->getGUIEnvironment();
    // Taken before the menu loads, or its buttons would count as match texts and stay.
    menu.matchTexts = topLevelElements(ingamemenugui);
    Gamemenu.loadInGameMenu(driver, ingamemenugui, ingamemenuskin, font, device);
    pausegame = true;
    device->getCursorControl()->setVisible(true);
    menu.receiver = std::make_unique<PauseReceiver>(menuReceiver, matchReceiver);
    device->setEventReceiver(menu.receiver.get());
    return menu;
}

void clearInGameMenu(const OpenInGameMenu& menu) {
    // Walks a copy, since remove() changes the root's own child list.
    for (gui::IGUIElement* element : topLevelElements(ingamemenugui))
        if (std::find(menu.matchTexts.begin(), menu.matchTexts.end(), element) == menu.matchTexts.end())
            element->remove();
}

void closeInGameMenu(const OpenInGameMenu& menu, MyEventReceiver& receiver) {
    clearInGameMenu(menu);
    device->setEventReceiver(&receiver);
    receiver.releaseKey(KEY_ESCAPE);
    // What was pressed in the menu was for the menu.
    receiver.frameLooked();
}

} // namespace grallow
