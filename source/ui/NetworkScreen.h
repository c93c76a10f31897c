#pragma once
// What the Network screen's boxes say, judged before anything is asked of
// the network: a port to host on, or an address to join.
#include <optional>
#include <string>

#include "settings/Settings.h"

namespace grallow {

// Host a match on `port`, or join the game at `address` (HOST or HOST:PORT,
// as typed; `port` is then the one it names, else the default).
struct NetChoice {
    bool host = true;
    unsigned port = defaultHostPort;
    std::string address{};
};

// The choice the port box's text makes; nothing when it is no port.
std::optional<NetChoice> hostChoice(const std::wstring& port);
// The choice the address box's text makes; nothing when it is no address.
std::optional<NetChoice> joinChoice(const std::wstring& address);

// What the screen says when a box's text was refused.
inline constexpr wchar_t badPortText[] = L"Ports are 1 to 65535";
inline constexpr wchar_t badAddressText[] = L"An address is a host name or numbers with dots, maybe :PORT";

} // namespace grallow
