#pragma once
// Records the keyboard and joystick 0 during a match; the frame's functions
// poll it once per frame.
#include <irrlicht.h>

namespace grallow {

class MyEventReceiver : public irr::IEventReceiver {
public:
    MyEventReceiver();

    bool OnEvent(const irr::SEvent& event) override;
    virtual bool IsKeyDown(irr::EKEY_CODE keyCode) const;
    const irr::SEvent::SJoystickEvent& GetJoystickState() const { return JoystickState; }

    // Spends a key's current press: it reads up until it is released and
    // pressed again (Escape when play resumes, so that one press opens the
    // menu once however long it is held).
    void releaseKey(irr::EKEY_CODE keyCode);

private:
    static constexpr int keyCount = 255;
    bool KeyIsDown[keyCount];
    bool PressSpent[keyCount];
    irr::SEvent::SJoystickEvent JoystickState;
};

} // namespace grallow
