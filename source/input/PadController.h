#pragma once
// A team played on the game pad in one slot: the left stick (past the dead
// zone) or the d-pad runs, three buttons are S, A and D.  While no pad is in
// the slot the team is played by a fallback (the computer or the keyboard),
// so a match never waits for a lost pad; a pad that comes back plays again.
#include "input/GamePads.h"
#include "input/TeamController.h"

#include <SDL2/SDL_gamecontroller.h>

namespace grallow {

// The buttons of the S, A and D actions.
struct PadButtons {
    SDL_GameControllerButton s = SDL_CONTROLLER_BUTTON_A;  // ground pass, change of player, kick-off
    SDL_GameControllerButton a = SDL_CONTROLLER_BUTTON_X;  // lofted pass, tackle, throw-in, goal kick, corner
    SDL_GameControllerButton d = SDL_CONTROLLER_BUTTON_B;  // long kick: shot, clearance
};

class PadController : public TeamController {
public:
    // `pads` and `fallback` must outlive the controller.
    PadController(const GamePads& pads, int slot, TeamController& fallback, PadButtons buttons = {});

    TeamCommand command() override;
    void forgetPresses() override;  // on the pad and on the fallback
    bool padPlaying() const { return pads_.connected(slot_); }
    int slot() const { return slot_; }

private:
    void forgetPadPresses();

    const GamePads& pads_;
    const int slot_;
    TeamController& fallback_;
    const SDL_GameControllerButton buttons_[3];  // S, A and D
    irr::u32 seen_[3];
    bool fallbackPlayed_;  // the last command was the fallback's
};

} // namespace grallow
