/*
 * Makes text printable on one line: printable ASCII stays, while other bytes and the backslash
 * become hex escapes, so a newline turns into \x0A.
 */
#include "shell/ShownText.h"

#include <cstdio>

namespace grallow {

std::string shownText(std::string_view text, std::size_t most) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < most; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= ' ' && c <= '~' && c != '\\') {
            out += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    // The limit counts input bytes, so escapes can make the result longer than most.
    return text.size() > most ? out + "..." : out;
}

} // namespace grallow
