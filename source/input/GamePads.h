#pragma once
// Game pads through SDL's game controller interface, plugged in and out at
// any time.  Pads take slots 1, 2, ... in the order they arrive; a pad that
// arrives while a slot is free takes the lowest one.  Each button keeps a
// press count, so a tap whose down and up both fall between two polls still
// counts.  SDL's own mapping database names the buttons of known pads.
#include "input/TeamCommand.h"

#include <SDL2/SDL_gamecontroller.h>
#include <irrTypes.h>

#include <string>
#include <vector>

namespace grallow {

// A pad that joined or left since the last poll.
struct PadChange {
    int slot = 0;
    bool joined = false;
    std::string name;
    bool operator==(const PadChange&) const = default;
};

class GamePads {
public:
    GamePads() = default;
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;
    // Closes every pad and stops what start() started.
    ~GamePads();

    // Starts SDL's game controllers.  SDL's start-up is not thread-safe, so
    // call it once the sound (which starts SDL's audio on its own thread)
    // is up.  Only one GamePads may own the pads at a time.  False when SDL
    // cannot start them (failure() says why); the game plays on without.
    bool start();
    bool started() const { return started_; }
    const std::string& failure() const { return failure_; }

    // Once a frame: reads the pads and returns who joined or left.
    std::vector<PadChange> poll();

    bool connected(int slot) const;
    int firstConnected() const;  // 0 when no pad is connected
    int slotCount() const { return int(slots_.size()); }  // the highest slot ever taken
    std::string name(int slot) const;  // empty for a free slot

    bool buttonDown(int slot, SDL_GameControllerButton button) const;
    // Presses of a button in this slot since the pads started.  The count
    // carries on when a pad comes back to the slot.
    irr::u32 pressCount(int slot, SDL_GameControllerButton button) const;
    irr::s16 stickX(int slot) const;  // the left stick, -32768..32767
    irr::s16 stickY(int slot) const;  // positive is pulled towards the player
    Pad dpad(int slot) const;

private:
    struct Slot {
        SDL_GameController* controller = nullptr;  // null: the slot is free
        SDL_JoystickID id = -1;
        std::string name;
        bool down[SDL_CONTROLLER_BUTTON_MAX] = {};
        irr::u32 presses[SDL_CONTROLLER_BUTTON_MAX] = {};
        irr::s16 axes[SDL_CONTROLLER_AXIS_MAX] = {};
    };

    void join(int deviceIndex, std::vector<PadChange>& changes);
    void leave(SDL_JoystickID id, std::vector<PadChange>& changes);
    Slot* slotOf(SDL_JoystickID id);
    const Slot* live(int slot) const;

    std::vector<Slot> slots_;  // slot n is slots_[n - 1]
    bool started_ = false;
    std::string failure_;
};

// The line the screen shows for a change: "Pad 1 joined: <name>" or
// "Pad 1 left".
std::wstring padChangeText(const PadChange& change);

} // namespace grallow
