#pragma once
// The restart hint on the screen: a box at the bottom, between the two name
// boxes, in the colour of the team it speaks to.  It keeps the hint's clock
// itself, so that the match state knows nothing of it.
#include <irrlicht.h>

#include <optional>
#include <utility>

#include "shell/MatchScene.h"
#include "shell/RestartHint.h"

namespace grallow {

class RestartHintBox : public irr::gui::IGUIElement {
public:
    RestartHintBox(irr::gui::IGUIEnvironment* env, const irr::core::rect<irr::s32>& area);

    // Once per drawn frame, after the frame's ticks: shows the hint for the
    // restart that is due, hides it otherwise.
    void update(const Match& m);

    // What team `team` (1 or 2) presses, or nothing when nobody plays it by
    // hand (the computer takes its restarts unprompted).  Until told, team 1
    // is on the keyboard and team 2 on joystick 0.
    void setKeys(int team, std::optional<RestartKeys> keys) { keys_[team - 1] = std::move(keys); }

private:
    RestartHintClock clock_;
    std::optional<RestartKeys> keys_[2] = {keyboardKeys(soloKeys), joystickKeys()};
    irr::gui::IGUIStaticText* text_;
};

// The box, hidden, in the match's GUI.
void createRestartHint(MatchScene& sc);
// Updates the match's box, if it has one.
void updateRestartHint(ShownMatch& m);
// The match's box, or null.
RestartHintBox* restartHint(const MatchScene& sc);

} // namespace grallow
