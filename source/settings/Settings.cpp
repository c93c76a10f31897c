#include "settings/Settings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace grallow {

namespace {

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// What of a file's words may be shown on a terminal: printable ASCII, other
// bytes as '?', and no more than a short value's length.
std::string printable(std::string_view s) {
    constexpr std::size_t most = 20;
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < most; ++i)
        out += s[i] >= ' ' && s[i] <= '~' ? s[i] : '?';
    return s.size() > most ? out + "..." : out;
}

// Text is UTF-8 without control characters other than tabs: NUL bytes and
// stray high bytes mean the file was damaged or is not a settings file.
bool isTextLine(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if ((c < ' ' && c != '\t') || c == 0x7F)
            return false;
        // How many continuation bytes follow a lead byte; 4 for a byte no character starts with.
        const std::size_t follow = c < 0x80 ? 0 : c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 4;
        if (follow == 4 || i + follow >= line.size())
            return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

// Where a [keys] line binds: a key of one of the sets, or a pad button.
struct KeySlot {
    KeySetName set;
    KeyAction action;
};
using BindingSlot = std::variant<std::monostate, KeySlot, PadAction>;

// One line of the file: where it sits, what it may hold, how it is written
// and read.  Writing and reading go through the same table, so whatever is
// written reads back.
struct Field {
    std::string section;
    std::string key;
    std::string values;  // the comment written above the key; none when empty
    std::function<std::string(const Settings&)> show;
    std::function<bool(const std::string& word, Settings&)> read;  // word: trimmed, lower case unless keepsCase
    BindingSlot binding = {};  // checked against the other bindings once the whole file is read
    bool keepsCase = false;    // the word is the player's own, handed on as written
};

// A key's line; a value left empty leaves no space after the '='.
std::string lineOf(const Field& f, const Settings& s) {
    const std::string value = f.show(s);
    return f.key + " =" + (value.empty() ? "" : " " + value);
}

std::optional<bool> yesNo(const std::string& word) {
    if (word == "yes" || word == "true" || word == "1")
        return true;
    if (word == "no" || word == "false" || word == "0")
        return false;
    return std::nullopt;
}

std::optional<int> volume(const std::string& word) {
    if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int v = std::stoi(word);
    return v <= 100 ? std::optional(v) : std::nullopt;
}

std::string showVolume(int v) { return std::to_string(std::clamp(v, 0, 100)); }
std::string showYesNo(bool b) { return b ? "yes" : "no"; }

std::vector<Field> plainFields() {
    return {
    {"match", "rules", "full | designed", [](const Settings& s) -> std::string { return rulesName(s.rules); },
     [](const std::string& w, Settings& s) {
         for (Rules r : {Rules::full, Rules::designed})
             if (w == rulesName(r))
                 return s.rules = r, true;
         return false;
     }},
    {"match", "difficulty", "easy | normal | hard",
     [](const Settings& s) -> std::string { return cpu::levelName(s.level); },
     [](const std::string& w, Settings& s) {
         const auto level = cpu::levelNamed(w);
         if (level)
             s.level = *level;
         return level.has_value();
     }},
    {"match", "length", "minutes a half: endless | 3 | 5 | 10",
     [](const Settings& s) -> std::string { return lengthName(s.length); },
     [](const std::string& w, Settings& s) {
         for (MatchLength l : {MatchLength::endless, MatchLength::three, MatchLength::five, MatchLength::ten})
             if (w == lengthName(l))
                 return s.length = l, true;
         return false;
     }},
    {"match", "camera", "broadcast | follow",
     [](const Settings& s) -> std::string { return s.cameraView == 1 ? "follow" : "broadcast"; },
     [](const std::string& w, Settings& s) {
         if (w != "broadcast" && w != "follow")
             return false;
         s.cameraView = w == "follow" ? 1 : 0;
         return true;
     }},
    {"match", "goal_replays", "yes | no", [](const Settings& s) { return showYesNo(s.goalReplays); },
     [](const std::string& w, Settings& s) {
         const auto b = yesNo(w);
         s.goalReplays = b.value_or(s.goalReplays);
         return b.has_value();
     }},
    {"sound", "music_volume", "0 to 100", [](const Settings& s) { return showVolume(s.musicVolume); },
     [](const std::string& w, Settings& s) {
         const auto v = volume(w);
         s.musicVolume = v.value_or(s.musicVolume);
         return v.has_value();
     }},
    {"sound", "effects_volume", "0 to 100", [](const Settings& s) { return showVolume(s.effectsVolume); },
     [](const std::string& w, Settings& s) {
         const auto v = volume(w);
         s.effectsVolume = v.value_or(s.effectsVolume);
         return v.has_value();
     }},
    {"sound", "mute", "yes | no", [](const Settings& s) { return showYesNo(s.mute); },
     [](const std::string& w, Settings& s) {
         const auto b = yesNo(w);
         s.mute = b.value_or(s.mute);
         return b.has_value();
     }},
    {"screen", "fullscreen", "yes | no", [](const Settings& s) { return showYesNo(s.fullscreen); },
     [](const std::string& w, Settings& s) {
         const auto b = yesNo(w);
         s.fullscreen = b.value_or(s.fullscreen);
         return b.has_value();
     }},
    {"screen", "render_scale", "auto | 0.5 to 1: the share of the window's size the match is drawn at",
     [](const Settings& s) { return renderScaleName(s.renderScale); },
     [](const std::string& w, Settings& s) {
         const auto choice = renderScaleNamed(w);
         s.renderScale = choice.value_or(s.renderScale);
         return choice.has_value();
     }},
    {"network", "join_address", "the last game joined: HOST or HOST:PORT, or nothing",
     // Only what the menus could have kept is taken: the file may hold anything.
     [](const Settings& s) { return isJoinAddress(s.joinAddress) ? s.joinAddress : std::string(); },
     [](const std::string& w, Settings& s) {
         if (!w.empty() && !isJoinAddress(w))
             return false;
         s.joinAddress = w;
         return true;
     },
     {}, true},
    {"network", "host_port", "the UDP port a match is hosted on: 1 to 65535",
     [](const Settings& s) { return std::to_string(s.hostPort >= 1 && s.hostPort <= 65535 ? s.hostPort : defaultHostPort); },
     [](const std::string& w, Settings& s) {
         const auto port = portNamed(w);
         s.hostPort = port.value_or(s.hostPort);
         return port.has_value();
     }},
    };
}

constexpr std::pair<KeySetName, const char*> keySetWords[] = {
    {KeySetName::solo, "solo"}, {KeySetName::shared1, "shared1"}, {KeySetName::shared2, "shared2"}};
constexpr std::pair<KeyAction, const char*> keyActionWords[] = {
    {KeyAction::up, "up"}, {KeyAction::down, "down"}, {KeyAction::left, "left"}, {KeyAction::right, "right"},
    {KeyAction::s, "s"},   {KeyAction::a, "a"},       {KeyAction::d, "d"}};
constexpr std::pair<PadAction, const char*> padActionWords[] = {{PadAction::s, "s"}, {PadAction::a, "a"}, {PadAction::d, "d"}};

// Written at the head of a section.
constexpr std::pair<const char*, const char*> sectionNotes[] = {
    {"keys",
     "solo: team 1 played alone.  shared1, shared2: team 1 and team 2 when two\n"
     "# people share the keyboard.  pad: the buttons of every game pad.\n"
     "# Keys: A to Z, 1 to 9, Num0 to Num9, F1 to F11, Up, Down, Left, Right,\n"
     "# Space, Return, Tab, Backspace, Insert, Delete, Home, End, PageUp, PageDown,\n"
     "# LShift, RShift, LControl, RControl, LMenu, RMenu (Alt), Comma, Period,\n"
     "# Minus, Plus, Semicolon, Slash, Grave, LBracket, RBracket, Backslash, Quote.\n"
     "# 0, Escape and F12 are the game's own.  Buttons: a, b, x, y, back, start,\n"
     "# leftstick, rightstick, leftshoulder, rightshoulder (the d-pad runs)."},
};

std::vector<Field> bindingFields() {
    std::vector<Field> out;
    for (const auto& [set, setWord] : keySetWords)
        for (const auto& [action, actionWord] : keyActionWords) {
            const KeySlot at{set, action};
            out.push_back({"keys", std::string(setWord) + "." + actionWord, "",
                           [at](const Settings& s) {
                               // A key without a name cannot be written; its default can.
                               const auto name = keyName(keyOf(keySet(s.bindings, at.set), at.action));
                               return name ? *name : *keyName(keyOf(defaultKeys(at.set), at.action));
                           },
                           [at](const std::string& w, Settings& s) {
                               // Kept keys are taken here, to be refused with their reason once the file is read.
                               auto key = keyNamed(w);
                               if (!key)
                                   key = keptKeyNamed(w);
                               if (key)
                                   keyOf(keySet(s.bindings, at.set), at.action) = *key;
                               return key.has_value();
                           },
                           at});
        }
    for (const auto& [action, word] : padActionWords)
        out.push_back({"keys", std::string("pad.") + word, "",
                       [action](const Settings& s) {
                           const auto name = padButtonName(buttonOf(s.bindings.pad, action));
                           return name ? *name : *padButtonName(buttonOf(PadButtons{}, action));
                       },
                       [action](const std::string& w, Settings& s) {
                           const auto button = padButtonNamed(w);
                           if (button)
                               buttonOf(s.bindings.pad, action) = *button;
                           return button.has_value();
                       },
                       action});
    return out;
}

const std::vector<Field>& fields() {
    static const std::vector<Field> all = [] {
        std::vector<Field> f = plainFields();
        for (Field& b : bindingFields())
            f.push_back(std::move(b));
        return f;
    }();
    return all;
}

const Field* fieldNamed(const std::string& key) {
    for (const Field& f : fields())
        if (key == f.key)
            return &f;
    return nullptr;
}

bool sectionKnown(const std::string& name) {
    return std::any_of(fields().begin(), fields().end(), [&](const Field& f) { return name == f.section; });
}

// Why a binding's key cannot stay where it is, the binding itself left out.
std::optional<std::string> keyClash(const Bindings& b, KeySlot at, irr::EKEY_CODE key) {
    Bindings others = b;
    keyOf(keySet(others, at.set), at.action) = irr::KEY_KEY_CODES_COUNT;  // no key at all
    return keyConflict(others, at.set, at.action, key);
}

std::optional<std::string> buttonClash(const Bindings& b, PadAction at, SDL_GameControllerButton button) {
    Bindings others = b;
    buttonOf(others.pad, at) = SDL_CONTROLLER_BUTTON_INVALID;
    return padConflict(others, at, button);
}

bool setClean(const Bindings& b, KeySetName set) {
    for (const auto& [action, word] : keyActionWords)
        if (keyClash(b, {set, action}, keyOf(keySet(b, set), action)))
            return false;
    return true;
}

using Problem = std::function<void(std::string key, std::string what)>;

// Bindings are judged once the whole file is read, since a player who swaps
// two keys writes one of them first.  In the order the file gave them, one
// that cannot stand falls back to its default; should that clash too (the
// player moved another action onto it), the whole set goes back to its
// defaults, so that no match starts with two actions on one key.
void settleBindings(const std::vector<const Field*>& given, Bindings& b, const Problem& problem) {
    std::vector<KeySetName> reset;
    bool padReset = false;
    for (const Field* f : given) {
        if (const auto* at = std::get_if<KeySlot>(&f->binding)) {
            if (std::find(reset.begin(), reset.end(), at->set) != reset.end())
                continue;
            irr::EKEY_CODE& key = keyOf(keySet(b, at->set), at->action);
            const auto why = keyClash(b, *at, key);
            if (!why)
                continue;
            problem(f->key, f->key + ": " + *why);
            key = keyOf(defaultKeys(at->set), at->action);
            const auto again = keyClash(b, *at, key);
            if (!again)
                continue;
            keySet(b, at->set) = defaultKeys(at->set);
            reset.push_back(at->set);
            std::string who = std::string(keySetTitle(at->set)) + " is";
            if (at->set != KeySetName::solo && !setClean(b, at->set)) {
                // The other half holds a key this half's defaults need.
                const KeySetName half = at->set == KeySetName::shared1 ? KeySetName::shared2 : KeySetName::shared1;
                keySet(b, half) = defaultKeys(half);
                reset.push_back(half);
                who = "both halves of the keyboard are";
            }
            problem(f->key, f->key + ": " + *again + ", so " + who + " back to the default keys");
        } else if (const auto* pad = std::get_if<PadAction>(&f->binding); pad && !padReset) {
            SDL_GameControllerButton& button = buttonOf(b.pad, *pad);
            const auto why = buttonClash(b, *pad, button);
            if (!why)
                continue;
            problem(f->key, f->key + ": " + *why);
            button = buttonOf(PadButtons{}, *pad);
            const auto again = buttonClash(b, *pad, button);
            if (!again)
                continue;
            b.pad = PadButtons{};
            padReset = true;
            problem(f->key, f->key + ": " + *again + ", so the pad is back to the default buttons");
        }
    }
}

// Values never hold '#' or ';', so whatever follows one is a note.
std::string_view withoutNote(std::string_view value) { return value.substr(0, value.find_first_of("#;")); }

std::string quoted(std::string_view s) { return "\"" + printable(s) + "\""; }

} // namespace

