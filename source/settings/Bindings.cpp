/*
 * Reads, names and checks the key and pad bindings. One table of bindable keys serves both
 * directions, key to name and name to key, and a short list holds the keys the game keeps for
 * itself. The keyOf, keySet and buttonOf lookups turn an action or set into the field that stores
 * it, and the comparison, conflict and description functions are built on them. keyConflict and
 * padConflict only report; they change no binding, so a caller has to ask before it stores one.
 */
#include "settings/Bindings.h"

#include <array>
#include <utility>
#include <vector>

namespace grallow {

using irr::EKEY_CODE;

namespace {

// The order matters: describe prints the keys in it, and keyConflict names the first clash it
// meets.
constexpr std::array allActions{KeyAction::up, KeyAction::down, KeyAction::left, KeyAction::right,
                                KeyAction::s,  KeyAction::a,    KeyAction::d};
constexpr std::array allPadActions{PadAction::s, PadAction::a, PadAction::d};

bool sameKeys(const KeySet& x, const KeySet& y) {
    for (KeyAction a : allActions)
        if (keyOf(x, a) != keyOf(y, a))
            return false;
    return true;
}

// Folds only A to Z, so the result does not depend on the locale: "lshift" matches "LShift", while
// other characters must be equal as they stand.
bool sameLetters(std::string_view x, std::string_view y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (lower(x[i]) != lower(y[i]))
            return false;
    return true;
}

using KeyNames = std::vector<std::pair<EKEY_CODE, std::string>>;

// Every key a player may bind, with its name: both directions come from here.
// Left and right Shift, Control and Alt ("Menu" to Irrlicht) are told apart
// by the engine, so each may take a binding of its own.
const KeyNames& keyNames() {
    // Built on the first call and kept for the rest of the program, so the reference handed out
    // stays valid.
    static const KeyNames table = [] {
        KeyNames t;
        // Counts on the letter codes being consecutive: i = 2 gives the key C and the name "C".
        for (int i = 0; i < 26; ++i)
            t.emplace_back(EKEY_CODE(irr::KEY_KEY_A + i), std::string(1, char('A' + i)));
        for (int i = 1; i <= 9; ++i)  // 0 is the camera's
            t.emplace_back(EKEY_CODE(irr::KEY_KEY_0 + i), std::to_string(i));
        const std::pair<EKEY_CODE, const char*> named[] = {
            {irr::KEY_UP, "Up"},
            {irr::KEY_DOWN, "Down"},
            {irr::KEY_LEFT, "Left"},
            {irr::KEY_RIGHT, "Right"},
            {irr::KEY_SPACE, "Space"},
            {irr::KEY_RETURN, "Return"},
            {irr::KEY_TAB, "Tab"},
            {irr::KEY_BACK, "Backspace"},
            {irr::KEY_LSHIFT, "LShift"},
            {irr::KEY_RSHIFT, "RShift"},
            {irr::KEY_LCONTROL, "LControl"},
            {irr::KEY_RCONTROL, "RControl"},
            {irr::KEY_LMENU, "LMenu"},
            {irr::KEY_RMENU, "RMenu"},
            {irr::KEY_COMMA, "Comma"},
            {irr::KEY_PERIOD, "Period"},
            {irr::KEY_MINUS, "Minus"},
            {irr::KEY_PLUS, "Plus"},
            // The OEM keys by what they carry on a US keyboard.
            {irr::KEY_OEM_1, "Semicolon"},
            {irr::KEY_OEM_2, "Slash"},
            {irr::KEY_OEM_3, "Grave"},
            {irr::KEY_OEM_4, "LBracket"},
            {irr::KEY_OEM_5, "Backslash"},
            {irr::KEY_OEM_6, "RBracket"},
            {irr::KEY_OEM_7, "Quote"},
            {irr::KEY_INSERT, "Insert"},
            {irr::KEY_DELETE, "Delete"},
            {irr::KEY_HOME, "Home"},
            {irr::KEY_END, "End"},
            {irr::KEY_PRIOR, "PageUp"},
            {irr::KEY_NEXT, "PageDown"},
        };
        for (const auto& [key, name] : named)
            t.emplace_back(key, name);
        // The prefix keeps the number pad apart from the top row: "Num1" and "1" are two different
        // keys.
        for (int i = 0; i <= 9; ++i)
            t.emplace_back(EKEY_CODE(irr::KEY_NUMPAD0 + i), "Num" + std::to_string(i));
        for (int i = 1; i <= 11; ++i)  // F12 quits
            t.emplace_back(EKEY_CODE(irr::KEY_F1 + i - 1), "F" + std::to_string(i));
        return t;
    }();
    return table;
}

struct KeptKey {
    EKEY_CODE key;
    const char* name;
    const char* use;
};
// None of these is in keyNames, so keyName and keyNamed do not find them; keptKeyNamed lets a
// caller tell a kept key from an unknown name.
constexpr KeptKey keptKeys[] = {
    {irr::KEY_KEY_0, "0", "the camera"},
    {irr::KEY_ESCAPE, "Escape", "the pause menu"},
    {irr::KEY_F12, "F12", "quitting"},
};

bool isDpad(SDL_GameControllerButton b) {
    return b == SDL_CONTROLLER_BUTTON_DPAD_UP || b == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
           b == SDL_CONTROLLER_BUTTON_DPAD_LEFT || b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

} // namespace

// Compares field by field, so a new set, key or button has to be added here or in allActions to
// count as a difference.
bool Bindings::operator==(const Bindings& o) const {
    return sameKeys(solo, o.solo) && sameKeys(shared1, o.shared1) && sameKeys(shared2, o.shared2) && pad.s == o.pad.s &&
           pad.a == o.pad.a && pad.d == o.pad.d;
}

KeySet& keySet(Bindings& b, KeySetName set) {
    // Shares the switch of the const overload. Casting const away is sound because b came in as
    // non-const.
    return const_cast<KeySet&>(keySet(std::as_const(b), set));
}

const KeySet& keySet(const Bindings& b, KeySetName set) {
    switch (set) {
    case KeySetName::solo: return b.solo;
    case KeySetName::shared1: return b.shared1;
    case KeySetName::shared2: return b.shared2;
    }
    // Reached only by a value outside the enumerators; a reference must still refer to something.
    return b.solo;
}

const KeySet& defaultKeys(KeySetName set) {
    // Default-constructed, so the defaults are whatever initial values Bindings gives its members.
    // Being static, it outlives every reference returned.
    static const Bindings defaults;
    return keySet(defaults, set);
}

irr::EKEY_CODE& keyOf(KeySet& set, KeyAction action) {
    switch (action) {
    case KeyAction::up: return set.up;
    case KeyAction::down: return set.down;
    case KeyAction::left: return set.left;
    case KeyAction::right: return set.right;
    case KeyAction::s: return set.s;
    case KeyAction::a: return set.a;
    case KeyAction::d: return set.d;
    }
    return set.up;
}

// The cast only borrows the switch above: the field is read and returned by value, so a const set
// is never written to.
irr::EKEY_CODE keyOf(const KeySet& set, KeyAction action) { return keyOf(const_cast<KeySet&>(set), action); }

SDL_GameControllerButton& buttonOf(PadButtons& pad, PadAction action) {
    switch (action) {
    case PadAction::s: return pad.s;
    case PadAction::a: return pad.a;
    case PadAction::d: return pad.d;
    }
    return pad.s;
}

SDL_GameControllerButton buttonOf(const PadButtons& pad, PadAction action) {
    return buttonOf(const_cast<PadButtons&>(pad), action);
}

const char* keySetTitle(KeySetName set) {
    switch (set) {
    case KeySetName::solo: return "team 1 alone";
    case KeySetName::shared1: return "team 1 sharing the keyboard";
    case KeySetName::shared2: return "team 2 sharing the keyboard";
    }
    return "";
}

const char* keyActionTitle(KeyAction action) {
    switch (action) {
    case KeyAction::up: return "run up";
    case KeyAction::down: return "run down";
    case KeyAction::left: return "run left";
    case KeyAction::right: return "run right";
    case KeyAction::s: return "the pass";
    case KeyAction::a: return "the lofted pass";
    case KeyAction::d: return "the long kick";
    }
    return "";
}

// A pad's actions are the key sets' last three.
const char* padActionTitle(PadAction action) { return keyActionTitle(KeyAction(int(KeyAction::s) + int(action))); }

// Gives nothing for a key outside the table, which is also how keyConflict knows that a key cannot
// be bound.
std::optional<std::string> keyName(irr::EKEY_CODE key) {
    for (const auto& [k, name] : keyNames())
        if (k == key)
            return name;
    return std::nullopt;
}

std::optional<irr::EKEY_CODE> keyNamed(std::string_view name) {
    for (const auto& [key, n] : keyNames())
        if (sameLetters(name, n))
            return key;
    return std::nullopt;
}

std::optional<irr::EKEY_CODE> keptKeyNamed(std::string_view name) {
    for (const KeptKey& k : keptKeys)
        if (sameLetters(name, k.name))
            return k.key;
    return std::nullopt;
}

std::optional<std::string> padButtonName(SDL_GameControllerButton button) {
    // SDL numbers its buttons between these two markers, so neither marker nor anything outside
    // them is looked up.
    if (button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX)
        return std::nullopt;
    const char* name = SDL_GameControllerGetStringForButton(button);
    return name ? std::optional<std::string>(name) : std::nullopt;
}

std::optional<SDL_GameControllerButton> padButtonNamed(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos)  // SDL would stop at the NUL
        return std::nullopt;
    // SDL wants a NUL-terminated string, which a string_view does not promise. The temporary copy
    // lives until the call returns.
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID)
        return std::nullopt;
    return b;
}

