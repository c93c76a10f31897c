#pragma once
// The network under a match, on ENet: a host that waits for players on a
// UDP port, or a game that joins one.  Messages go reliably and in order on
// one channel (the hello, hashes, goodbyes) and unreliably on the other
// (commands, every datagram repeating what was not yet acknowledged).  Every
// datagram carries a checksum, so a damaged one is dropped before it is
// read; datagrams from anyone but the players are rate-limited.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/NetMessages.h"

struct _ENetHost;
struct _ENetPeer;

namespace grallow::net {

inline constexpr std::uint16_t defaultPort = 29460;

class Connection {
public:
    // One of the other games: the only one a joiner has, or one of those
    // that came to a host.
    using Peer = _ENetPeer*;

    struct Event {
        enum class Kind { arrived, message, junk, gone };
        Kind kind;
        Peer peer;
        Message message{Bye{}};  // for `message`
        std::string error;       // for `junk`: why it was refused
    };

    // A host on `port` of every address of this machine; null with `error`
    // said when the port cannot be had.
    static std::unique_ptr<Connection> listen(std::uint16_t port, std::string& error);
    // Starts joining the host at `address` (a name or a dotted address).
    static std::unique_ptr<Connection> join(const std::string& address, std::uint16_t port, std::string& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // What happened since the last call, without waiting: at most a few
    // hundred events, so that a flood cannot hold a frame up.
    std::vector<Event> poll();
    void send(Peer peer, const Message& m, bool reliable);
    // Sends what is queued now rather than at the next poll.
    void flush();
    // Asks the peer to go once what was sent to it has arrived.
    void dismiss(Peer peer);
    // The round trip to the peer as ENet measures it, in milliseconds.
    std::uint32_t roundTripMs(Peer peer) const;
    // Bytes this machine has sent since the last call.
    std::uint32_t takeSentBytes();
    // The game the messages are for: datagrams from elsewhere are strangers'.
    void playWith(Peer peer) { player_ = peer; }

private:
    explicit Connection(_ENetHost* host);
    _ENetHost* host_;
    Peer player_ = nullptr;
};

// "HOST" or "HOST:PORT" (a port of 1 to 65535); false when it is neither.
bool splitAddress(const std::string& text, std::string& host, std::uint16_t& port);

} // namespace grallow::net
