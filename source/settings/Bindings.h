#pragma once
// Which key or pad button does what, as the player has set them: the keys
// of team 1 alone, the two halves of the keyboard when two people share it,
// and the three action buttons of every pad.
#include <irrlicht.h>

#include <optional>
#include <string>
#include <string_view>

#include "input/KeySets.h"
#include "input/PadController.h"

namespace grallow {

// The key sets, in the order the settings file and the Controls screen list them.
enum class KeySetName { solo, shared1, shared2 };
// A set's seven actions, in that order too.
enum class KeyAction { up, down, left, right, s, a, d };
enum class PadAction { s, a, d };

struct Bindings {
    KeySet solo = soloKeys;
    KeySet shared1 = sharedTeam1Keys;  // team 1 when two share the keyboard
    KeySet shared2 = sharedTeam2Keys;  // team 2 when two share the keyboard
    PadButtons pad;

    bool operator==(const Bindings& o) const;
};

KeySet& keySet(Bindings& b, KeySetName set);
const KeySet& keySet(const Bindings& b, KeySetName set);
irr::EKEY_CODE& keyOf(KeySet& set, KeyAction action);
irr::EKEY_CODE keyOf(const KeySet& set, KeyAction action);
SDL_GameControllerButton& buttonOf(PadButtons& pad, PadAction action);
SDL_GameControllerButton buttonOf(const PadButtons& pad, PadAction action);
// The defaults of a set, as soloKeys, sharedTeam1Keys and sharedTeam2Keys.
const KeySet& defaultKeys(KeySetName set);

// Names for the screens and messages: "team 1 alone", "run up", "the pass" (never a key's name, which a player may have changed)...
const char* keySetTitle(KeySetName set);
const char* keyActionTitle(KeyAction action);
const char* padActionTitle(PadAction action);

// A key's name as the settings file and the screens write it ("Up", "S",
// "Comma", "Num5", "F3"...), and back (any letter case).  Keys the game
// keeps for itself (0, Escape, F12) and keys without a name have none.
std::optional<std::string> keyName(irr::EKEY_CODE key);
std::optional<irr::EKEY_CODE> keyNamed(std::string_view name);
// The keys the game keeps, by the names a player may try for them ("0",
// "Escape", "F12"), so that a file binding one can be told why it may not.
std::optional<irr::EKEY_CODE> keptKeyNamed(std::string_view name);
// A pad button's name as SDL writes it ("a", "x", "leftshoulder", "dpup"...).
std::optional<std::string> padButtonName(SDL_GameControllerButton button);
std::optional<SDL_GameControllerButton> padButtonNamed(std::string_view name);

// Why `key` cannot do `action` of `set`: it is kept by the game, or another
// action that can be in use at the same time has it (within the solo set;
// across the two shared halves, which play together); nothing when it can.
// The action's own current key is no conflict.
std::optional<std::string> keyConflict(const Bindings& b, KeySetName set, KeyAction action, irr::EKEY_CODE key);
// The same for a pad's buttons (the stick and the d-pad run, so those are kept).
std::optional<std::string> padConflict(const Bindings& b, PadAction action, SDL_GameControllerButton button);

// "Up, Down, Left, Right; S, A, D" as a line for --help and the screens.
std::string describe(const KeySet& set);

} // namespace grallow
