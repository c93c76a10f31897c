#include "ui/MenuKeys.h"

#include <algorithm>
#include <vector>

#include "ui/FindElement.h"
#include "ui/MenuIds.h"

namespace grallow {

using namespace irr;

namespace {

bool shown(gui::IGUIElement* e) {
    for (; e; e = e->getParent())
        if (!e->isVisible())
            return false;
    return true;
}

// A question's Yes and No are the engine's own parts of its box, but each
// is a control a player chooses.
bool answerButton(gui::IGUIElement* e) {
    gui::IGUIElement* box = e->getParent();
    return e->getType() == gui::EGUIET_BUTTON && box && box->getType() == gui::EGUIET_MESSAGE_BOX &&
           static_cast<gui::IGUIWindow*>(box)->getCloseButton() != e;
}

// Other sub-elements (a list's own button, a scroll bar's arrows) belong to
// their control and are never stopped at on their own; a window only holds
// controls.
bool takesFocus(gui::IGUIElement* e) {
    const bool window = e->getType() == gui::EGUIET_WINDOW || e->getType() == gui::EGUIET_MESSAGE_BOX;
    return e->isTabStop() && !window && (!e->isSubElement() || answerButton(e)) && e->isEnabled() && shown(e);
}

void collect(gui::IGUIElement* parent, std::vector<gui::IGUIElement*>& out) {
    for (gui::IGUIElement* child : parent->getChildren()) {
        if (takesFocus(child))
            out.push_back(child);
        collect(child, out);
    }
}

constexpr s32 rowHeight = 16;

// The screen's controls as they read: top to bottom, then left to right.
// Screens put buttons side by side in any order of creation, so the place
// on screen decides, not the tab order.
std::vector<gui::IGUIElement*> controls(gui::IGUIEnvironment* gui) {
    // While a question is open, only its answers can be chosen.
    gui::IGUIElement* screen = gui->getRootGUIElement();
    for (gui::IGUIElement* e : gui->getRootGUIElement()->getChildren())
        if (e->getType() == gui::EGUIET_MODAL_SCREEN && shown(e))
            screen = e;
    std::vector<gui::IGUIElement*> out;
    collect(screen, out);
    auto top = [](gui::IGUIElement* e) { return e->getAbsolutePosition().UpperLeftCorner.Y; };
    auto left = [](gui::IGUIElement* e) { return e->getAbsolutePosition().UpperLeftCorner.X; };
    std::stable_sort(out.begin(), out.end(), [&](gui::IGUIElement* a, gui::IGUIElement* b) {
        return top(a) != top(b) ? top(a) < top(b) : left(a) < left(b);
    });
    // Controls whose tops lie within a row's height of the row's first are
    // one row, read left to right: a button a few pixels lower than a list
    // beside it is beside it, not after it.
    for (std::size_t first = 0; first < out.size();) {
        std::size_t end = first + 1;
        while (end < out.size() && top(out[end]) < top(out[first]) + rowHeight)
            ++end;
        std::stable_sort(out.begin() + std::ptrdiff_t(first), out.begin() + std::ptrdiff_t(end),
                         [&](gui::IGUIElement* a, gui::IGUIElement* b) { return left(a) < left(b); });
        first = end;
    }
    return out;
}

// An open drop-down list is a list box inside its combo box, and it holds
// the focus while open.
gui::IGUIComboBox* openList(gui::IGUIElement* focus) {
    for (; focus && focus->getParent(); focus = focus->getParent())
        if (focus->getType() == gui::EGUIET_LIST_BOX && focus->getParent()->getType() == gui::EGUIET_COMBO_BOX)
            return static_cast<gui::IGUIComboBox*>(focus->getParent());
    return nullptr;
}

// Reports `caller`'s change to its parent as the engine does; a top-level
// element's parent hands it to the device's receiver.
void send(gui::IGUIElement* caller, gui::EGUI_EVENT_TYPE type) {
    SEvent event{};
    event.EventType = EET_GUI_EVENT;
    event.GUIEvent.Caller = caller;
    event.GUIEvent.Element = nullptr;
    event.GUIEvent.EventType = type;
    // The receiver may clear the screen, caller included, while it answers.
    gui::IGUIElement* parent = caller->getParent();
    caller->grab();
    parent->grab();
    parent->OnEvent(event);
    parent->drop();
    caller->drop();
}

bool moveFocus(gui::IGUIEnvironment* gui, int by) {
    const std::vector<gui::IGUIElement*> all = controls(gui);
    if (all.empty())
        return false;
    const auto at = std::find(all.begin(), all.end(), focusedControl(gui->getFocus()));
    const int n = int(all.size());
    int next = by > 0 ? 0 : n - 1;
    if (at != all.end())
        next = (int(at - all.begin()) + by + n) % n;
    gui->setFocus(all[std::size_t(next)]);
    return true;
}

// A list stops at its first and last entries rather than wrapping, as the
// engine's own list keys do.  A list on the screen itself (not a drop-down)
// answers false there, for the focus to move on.
bool step(gui::IGUIElement* control, int by) {
    if (!control)
        return false;
    if (control->getType() == gui::EGUIET_LIST_BOX) {
        auto* list = static_cast<gui::IGUIListBox*>(control);
        const s32 next = list->getSelected() + by;
        if (next < 0 || next >= s32(list->getItemCount()))
            return false;
        list->setSelected(next);
        send(list, gui::EGET_LISTBOX_CHANGED);
        return true;
    }
    if (control->getType() == gui::EGUIET_COMBO_BOX) {
        auto* list = static_cast<gui::IGUIComboBox*>(control);
        const s32 next = list->getSelected() + by;
        if (next >= 0 && next < s32(list->getItemCount())) {
            list->setSelected(next);
            send(list, gui::EGET_COMBO_BOX_CHANGED);
        }
        return true;
    }
    if (control->getType() == gui::EGUIET_SCROLL_BAR) {
        auto* bar = static_cast<gui::IGUIScrollBar*>(control);
        const s32 next = core::clamp(bar->getPos() + by * bar->getSmallStep(), bar->getMin(), bar->getMax());
        if (next != bar->getPos()) {
            bar->setPos(next);
            send(bar, gui::EGET_SCROLL_BAR_CHANGED);
        }
        return true;
    }
    return false;
}

// The buttons that take a screen back, by the screen they are on: Back on
// the set-up screens, the Options screen and the Controls screen; Back to
// the in-game menu from its Options; back into the match from the in-game
// menu; to the start menu from the result screen.
constexpr s32 backButtons[] = {GUI_ID_BACK, GUI_ID_CONTROLS_BACK, GUI_ID_OPTIONS_DONE, GUI_ID_RETURNTOGAME,
                               GUI_ID_RESULT_MAINMENU};

// The last shown window at the top level (a question box or the credits),
// which lies over the screen and is what Escape closes first.
gui::IGUIElement* topWindow(gui::IGUIEnvironment* gui) {
    gui::IGUIElement* top = nullptr;
    for (gui::IGUIElement* e : gui->getRootGUIElement()->getChildren()) {
        // A modal window sits in the modal screen the engine puts round it.
        if (e->getType() == gui::EGUIET_MODAL_SCREEN && !e->getChildren().empty())
            e = *e->getChildren().begin();
        if ((e->getType() == gui::EGUIET_WINDOW || e->getType() == gui::EGUIET_MESSAGE_BOX) && shown(e))
            top = e;
    }
    return top;
}

// Closes a window as its close button or its No would: a question is told
// No to the screen's receiver, then the window goes (with the modal screen
// round a question).
void closeWindow(gui::IGUIElement* window) {
    window->grab();
    if (window->getType() == gui::EGUIET_MESSAGE_BOX) {
        SEvent event{};
        event.EventType = EET_GUI_EVENT;
        event.GUIEvent.Caller = window;
        event.GUIEvent.EventType = gui::EGET_MESSAGEBOX_NO;
        if (gui::IGUIElement* parent = window->getParent())
            parent->OnEvent(event);
    }
    gui::IGUIElement* parent = window->getParent();
    if (parent && parent->getType() == gui::EGUIET_MODAL_SCREEN)
        parent->remove();
    else
        window->remove();
    window->drop();
}

bool goBack(gui::IGUIEnvironment* gui) {
    if (gui::IGUIElement* window = topWindow(gui)) {
        closeWindow(window);
        return true;
    }
    for (s32 id : backButtons) {
        gui::IGUIElement* back = findElement(gui->getRootGUIElement(), id, gui::EGUIET_BUTTON);
        if (back && back->isEnabled() && shown(back)) {
            send(back, gui::EGET_BUTTON_CLICKED);
            return true;
        }
    }
    return false;
}

} // namespace

bool menuKeyEvent(gui::IGUIEnvironment* gui, const SEvent& event) {
    if (event.EventType != EET_KEY_INPUT_EVENT || !event.KeyInput.PressedDown)
        return false;
    gui::IGUIElement* focus = gui->getFocus();
    if (gui::IGUIComboBox* list = openList(focus)) {
        // The combo box closes its list on Escape; the screen stays.
        if (event.KeyInput.Key != KEY_ESCAPE)
            return false;
        list->OnEvent(event);
        return true;
    }
    switch (event.KeyInput.Key) {
    case KEY_UP:
    case KEY_DOWN: {
        // A list on the screen itself (the replays) takes Up and Down to
        // choose among its entries; past its first or last, the focus moves.
        const int by = event.KeyInput.Key == KEY_UP ? -1 : 1;
        gui::IGUIElement* control = focusedControl(focus);
        if (control && control->getType() == gui::EGUIET_LIST_BOX && step(control, by))
            return true;
        return moveFocus(gui, by);
    }
    // Left and Right step a list or a scroll bar; from a button they move
    // as Up and Down do, along a row of buttons (a question's answers); an
    // edit box is stepped by nothing and keeps them for its cursor.
    case KEY_LEFT:
    case KEY_RIGHT: {
        const int by = event.KeyInput.Key == KEY_LEFT ? -1 : 1;
        gui::IGUIElement* control = focusedControl(focus);
        if (control && control->getType() == gui::EGUIET_BUTTON)
            return moveFocus(gui, by);
        return step(control, by);
    }
    case KEY_ESCAPE:
        return goBack(gui);
    default:
        return false;
    }
}

gui::IGUIElement* focusedControl(gui::IGUIElement* focus) {
    for (; focus; focus = focus->getParent())
        if (takesFocus(focus))
            return focus;
    return nullptr;
}

bool followHover(gui::IGUIEnvironment* gui, const SEvent& event) {
    if (event.EventType != EET_GUI_EVENT || event.GUIEvent.EventType != gui::EGET_ELEMENT_HOVERED)
        return false;
    // An open list keeps the focus while the pointer runs down its entries.
    if (openList(gui->getFocus()))
        return false;
    if (gui::IGUIElement* control = focusedControl(event.GUIEvent.Caller))
        if (control != focusedControl(gui->getFocus()))
            gui->setFocus(control);
    return false;
}

void focusFirst(gui::IGUIEnvironment* gui) {
    const std::vector<gui::IGUIElement*> all = controls(gui);
    if (!all.empty())
        gui->setFocus(all.front());
}

void makeListsOpaque(gui::IGUISkin* skin) {
    // The list's sunken pane and borders, its chosen entry, its scroll bar
    // and the entries' text.
    static constexpr gui::EGUI_DEFAULT_COLOR drawnWith[] = {
        gui::EGDC_3D_DARK_SHADOW,  gui::EGDC_3D_SHADOW,       gui::EGDC_3D_FACE,
        gui::EGDC_3D_HIGH_LIGHT,   gui::EGDC_3D_LIGHT,        gui::EGDC_HIGH_LIGHT,
        gui::EGDC_HIGH_LIGHT_TEXT, gui::EGDC_BUTTON_TEXT,     gui::EGDC_WINDOW,
        gui::EGDC_SCROLLBAR,       gui::EGDC_WINDOW_SYMBOL,   gui::EGDC_GRAY_WINDOW_SYMBOL,
        gui::EGDC_EDITABLE,        gui::EGDC_GRAY_EDITABLE,   gui::EGDC_FOCUSED_EDITABLE,
    };
    for (gui::EGUI_DEFAULT_COLOR which : drawnWith) {
        video::SColor colour = skin->getColor(which);
        colour.setAlpha(255);
        skin->setColor(which, colour);
    }
}

} // namespace grallow
