#pragma once
// Records the keyboard and joystick 0 during a match; the controllers read
// it.  A press whose down and up both fall between two looks would go unseen
// by a poll, so the receiver also counts the presses of every key and
// button, and remembers, until the frame has looked, that a key went down.
#include <irrlicht.h>

namespace grallow {

class MyEventReceiver : public irr::IEventReceiver {
public:
    MyEventReceiver();

    bool OnEvent(const irr::SEvent& event) override;
    virtual bool IsKeyDown(irr::EKEY_CODE keyCode) const;
    const irr::SEvent::SJoystickEvent& GetJoystickState() const { return JoystickState; }

    // Down now, or pressed since the frame last looked (a tap between two
    // frames still counts).
    bool WasKeyPressed(irr::EKEY_CODE keyCode) const;
    // The frame has looked: the presses since are forgotten.
    void frameLooked();

    // How many presses of a key or button began since the receiver was
    // made.  A controller that remembers the count it last saw knows
    // whether a new press began since, however often the frame looked.
    irr::u32 pressCount(irr::EKEY_CODE keyCode) const;
    irr::u32 buttonPressCount(irr::u32 button) const;

    // Spends a key's current press: it reads up until it is released and
    // pressed again (Escape when play resumes, so that one press opens the
    // menu once however long it is held).
    void releaseKey(irr::EKEY_CODE keyCode);

private:
    static constexpr int keyCount = 255;
    bool KeyIsDown[keyCount];
    bool PressSpent[keyCount];
    bool KeyPressed[keyCount];
    irr::SEvent::SJoystickEvent JoystickState;
    irr::u32 KeyPresses[keyCount];
    irr::u32 ButtonPresses[32];
};

} // namespace grallow
