#pragma once
// A team on the keyboard, on one set of keys (team 1 alone: the arrow keys
// run, S, A and D act); and the keys of the whole game: 0 switches the
// camera, Escape pauses, F12 quits.  With the key sets, the only place that
// knows which key does what.
#include "input/KeySets.h"
#include "input/MyEventReceiver.h"
#include "input/TeamController.h"

namespace grallow {

class KeyboardController : public TeamController {
public:
    explicit KeyboardController(const MyEventReceiver& receiver, const KeySet& keys = soloKeys);

    TeamCommand command() override;
    // The camera key, for the next tick.
    Press camera();
    // F12 and Escape, down or pressed since the frame last looked: they act
    // whenever found down.
    bool quitPressed() const { return receiver_.WasKeyPressed(irr::KEY_F12); }
    bool pausePressed() const { return receiver_.WasKeyPressed(irr::KEY_ESCAPE); }
    void forgetPresses() override;

private:
    Press press(irr::EKEY_CODE key, irr::u32& seen) const;

    const MyEventReceiver& receiver_;
    KeySet keys_;
    irr::u32 seenS_, seenA_, seenD_, seenCamera_;
};

// A press read from a receiver: down now or begun since `seen` (which it
// brings up to date).
Press pressSince(bool downNow, irr::u32 presses, irr::u32& seen);

} // namespace grallow
