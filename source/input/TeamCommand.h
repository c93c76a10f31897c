#pragma once
// What one team asks of the match for one tick, whoever gives it: the
// keyboard, a joystick or the computer.  The match reads nothing else of
// its players' input.
namespace grallow {

// The four screen directions asked for (the arrow keys, or the stick past
// its dead zone).  Both of a pair may be held at once; the match decides.
struct Pad {
    bool up = false, down = false, left = false, right = false;
};

// One button of a team's command: the S, A or D action, or the camera key.
struct Press {
    bool down = false;   // held, or pressed and let go again since the last tick
    bool fresh = false;  // a new press began since the last tick
};

struct TeamCommand {
    Pad run;
    Press s;  // ground pass, change of player, kick-off
    Press a;  // lofted pass, tackle, throw-in, goal kick, corner
    Press d;  // long kick
};

// The once-per-press rule, for every button: a press acts on the first tick
// at which it is down and `accepted`, and not again until it is let go (or
// a new one begins).  A press the match does not accept yet (an A held
// through a kick-off) waits, held, for the tick that accepts it.  `spent`
// is the button's own flag in the match state.
inline bool takePress(const Press& p, bool& spent, bool accepted = true) {
    if (!p.down || p.fresh)
        spent = false;
    if (!p.down || spent || !accepted)
        return false;
    spent = true;
    return true;
}

} // namespace grallow
