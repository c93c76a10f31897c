#pragma once
// A game pad made of SDL's virtual joysticks, for tests: no hardware needed.
#include <SDL2/SDL.h>
#include <irrlicht.h>

namespace test {

// A pad that SDL builds a game controller mapping for: every button up to
// the d-pad and every axis, numbered as SDL numbers a controller's, so
// joystick button n is SDL_GameControllerButton n.
class VirtualPad {
public:
    explicit VirtualPad(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.button_mask = (1u << desc.nbuttons) - 1;
        desc.axis_mask = (1u << desc.naxes) - 1;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        isGameController_ = index >= 0 && SDL_IsGameController(index);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { unplug(); }

    bool isGameController() const { return isGameController_ && joystick_; }

    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down); }
    void stick(irr::s16 x, irr::s16 y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y);
    }
    // A real pad's driver queues both edges of a quick tap for SDL to read.
    // A virtual one holds only its latest state, so SDL reads each edge as
    // it happens; the events wait in SDL's queue for the next poll.
    void tap(SDL_GameControllerButton b) {
        button(b, true);
        SDL_GameControllerUpdate();
        button(b, false);
        SDL_GameControllerUpdate();
    }

    void unplug() {
        if (!joystick_)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Device numbers shift as pads leave: look this one up by its id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    bool isGameController_ = false;
};

} // namespace test