// Returns the reason a key is refused, or nothing when it may be bound. Kept keys are tested
// first: they have no entry in the name table and would otherwise get the vaguer second message.
std::optional<std::string> keyConflict(const Bindings& b, KeySetName set, KeyAction action, irr::EKEY_CODE key) {
    for (const KeptKey& k : keptKeys)
        if (k.key == key)
            return std::string(k.name) + " is kept for " + k.use;
    const auto name = keyName(key);
    if (!name)
        return std::string("that key cannot be bound");
    // Binding an action to the key it already has is accepted at once, even if another action
    // holds that key too.
    if (keyOf(keySet(b, set), action) == key)
        return std::nullopt;
    // The solo set never plays beside the shared halves; the halves always play together.
    std::vector<KeySetName> together{set};
    // Each shared half is checked against the other as well; the solo set is checked against
    // itself alone.
    if (set == KeySetName::shared1)
        together.push_back(KeySetName::shared2);
    if (set == KeySetName::shared2)
        together.push_back(KeySetName::shared1);
    // Only the slot being bound is skipped. The same action in the other half still clashes: if
    // shared2 runs up with Up, asking for Up in shared1 gives "Up already does run up for team 2
    // sharing the keyboard".
    for (KeySetName other : together)
        for (KeyAction a : allActions)
            if ((other != set || a != action) && keyOf(keySet(b, other), a) == key)
                return *name + " already does " + keyActionTitle(a) + " for " + keySetTitle(other);
    return std::nullopt;
}

// Works as keyConflict does, but there is a single pad set to search. The name is looked up first
// because each later message needs it.
std::optional<std::string> padConflict(const Bindings& b, PadAction action, SDL_GameControllerButton button) {
    const auto name = padButtonName(button);
    if (!name)
        return std::string("that is not a pad button");
    if (isDpad(button))
        return *name + " is kept for running";
    if (button == SDL_CONTROLLER_BUTTON_GUIDE)  // systems open their own menus on it
        return *name + " is kept by the system";
    // The action's own button is passed over, so keeping the present button is no conflict.
    for (PadAction a : allPadActions)
        if (a != action && buttonOf(b.pad, a) == button)
            return *name + " already does " + padActionTitle(a) + " on the pad";
    return std::nullopt;
}

std::string describe(const KeySet& set) {
    std::string line;
    for (KeyAction a : allActions) {
        // No separator before the first key, and a semicolon between running and kicking, as in
        // "Up, Down, Left, Right; S, A, D".
        if (a != KeyAction::up)
            line += a == KeyAction::s ? "; " : ", ";
        // A key without a name in the table is shown as a question mark, so the line still has
        // seven entries.
        line += keyName(keyOf(set, a)).value_or("?");
    }
    return line;
}

} // namespace grallow
