/*
 * Checks how key and pad bindings are named, when a change is refused, and how they pass through
 * the settings file. Names come first, since the file stores bindings by name and the conflict
 * messages quote those names. The conflict tests ask about one change against a given Bindings,
 * while clashes judges a finished set by its own rules, without calling keyConflict or
 * padConflict. The file tests send settings through settingsText and parseSettings, comparing
 * bindings and reported problems, and end with random files whose result must hold no clash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "settings/Bindings.h"
#include "settings/Settings.h"

namespace grallow {
// Failures show the bindings as the settings file would hold them.
void PrintTo(const Bindings& b, std::ostream* os) { *os << "\n" << settingsText(Settings{.bindings = b}); }
} // namespace grallow

using namespace grallow;
using namespace irr;
using namespace std::literals;

namespace {

constexpr KeySetName allSets[] = {KeySetName::solo, KeySetName::shared1, KeySetName::shared2};
// The order matters: NoFileLeavesAClash pairs this array by index with its own list of action
// words, so a change here must be made there too.
constexpr KeyAction allActions[] = {KeyAction::up, KeyAction::down, KeyAction::left, KeyAction::right,
                                    KeyAction::s,  KeyAction::a,    KeyAction::d};
constexpr PadAction allPadActions[] = {PadAction::s, PadAction::a, PadAction::d};
// Keys the game keeps for itself. The clashes function reports one of these even when a single
// action uses it.
constexpr EKEY_CODE keptKeys[] = {KEY_KEY_0, KEY_ESCAPE, KEY_F12};

// Flips ASCII letters and leaves other bytes alone, so "PageUp" becomes "pAGEuP" and "Num8"
// becomes "nUM8". The argument is a copy, so the caller's string keeps its spelling.
std::string swapCase(std::string s) {
    for (char& c : s)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return s;
}

// Pins the spelling of each listed name in both directions. Players' files hold these words, so a
// renamed key would make an existing line unreadable even if the new name still read back.
TEST(BindingsNames, KeysHaveTheirPlainNames) {
    const std::pair<EKEY_CODE, const char*> cases[] = {
        {KEY_KEY_A, "A"},        {KEY_KEY_Z, "Z"},          {KEY_KEY_1, "1"},         {KEY_KEY_9, "9"},
        {KEY_UP, "Up"},          {KEY_RIGHT, "Right"},      {KEY_SPACE, "Space"},     {KEY_RETURN, "Return"},
        {KEY_TAB, "Tab"},        {KEY_BACK, "Backspace"},   {KEY_LSHIFT, "LShift"},   {KEY_RCONTROL, "RControl"},
        {KEY_LMENU, "LMenu"},    {KEY_RMENU, "RMenu"},      {KEY_COMMA, "Comma"},     {KEY_PERIOD, "Period"},
        {KEY_MINUS, "Minus"},    {KEY_PLUS, "Plus"},        {KEY_OEM_1, "Semicolon"}, {KEY_OEM_2, "Slash"},
        {KEY_OEM_3, "Grave"},    {KEY_OEM_4, "LBracket"},   {KEY_OEM_5, "Backslash"}, {KEY_OEM_6, "RBracket"},
        {KEY_OEM_7, "Quote"},    {KEY_NUMPAD0, "Num0"},     {KEY_NUMPAD9, "Num9"},    {KEY_INSERT, "Insert"},
        {KEY_DELETE, "Delete"},  {KEY_HOME, "Home"},        {KEY_END, "End"},         {KEY_PRIOR, "PageUp"},
        {KEY_NEXT, "PageDown"},  {KEY_F1, "F1"},            {KEY_F11, "F11"},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(keyName(key), name) << name;
        EXPECT_EQ(keyNamed(name), key) << name;
    }
}

// Whatever key has a name is found again by it, in any letter case.
TEST(BindingsNames, EveryNamedKeyReadsBack) {
    std::set<std::string> names;
    for (int code = 0; code < KEY_KEY_CODES_COUNT; ++code) {
        const auto key = EKEY_CODE(code);
        const auto name = keyName(key);
        // Codes without a name are passed over here; the kept keys are among them and have their
        // own test below.
        if (!name)
            continue;
        SCOPED_TRACE(*name);
        EXPECT_FALSE(name->empty());
        // Swapping case is one to one, so two swapped names are equal just when the plain ones
        // are. Names that differ in case alone are caught by the lookups below, as one spelling
        // would have to give two keys.
        EXPECT_TRUE(names.insert(swapCase(*name)).second) << "two keys named " << *name;
        EXPECT_EQ(keyNamed(*name), key);
        EXPECT_EQ(keyNamed(swapCase(*name)), key);
        EXPECT_EQ(name->find_first_of(" #;=\t"), std::string::npos);  // the settings file must read it back
    }
    // The defaults are written to the file by name too, so a default key without a name could not
    // make the trip there and back.
    for (const KeySet& set : {soloKeys, sharedTeam1Keys, sharedTeam2Keys})
        for (KeyAction a : allActions)
            EXPECT_TRUE(keyName(keyOf(set, a))) << "a default key has no name";
}

// A kept key is hidden from keyName and keyNamed, so it cannot be bound like a plain key, yet
// keptKeyNamed still recognises its word in any letter case. The file tests rely on that
// difference: Escape is answered with its reason, Foo as a bad value.
TEST(BindingsNames, KeptKeysAndUnknownWordsHaveNone) {
    const std::pair<EKEY_CODE, const char*> kept[] = {{KEY_KEY_0, "0"}, {KEY_ESCAPE, "escape"}, {KEY_F12, "F12"}};
    for (const auto& [key, name] : kept) {
        EXPECT_EQ(keyName(key), std::nullopt) << name;
        EXPECT_EQ(keyNamed(name), std::nullopt) << name;
        EXPECT_EQ(keptKeyNamed(name), key) << name;
    }
    // The sv suffix keeps the length of the literal, so "A\0" is two characters long and must not
    // pass for "A". The others lie just past a range, as F0 and F13 do, or carry something extra,
    // such as the leading space in " A".
    for (std::string_view word : {""sv, "F13"sv, "F0"sv, "Num10"sv, "AA"sv, " A"sv, "Ctrl"sv, "KEY_KEY_A"sv, "A\0"sv,
                                  "Shift"sv, "é"sv})
        EXPECT_EQ(keyNamed(word), std::nullopt) << word;
    // Caps Lock is a real key that is neither named nor kept; the conflict test below expects
    // "that key cannot be bound" for it. The next line shows the two lookups stay apart: a plain
    // key is not found as a kept one.
    EXPECT_EQ(keyName(KEY_CAPITAL), std::nullopt);
    EXPECT_EQ(keptKeyNamed("A"), std::nullopt);
}

TEST(BindingsNames, EveryPadButtonReadsBack) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = SDL_GameControllerButton(b);
        const auto name = padButtonName(button);
        // An assertion rather than an expectation, because the lines below dereference the name.
        ASSERT_TRUE(name) << b;
        EXPECT_EQ(padButtonNamed(*name), button) << *name;
        EXPECT_EQ(*name, swapCase(swapCase(*name))) << "the settings file reads words in lower case";
    }
    EXPECT_EQ(padButtonName(SDL_CONTROLLER_BUTTON_A), "a");
    EXPECT_EQ(padButtonName(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), "leftshoulder");
    // SDL numbers its buttons from 0, with INVALID at -1 and MAX one past the last, so these two
    // probe both edges of the range.
    EXPECT_EQ(padButtonName(SDL_CONTROLLER_BUTTON_INVALID), std::nullopt);
    EXPECT_EQ(padButtonName(SDL_CONTROLLER_BUTTON_MAX), std::nullopt);
    for (std::string_view word : {""sv, "z"sv, "dpad"sv, "button1"sv, "a\0"sv, " a"sv})
        EXPECT_EQ(padButtonNamed(word), std::nullopt) << word;
}

TEST(BindingsConflicts, Keys) {
    struct Case {
        KeySetName set;
        KeyAction action;
        EKEY_CODE key;
        // The whole message expected, or nullopt where the key may be taken.
        std::optional<std::string> why;
    };
    // The defaults behind these rows are the arrows with S, A, D for solo, the arrows with J, K, L
    // for shared1, and W, S, A, D with F, G, H for shared2. So W is refused for shared2.s by its
    // own set and for shared1.s by the other half, but is free for solo.d. S is fine for
    // shared2.down, which already holds it.
    const Case cases[] = {
        // the game's own keys
        {KeySetName::solo, KeyAction::s, KEY_ESCAPE, "Escape is kept for the pause menu"},
        {KeySetName::shared2, KeyAction::d, KEY_KEY_0, "0 is kept for the camera"},
        {KeySetName::shared1, KeyAction::up, KEY_F12, "F12 is kept for quitting"},
        {KeySetName::solo, KeyAction::s, KEY_CAPITAL, "that key cannot be bound"},
        // within a set
        {KeySetName::solo, KeyAction::s, KEY_KEY_A, "A already does the lofted pass for team 1 alone"},
        {KeySetName::solo, KeyAction::up, KEY_KEY_D, "D already does the long kick for team 1 alone"},
        {KeySetName::shared2, KeyAction::s, KEY_KEY_W, "W already does run up for team 2 sharing the keyboard"},
        // across the halves, which play together
        {KeySetName::shared1, KeyAction::s, KEY_KEY_W, "W already does run up for team 2 sharing the keyboard"},
        {KeySetName::shared1, KeyAction::d, KEY_KEY_D, "D already does run right for team 2 sharing the keyboard"},
        {KeySetName::shared2, KeyAction::up, KEY_DOWN, "Down already does run down for team 1 sharing the keyboard"},
        {KeySetName::shared2, KeyAction::a, KEY_KEY_L, "L already does the long kick for team 1 sharing the keyboard"},
        // the solo set never plays beside the halves
        {KeySetName::solo, KeyAction::s, KEY_KEY_J, std::nullopt},
        {KeySetName::solo, KeyAction::d, KEY_KEY_W, std::nullopt},
        {KeySetName::shared2, KeyAction::up, KEY_UP, "Up already does run up for team 1 sharing the keyboard"},
        // the action's own key, and free keys
        {KeySetName::solo, KeyAction::s, KEY_KEY_S, std::nullopt},
        {KeySetName::shared2, KeyAction::down, KEY_KEY_S, std::nullopt},
        {KeySetName::shared1, KeyAction::s, KEY_SPACE, std::nullopt},
        {KeySetName::shared2, KeyAction::right, KEY_NUMPAD6, std::nullopt},
    };
    const Bindings b;
    // Escape, 0, F12 and Caps Lock have no keyName, hence the question mark in the failure text.
    for (const Case& c : cases)
        EXPECT_EQ(keyConflict(b, c.set, c.action, c.key), c.why)
            << keySetTitle(c.set) << ", " << keyActionTitle(c.action) << ", " << keyName(c.key).value_or("?");
}

// Conflicts are with the keys as they are now, not as they were at first.
TEST(BindingsConflicts, FollowChangedKeys) {
    Bindings b;
    // Moving the lofted pass to Q frees A and takes Q within the solo set. Moving shared2.up to T
    // does the same with W and T, but is asked about from shared1, so the check across the halves
    // must also read the current keys.
    b.solo.a = KEY_KEY_Q;
    b.shared2.up = KEY_KEY_T;
    EXPECT_EQ(keyConflict(b, KeySetName::solo, KeyAction::s, KEY_KEY_A), std::nullopt);
    EXPECT_EQ(keyConflict(b, KeySetName::solo, KeyAction::s, KEY_KEY_Q),
              "Q already does the lofted pass for team 1 alone");
    EXPECT_EQ(keyConflict(b, KeySetName::shared1, KeyAction::s, KEY_KEY_W), std::nullopt);
    EXPECT_EQ(keyConflict(b, KeySetName::shared1, KeyAction::s, KEY_KEY_T),
              "T already does run up for team 2 sharing the keyboard");
}

TEST(BindingsConflicts, PadButtons) {
    struct Case {
        PadAction action;
        SDL_GameControllerButton button;
        std::optional<std::string> why;
    };
    // The pad has a single set, with a, x and b as the defaults for s, a and d. Button A is
    // therefore refused for d but allowed for s, which already holds it. The d-pad and guide are
    // refused whatever the action, and INVALID and MAX are turned away as no button at all.
    const Case cases[] = {
        {PadAction::s, SDL_CONTROLLER_BUTTON_X, "x already does the lofted pass on the pad"},
        {PadAction::d, SDL_CONTROLLER_BUTTON_A, "a already does the pass on the pad"},
        {PadAction::a, SDL_CONTROLLER_BUTTON_DPAD_UP, "dpup is kept for running"},
        {PadAction::s, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpdown is kept for running"},
        {PadAction::d, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpleft is kept for running"},
        {PadAction::s, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpright is kept for running"},
        {PadAction::s, SDL_CONTROLLER_BUTTON_GUIDE, "guide is kept by the system"},
        {PadAction::s, SDL_CONTROLLER_BUTTON_INVALID, "that is not a pad button"},
        {PadAction::a, SDL_CONTROLLER_BUTTON_MAX, "that is not a pad button"},
        {PadAction::s, SDL_CONTROLLER_BUTTON_A, std::nullopt},
        {PadAction::s, SDL_CONTROLLER_BUTTON_Y, std::nullopt},
        {PadAction::a, SDL_CONTROLLER_BUTTON_START, std::nullopt},
        {PadAction::d, SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
        {PadAction::d, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, std::nullopt},
    };
    const Bindings b;
    for (const Case& c : cases)
        EXPECT_EQ(padConflict(b, c.action, c.button), c.why) << padActionTitle(c.action) << ", " << int(c.button);
}

TEST(BindingsDescribe, ListsRunKeysThenActionKeys) {
    EXPECT_EQ(describe(soloKeys), "Up, Down, Left, Right; S, A, D");
    EXPECT_EQ(describe(sharedTeam2Keys), "W, S, A, D; F, G, H");
    // The brace list fills the set by position, and describe gives the same order back: up, down,
    // left, right, a semicolon, then s, a, d.
    EXPECT_EQ(describe(KeySet{KEY_NUMPAD8, KEY_NUMPAD2, KEY_NUMPAD4, KEY_NUMPAD6, KEY_SPACE, KEY_OEM_1, KEY_PRIOR}),
              "Num8, Num2, Num4, Num6; Space, Semicolon, PageUp");
}

// A whole set of bindings that cannot stand: two actions on one key, or a
// key the game keeps.  Empty when all is well.
std::string clashes(const Bindings& b) {
    std::string found;
    // One seen set serves all the key sets passed together, so a key used in two of them counts as
    // a clash. The later holder is the one reported: with J on shared1.s and shared2.d, the entry
    // names the long kick of team 2.
    auto check = [&](const std::vector<KeySetName>& together) {
        std::set<EKEY_CODE> seen;
        for (KeySetName set : together)
            for (KeyAction a : allActions) {
                const EKEY_CODE key = keyOf(keySet(b, set), a);
                if (!seen.insert(key).second || std::find(std::begin(keptKeys), std::end(keptKeys), key) != std::end(keptKeys))
                    found += " " + std::string(keySetTitle(set)) + " " + keyActionTitle(a) + ";";
            }
    };
    // Solo is checked by itself because it never plays beside the halves, while the halves are
    // checked as a pair because they share one keyboard.
    check({KeySetName::solo});
    check({KeySetName::shared1, KeySetName::shared2});
    std::set<SDL_GameControllerButton> seen;
    for (PadAction a : allPadActions) {
        const SDL_GameControllerButton button = buttonOf(b.pad, a);
        // The range test works because SDL numbers the four d-pad buttons in a row, from up
        // through down and left to right.
        if (!seen.insert(button).second || button == SDL_CONTROLLER_BUTTON_GUIDE ||
            (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT))
            found += " pad " + std::string(padActionTitle(a)) + ";";
    }
    return found;
}

TEST(BindingsFile, DefaultsAreWrittenUnderKeysAndReadBackQuietly) {
    const std::string text = settingsText(Settings{});
    const std::string lines =
        "solo.up = Up\nsolo.down = Down\nsolo.left = Left\nsolo.right = Right\nsolo.s = S\nsolo.a = A\nsolo.d = D\n"
        "shared1.up = Up\nshared1.down = Down\nshared1.left = Left\nshared1.right = Right\n"
        "shared1.s = J\nshared1.a = K\nshared1.d = L\n"
        "shared2.up = W\nshared2.down = S\nshared2.left = A\nshared2.right = D\n"
        "shared2.s = F\nshared2.a = G\nshared2.d = H\n"
        "pad.s = a\npad.a = x\npad.d = b\n";
    // The newline in front makes sure the header starts a line of its own. The binding lines are
    // then sought from there on as one unbroken block, so their order counts as well as their
    // values.
    const std::size_t section = text.find("\n[keys]\n");
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_NE(text.find(lines, section), std::string::npos) << text;
    EXPECT_EQ(clashes(Bindings{}), "");
    const SettingsRead read = parseSettings(text);
    EXPECT_EQ(read.settings, Settings{});
    // The streamed text is evaluated only when the expectation fails, which is when the list has
    // an entry, so front is not called on an empty list.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().what;
}

TEST(BindingsFile, ChangedBindingsReadBack) {
    Settings changed;
    changed.bindings.solo = {KEY_KEY_I, KEY_KEY_K, KEY_KEY_J, KEY_KEY_L, KEY_KEY_D, KEY_SPACE, KEY_KEY_S};  // S and D swapped
    changed.bindings.shared1 = {KEY_NUMPAD8, KEY_NUMPAD5, KEY_NUMPAD4, KEY_NUMPAD6, KEY_RCONTROL, KEY_RSHIFT, KEY_RETURN};
    changed.bindings.shared2 = {KEY_KEY_E, KEY_KEY_D, KEY_KEY_S, KEY_KEY_F, KEY_LSHIFT, KEY_OEM_3, KEY_TAB};
    changed.bindings.pad = {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_START};
    // A setting outside the bindings is changed too, so the comparison of whole settings below
    // covers more than the keys.
    changed.mute = true;
    // The parser replaces bindings that clash, so a clash here would break the round trip for the
    // wrong reason. The next line rules out the opposite slip, where a parser that ignored the
    // file would pass.
    ASSERT_EQ(clashes(changed.bindings), "");
    ASSERT_FALSE(changed == Settings{});
    const SettingsRead read = parseSettings(settingsText(changed));
    EXPECT_EQ(read.settings.bindings, changed.bindings);
    EXPECT_EQ(read.settings, changed);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().what;

    // Every name goes through the file, where it may stand.
    for (int code = 0; code < KEY_KEY_CODES_COUNT; ++code) {
        Settings s;
        const auto key = EKEY_CODE(code);
        // Tests shared2.s against the defaults: F passes as its own key, while G, W, Up and J are
        // skipped because team 2 or team 1 already uses them.
        if (!keyName(key) || keyConflict(s.bindings, KeySetName::shared2, KeyAction::s, key))
            continue;
        s.bindings.shared2.s = key;
        const SettingsRead one = parseSettings(settingsText(s));
        EXPECT_EQ(one.settings, s) << *keyName(key);
        EXPECT_TRUE(one.problems.empty()) << *keyName(key);
    }
}

TEST(BindingsFile, ABindingThatCannotStandKeepsItsDefault) {
    struct Case {
        const char* name;
        std::string lines;  // under [keys]
        // Applied to default bindings to build the expected result, so a case states just what
        // differs from the defaults.
        std::function<void(Bindings&)> expected;
        std::vector<std::pair<std::string, std::string>> problems;  // key, what
    };
    const auto defaults = [](Bindings&) {};
    const Case cases[] = {
        {"not a key", "solo.s = Foo\n", defaults, {{"solo.s", "bad value for solo.s (\"Foo\")"}}},
        {"a kept key", "solo.s = Escape\nsolo.a = Q\n", [](Bindings& b) { b.solo.a = KEY_KEY_Q; },
         {{"solo.s", "solo.s: Escape is kept for the pause menu"}}},
        {"the camera's key", "shared2.d = 0\n", defaults, {{"shared2.d", "shared2.d: 0 is kept for the camera"}}},
        {"a clash within the set", "solo.s = a\nsolo.d = q\n", [](Bindings& b) { b.solo.d = KEY_KEY_Q; },
         {{"solo.s", "solo.s: A already does the lofted pass for team 1 alone"}}},
        {"a clash across the halves", "shared1.s = W\n", defaults,
         {{"shared1.s", "shared1.s: W already does run up for team 2 sharing the keyboard"}}},
        {"a swap, in either order", "solo.s = D\nsolo.d = S\nshared2.a = Up\nshared1.up = G\n",
         [](Bindings& b) {
             // Both swaps are legal once done, though each first line taken alone would clash with
             // a default. The second one crosses the halves, trading G and Up.
             std::swap(b.solo.s, b.solo.d);
             std::swap(b.shared2.a, b.shared1.up);
         },
         {}},
        {"solo may share with the halves", "SOLO.S = j\nsolo.A = pageup\n",
         [](Bindings& b) {
             // J belongs to shared1 by default, yet solo may have it. The case also shows that
             // setting names and key names are read in any letter case.
             b.solo.s = KEY_KEY_J;
             b.solo.a = KEY_PRIOR;
         },
         {}},
        {"the default taken", "solo.s = Escape\nsolo.d = S\nsolo.up = I\n", defaults,
         {{"solo.s", "solo.s: Escape is kept for the pause menu"},
          {"solo.s", "solo.s: S already does the long kick for team 1 alone, so team 1 alone is back to the default keys"}}},
        {"the default taken by the other half", "shared1.s = F12\nshared2.d = J\nsolo.up = I\n",
         [](Bindings& b) { b.solo.up = KEY_KEY_I; },
         {{"shared1.s", "shared1.s: F12 is kept for quitting"},
          {"shared1.s", "shared1.s: J already does the long kick for team 2 sharing the keyboard, so both halves of the "
                        "keyboard are back to the default keys"}}},
        {"a pad clash", "pad.s = x\npad.d = y\n", [](Bindings& b) { b.pad.d = SDL_CONTROLLER_BUTTON_Y; },
         {{"pad.s", "pad.s: x already does the lofted pass on the pad"}}},
        {"the d-pad", "pad.d = dpdown\n", defaults, {{"pad.d", "pad.d: dpdown is kept for running"}}},
        {"not a button", "pad.a = z\n", defaults, {{"pad.a", "bad value for pad.a (\"z\")"}}},
        {"a pad's default taken", "pad.s = guide\npad.a = a\n", defaults,
         {{"pad.s", "pad.s: guide is kept by the system"},
          {"pad.s", "pad.s: a already does the lofted pass on the pad, so the pad is back to the default buttons"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings expected;
        c.expected(expected.bindings);
        const SettingsRead read = parseSettings("[screen]\nfullscreen = yes\n[keys]\n" + c.lines);
        EXPECT_EQ(read.settings.bindings, expected.bindings);
        EXPECT_TRUE(read.settings.fullscreen) << "the rest of the file counts";
        // Problems are copied into pairs so the whole list is compared at once: a missing, extra
        // or misplaced one fails the case.
        std::vector<std::pair<std::string, std::string>> problems;
        for (const SettingsProblem& p : read.problems)
            problems.emplace_back(p.key, p.what);
        EXPECT_EQ(problems, c.problems);
    }
}

// Whatever a file says, no match starts with two actions on one key, and
// bindings other than the file's are explained.
TEST(BindingsFile, NoFileLeavesAClash) {
    // A short list of words, so files often repeat a key. It mixes default keys, the free Q, the
    // three kept keys and a word that names nothing.
    const char* keys[] = {"Up", "Down", "S", "A", "D", "J", "K", "W", "F", "H", "Q", "Escape", "0", "F12", "Nope"};
    const char* buttons[] = {"a", "b", "x", "y", "dpup", "guide", "start"};
    const char* actions[] = {"up", "down", "left", "right", "s", "a", "d"};
    // The fixed seed and the plain remainder give the same 300 files on each run and with any
    // standard library, so a failing file can be made again.
    std::mt19937 dice(7);
    for (int round = 0; round < 300; ++round) {
        std::string text = "[keys]\n";
        for (const char* set : {"solo", "shared1", "shared2"})
            for (const char* action : actions)
                if (dice() % 3 == 0)
                    text += std::string(set) + "." + action + " = " + keys[dice() % std::size(keys)] + "\n";
        for (const char* action : {"s", "a", "d"})
            if (dice() % 2 == 0)
                text += std::string("pad.") + action + " = " + buttons[dice() % std::size(buttons)] + "\n";
        SCOPED_TRACE(text);
        const SettingsRead read = parseSettings(text);
        EXPECT_EQ(clashes(read.settings.bindings), "");
        // The file as the game would write it back says the same, quietly.
        const Settings back = parseSettings(settingsText(read.settings)).settings;
        EXPECT_EQ(back, read.settings);
        // Every binding read as written, unless a problem says why not.
        bool asWritten = true;
        for (KeySetName set : allSets)
            for (std::size_t i = 0; i < std::size(allActions); ++i) {
                const std::string line = std::string(set == KeySetName::solo      ? "solo"
                                                     : set == KeySetName::shared1 ? "shared1"
                                                                                  : "shared2") +
                                         "." + actions[i] + " = ";
                // The newline in front ties the match to the start of a line. The first binding is
                // found as well, because the text opens with the section header.
                const std::size_t at = text.find("\n" + line);
                if (at == std::string::npos)
                    continue;
                // Steps over the newline and the prefix. In "[keys]\nsolo.s = Q\n" the match is at
                // 6 and the prefix is 9 long, so the word starts at 16 and ends before the newline
                // at 17.
                const std::size_t start = at + 1 + line.size();
                const std::string word = text.substr(start, text.find('\n', start) - start);
                // A kept or unknown word gives nullopt, which equals no key, so such a line always
                // counts as not read as written and the check below then demands a problem.
                asWritten = asWritten && keyNamed(word) == keyOf(keySet(read.settings.bindings, set), allActions[i]);
            }
        EXPECT_TRUE(asWritten || !read.problems.empty());
    }
}

} // namespace