std::optional<unsigned> portNamed(std::string_view text) {
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned port = unsigned(std::stoul(std::string(text)));
    return port >= 1 && port <= 65535 ? std::optional(port) : std::nullopt;
}

bool isJoinAddress(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    const auto hostChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    };
    if (host.empty() || host.size() > 253 || !std::all_of(host.begin(), host.end(), hostChar))
        return false;
    return colon == std::string_view::npos || portNamed(text.substr(colon + 1)).has_value();
}

std::string settingsText(const Settings& s) {
    std::string text =
        "# Grallow's settings.  The game writes this file when a setting is changed\n"
        "# in its menus; it may be edited by hand while the game is not running.\n"
        "# A line the game cannot read is left at its default.\n";
    std::string_view section;
    for (const Field& f : fields()) {
        if (section != f.section) {
            section = f.section;
            text += "\n[" + std::string(section) + "]\n";
            for (const auto& [name, note] : sectionNotes)
                if (section == name)
                    text += std::string("# ") + note + "\n";
        }
        if (!f.values.empty())
            text += "# " + f.values + "\n";
        text += lineOf(f, s) + "\n";
    }
    return text;
}

std::string mergedSettingsText(std::string_view old, const Settings& s) {
    if (trimmed(old).empty())
        return settingsText(s);
    std::vector<std::string> lines;
    // Where each section the game knows ends in `lines`: missing keys go there.
    std::vector<std::pair<std::string, std::size_t>> sectionEnds;
    std::vector<char> written(fields().size());
    std::string section;
    for (std::string_view rest = old; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string_view text = trimmed(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
        if (isTextLine(line) && text.size() >= 2 && text.front() == '[' && text.back() == ']')
            section = lowered(trimmed(text.substr(1, text.size() - 2)));
        const std::size_t eq = text.find('=');
        const bool keyLine = isTextLine(line) && !text.empty() && text.front() != '#' && text.front() != ';' &&
                             text.front() != '[' && eq != std::string_view::npos;
        const Field* field = keyLine ? fieldNamed(lowered(trimmed(text.substr(0, eq)))) : nullptr;
        if (field && (section.empty() || section == field->section)) {
            char& done = written[std::size_t(field - fields().data())];
            if (!std::exchange(done, char(1)))
                lines.push_back(lineOf(*field, s));
            // A second line for the same key is dropped: the first now holds it.
        } else {
            lines.emplace_back(line);
        }
        if (sectionKnown(section)) {
            if (sectionEnds.empty() || sectionEnds.back().first != section)
                sectionEnds.emplace_back(section, 0);
            sectionEnds.back().second = lines.size();
        }
    }
    // A section's missing keys go after its last line; missing sections at the end.
    std::vector<std::vector<std::string>> added(lines.size() + 1);
    std::string tail;
    std::string_view openSection;
    for (std::size_t i = 0; i < fields().size(); ++i) {
        if (written[i])
            continue;
        const Field& f = fields()[i];
        const auto at = std::find_if(sectionEnds.rbegin(), sectionEnds.rend(),
                                     [&](const auto& e) { return e.first == f.section; });
        const std::string line = lineOf(f, s);
        if (at != sectionEnds.rend()) {
            added[at->second].push_back(line);
            continue;
        }
        if (openSection != f.section) {
            openSection = f.section;
            tail += "\n[" + f.section + "]\n";
        }
        tail += line + "\n";
    }
    std::string text;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        for (const std::string& line : added[i])
            text += line + "\n";
        if (i < lines.size())
            text += lines[i] + "\n";
    }
    return text + tail;
}

