/*
 * Turns the key names a script writes into the engine's key codes, through a table built on the
 * first lookup and kept for the later ones; a name outside the table gives an empty result, and
 * the caller decides what to say about it.
 */
#include "KeyNames.h"

#include <map>

namespace sim {

using namespace irr;

namespace {
std::map<std::string, EKEY_CODE> buildTable() {
    std::map<std::string, EKEY_CODE> table = {
        {"KEY_UP", KEY_UP},         {"KEY_DOWN", KEY_DOWN},     {"KEY_LEFT", KEY_LEFT},
        {"KEY_RIGHT", KEY_RIGHT},   {"KEY_ESCAPE", KEY_ESCAPE}, {"KEY_SPACE", KEY_SPACE},
        {"KEY_RETURN", KEY_RETURN}, {"KEY_TAB", KEY_TAB},       {"KEY_SHIFT", KEY_SHIFT},
        {"KEY_CONTROL", KEY_CONTROL},
    };
    for (int i = 0; i < 10; ++i)
        table["KEY_KEY_" + std::to_string(i)] = EKEY_CODE(KEY_KEY_0 + i);
    for (char c = 'A'; c <= 'Z'; ++c)
        table[std::string("KEY_KEY_") + c] = EKEY_CODE(KEY_KEY_A + (c - 'A'));
    // The names count from 1, so the offset is i - 1: KEY_F12 becomes KEY_F1 + 11.
    for (int i = 1; i <= 12; ++i)
        table["KEY_F" + std::to_string(i)] = EKEY_CODE(KEY_F1 + i - 1);
    return table;
}
} // namespace

std::optional<EKEY_CODE> keyByName(const std::string& name) {
    static const std::map<std::string, EKEY_CODE> table = buildTable();
    const auto it = table.find(name);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

} // namespace sim
