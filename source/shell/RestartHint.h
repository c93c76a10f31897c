#pragma once
// The restart hint: a restart left waiting for two seconds of match time
// gets a line that names the key or button that takes it.
#include <irrlicht.h>

#include <optional>
#include <string>
#include <vector>

#include "match/MatchEvent.h"
#include "settings/Bindings.h"
#include "shell/PendingRestart.h"

namespace grallow {

// How long a restart waits before the hint shows, in match time.  The
// computer takes its own within about a second, so it never sees one.
inline constexpr irr::u32 hintDelayMs = 2000;

// What a team's player presses for the S, A and D actions, named as his
// own controls are: keys by the names the Controls screen gives them, a
// pad's buttons by SDL's names, joystick 0 by its button numbers.  `prefix`
// is said once before a list of them: "button 3 or 1".
struct RestartKeys {
    std::wstring prefix, s, a, d;
};

// The keys of a keyboard set ("?" for a key without a name).
RestartKeys keyboardKeys(const KeySet& keys);
// A pad's buttons, as bound.
RestartKeys padKeys(const PadButtons& buttons);
// Joystick 0's buttons 2, 3 and 1.
RestartKeys joystickKeys();

// "Throw-in: A", "Corner: button 3 or 1": the restart and what takes it,
// in the terms of the team's own controls.
std::wstring restartHintText(const PendingRestart& r, const RestartKeys& keys);

// Whether a restart was given or taken, or a keeper saved, in these events:
// whatever is pending after them is a new one, even when it looks the same
// as the last.
bool restartsChanged(const std::vector<MatchEvent>& events);

// How long the pending restart has waited.  Told once per drawn frame what
// is pending after that frame's ticks; a restart counts from the frame it
// first shows in, so it may count up to one frame early.
class RestartHintClock {
public:
    // `fresh`: the restart changed in this frame (see restartsChanged).
    void follow(std::optional<PendingRestart> pending, irr::u32 ticks, bool fresh);
    // The restart to hint at: one that has waited hintDelayMs or more.
    std::optional<PendingRestart> due() const;

private:
    std::optional<PendingRestart> pending_;
    irr::u32 since_ = 0;  // ticks played before the frame it showed in
    irr::u32 ticks_ = 0;  // ticks played at the last frame
};

} // namespace grallow
