#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <optional>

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

// One line of the file: where it sits, what it may hold, how it is written
// and read.  Writing and reading go through the same table, so whatever is
// written reads back.
struct Field {
    const char* section;
    const char* key;
    const char* values;  // the comment written above the key
    std::string (*show)(const Settings&);
    bool (*read)(const std::string& word, Settings&);  // word: trimmed, lower case
};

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

const std::array<Field, 8> fields{{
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
}};

const Field* fieldNamed(const std::string& key) {
    for (const Field& f : fields)
        if (key == f.key)
            return &f;
    return nullptr;
}

bool sectionKnown(const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return name == f.section; });
}

// Values never hold '#' or ';', so whatever follows one is a note.
std::string_view withoutNote(std::string_view value) { return value.substr(0, value.find_first_of("#;")); }

std::string quoted(std::string_view s) { return "\"" + printable(s) + "\""; }

} // namespace

std::string settingsText(const Settings& s) {
    std::string text =
        "# Grallow's settings.  The game writes this file when a setting is changed\n"
        "# in its menus; it may be edited by hand while the game is not running.\n"
        "# A line the game cannot read is left at its default.\n";
    std::string_view section;
    for (const Field& f : fields) {
        if (section != f.section) {
            section = f.section;
            text += "\n[" + std::string(section) + "]\n";
        }
        text += std::string("# ") + f.values + "\n" + f.key + " = " + f.show(s) + "\n";
    }
    return text;
}

// A key counts only in its own section, or before the first header; the
// lines of a section this game does not know are skipped, since they belong
// to a newer game (its key bindings may well reuse a word such as "camera").
SettingsRead parseSettings(std::string_view text) {
    SettingsRead out;
    auto problem = [&](std::string key, std::string what) { out.problems.push_back({std::move(key), std::move(what)}); };
    std::array<int, fields.size()> givenOn{};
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
        } else if (int& given = givenOn[field - fields.data()]; given) {
            problem(key, key + " given again on line " + std::to_string(number));
        } else {
            given = number;
            if (!field->read(lowered(value), out.settings))
                problem(key, "bad value for " + key + " (" + quoted(value) + ")");
        }
    }
    if (junkLines)
        out.problems[junkProblem].what = junkLines == 1 ? "line " + std::to_string(firstJunk) + " is not text"
                                                        : std::to_string(junkLines) + " lines are not text, the first line " +
                                                              std::to_string(firstJunk);
    return out;
}

} // namespace grallow