// A key counts only in its own section, or before the first header; the
// lines of a section this game does not know are skipped, since they belong
// to a newer game (whose keys there may well reuse a word such as "camera").
SettingsRead parseSettings(std::string_view text) {
    SettingsRead out;
    auto problem = [&](std::string key, std::string what) { out.problems.push_back({std::move(key), std::move(what)}); };
    std::vector<int> givenOn(fields().size());
    std::vector<const Field*> bound;  // bindings read, in the file's order
    std::string section;
    bool skipSection = false;
    int junkLines = 0, firstJunk = 0;
    std::size_t junkProblem = 0;

    if (text.starts_with("\xEF\xBB\xBF"))  // the mark some editors put before UTF-8
        text.remove_prefix(3);
    int number = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!isTextLine(line)) {
            if (junkLines++ == 0) {
                firstJunk = number;
                junkProblem = out.problems.size();
                problem("", "");
            }
            continue;
        }
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = lowered(trimmed(line.substr(1, line.size() - 2)));
            skipSection = !sectionKnown(section);
            if (skipSection)
                problem("", "unknown section [" + printable(section) + "]");
            continue;
        }
        if (skipSection)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            problem("", "line " + std::to_string(number) + " " + quoted(line) + " has no '='");
            continue;
        }
        const std::string key = lowered(trimmed(line.substr(0, eq)));
        const std::string_view value = trimmed(withoutNote(line.substr(eq + 1)));
        const Field* field = fieldNamed(key);
        if (key.empty()) {
            problem("", "line " + std::to_string(number) + " has no key before '='");
        } else if (!field) {
            problem(printable(key), "unknown key " + printable(key));
        } else if (!section.empty() && section != field->section) {
            problem(key, key + " belongs in [" + field->section + "]");
        } else if (int& given = givenOn[field - fields().data()]; given) {
            problem(key, key + " given again on line " + std::to_string(number));
        } else {
            given = number;
            if (!field->read(field->keepsCase ? std::string(value) : lowered(value), out.settings))
                problem(key, "bad value for " + key + " (" + quoted(value) + ")");
            else if (!std::holds_alternative<std::monostate>(field->binding))
                bound.push_back(field);
        }
    }
    settleBindings(bound, out.settings.bindings, problem);
    if (junkLines)
        out.problems[junkProblem].what = junkLines == 1 ? "line " + std::to_string(firstJunk) + " is not text"
                                                        : std::to_string(junkLines) + " lines are not text, the first line " +
                                                              std::to_string(firstJunk);
    return out;
}

} // namespace grallow
