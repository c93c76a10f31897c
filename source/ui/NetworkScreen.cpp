#include "ui/NetworkScreen.h"

namespace grallow {

namespace {

// The box's text in bytes; a character outside ASCII becomes one that no
// port or address holds, so that it is refused rather than mangled.
std::string ascii(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c > 0 && c < 0x80 ? char(c) : '\x7f';
    return out;
}

} // namespace

std::optional<NetChoice> hostChoice(const std::wstring& port) {
    const std::optional<unsigned> number = portNamed(ascii(port));
    if (!number)
        return std::nullopt;
    return NetChoice{.host = true, .port = *number};
}

std::optional<NetChoice> joinChoice(const std::wstring& address) {
    std::string text = ascii(address);
    if (!isJoinAddress(text))
        return std::nullopt;
    const std::size_t colon = text.find(':');
    const unsigned port = colon == std::string::npos ? defaultHostPort : *portNamed(text.substr(colon + 1));
    return NetChoice{.host = false, .port = port, .address = std::move(text)};
}

} // namespace grallow
