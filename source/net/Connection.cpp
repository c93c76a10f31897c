#include "net/Connection.h"

#include <enet/enet.h>

#include <chrono>
#include <map>
#include <unordered_set>
#include <cctype>

namespace grallow::net {

namespace {

// ENet is set up once for the process and left up: a second match needs it again.
bool enetReady() {
    static const bool ready = enet_initialize() == 0;
    return ready;
}

// The most datagrams a second taken from addresses other than the players':
// enough for another game knocking, little work for a flood.
constexpr int strangersPerSecond = 200;

// What a host remembers of what came to it: how many datagrams strangers
// sent this second, and every datagram the players sent.  A datagram is
// never sent twice, so one that comes again is a replay, dropped before
// ENet reads it (ENet would take an old acknowledgement as new).
struct Guard {
    std::chrono::steady_clock::time_point second{};
    int strangers = 0;
    std::unordered_set<std::uint64_t> seen;
};
// Datagrams remembered: hours of a match's; past that the oldest are forgotten at once.
constexpr std::size_t mostRemembered = 1 << 20;

std::map<ENetHost*, Guard>& guards() {
    static std::map<ENetHost*, Guard> all;
    return all;
}

std::uint64_t fingerprint(const enet_uint8* data, std::size_t n) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= data[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

bool fromAPeer(ENetHost* host) {
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        const ENetPeer& p = host->peers[i];
        if (p.state != ENET_PEER_STATE_DISCONNECTED && p.address.host == host->receivedAddress.host &&
            p.address.port == host->receivedAddress.port)
            return true;
    }
    return false;
}

// Drops strangers' datagrams past the rate, and the players' replayed
// ones, before ENet reads them.
int ENET_CALLBACK guard(ENetHost* host, ENetEvent*) {
    Guard& g = guards()[host];
    if (fromAPeer(host)) {
        if (g.seen.size() >= mostRemembered)
            g.seen.clear();
        return g.seen.insert(fingerprint(host->receivedData, host->receivedDataLength)).second ? 0 : 1;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - g.second >= std::chrono::seconds(1)) {
        g.second = now;
        g.strangers = 0;
    }
    return ++g.strangers > strangersPerSecond ? 1 : 0;
}

ENetHost* makeHost(const ENetAddress* address, std::size_t peers) {
    ENetHost* host = enet_host_create(address, peers, 2, 0, 0);
    if (!host)
        return nullptr;
    host->checksum = enet_crc32;
    host->intercept = guard;
    // Nothing Grallow says is longer than a few hundred bytes.
    host->maximumPacketSize = 4096;
    host->maximumWaitingData = 64 * 1024;
    return host;
}

// ENet gives up on a peer whose reliable datagram stays unacknowledged for
// its timeout: on a lossy link four lost tries in a row (about one in a few
// hundred reliable datagrams at 10 % loss) ended good matches.  So its
// timeout is long, and the match itself says a side is gone after five
// seconds in which nothing at all came from it (commands come sixty times
// a second).  ENet's throttle, which drops unreliable datagrams on a lossy
// link, stays open: every command datagram repeats what was lost, and
// dropping more only stalls the match.  Both are set on this side once
// connected (the greeting sets each side's throttle from the other's).
constexpr enet_uint32 enetTimeoutMs = 30000;

void setUpPeer(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, enetTimeoutMs, enetTimeoutMs);
    peer->packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
    peer->packetThrottleDeceleration = 0;
}

} // namespace

Connection::Connection(ENetHost* host) : host_(host) {}

Connection::~Connection() {
    // A goodbye said just before must reach the other side before the
    // connection closes: each peer goes once what was sent to it has
    // arrived, within a moment.
    int open = 0;
    for (std::size_t i = 0; i < host_->peerCount; ++i)
        if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_disconnect_later(&host_->peers[i], 0);
            ++open;
        }
    ENetEvent e;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (open > 0 && std::chrono::steady_clock::now() < until && enet_host_service(host_, &e, 10) >= 0) {
        if (e.type == ENET_EVENT_TYPE_DISCONNECT)
            --open;
        else if (e.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(e.packet);
    }
    for (std::size_t i = 0; i < host_->peerCount; ++i)
        if (host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_reset(&host_->peers[i]);
    guards().erase(host_);
    enet_host_destroy(host_);
}

std::unique_ptr<Connection> Connection::listen(std::uint16_t port, std::string& error) {
    if (!enetReady()) {
        error = "the network cannot be used (ENet did not start)";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // The player, and room to tell a second one the match is full.
    ENetHost* host = makeHost(&address, 4);
    if (!host) {
        error = "cannot wait for a player on port " + std::to_string(port) + " (is another game using it?)";
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(host));
}

std::unique_ptr<Connection> Connection::join(const std::string& name, std::uint16_t port, std::string& error) {
    if (!enetReady()) {
        error = "the network cannot be used (ENet did not start)";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0) {
        error = "cannot find the host " + name;
        return nullptr;
    }
    address.port = port;
    ENetHost* host = makeHost(nullptr, 1);
    if (!host) {
        error = "the network cannot be used (no socket)";
        return nullptr;
    }
    ENetPeer* peer = enet_host_connect(host, &address, 2, 0);
    if (!peer) {
        enet_host_destroy(host);
        error = "cannot reach " + name;
        return nullptr;
    }
    enet_peer_timeout(peer, 0, enetTimeoutMs, enetTimeoutMs);
    return std::unique_ptr<Connection>(new Connection(host));
}

std::vector<Connection::Event> Connection::poll() {
    std::vector<Event> events;
    ENetEvent e;
    for (int i = 0; i < 512 && enet_host_service(host_, &e, 0) > 0; ++i) {
        switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT:
            setUpPeer(e.peer);
            events.push_back({Event::Kind::arrived, e.peer, Bye{}, {}});
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (e.peer == player_)
                player_ = nullptr;
            events.push_back({Event::Kind::gone, e.peer, Bye{}, {}});
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            Decoded d = decode(std::string_view(reinterpret_cast<const char*>(e.packet->data), e.packet->dataLength));
            enet_packet_destroy(e.packet);
            if (d.message)
                events.push_back({Event::Kind::message, e.peer, std::move(*d.message), {}});
            else
                events.push_back({Event::Kind::junk, e.peer, Bye{}, std::move(d.error)});
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    return events;
}

void Connection::send(Peer peer, const Message& m, bool reliable) {
    if (!peer)
        return;
    const std::string bytes = encode(m);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(peer, reliable ? 0 : 1, packet) != 0)
        enet_packet_destroy(packet);
}

void Connection::flush() { enet_host_flush(host_); }

void Connection::dismiss(Peer peer) { enet_peer_disconnect_later(peer, 0); }

std::uint32_t Connection::roundTripMs(Peer peer) const { return peer ? peer->roundTripTime : 0; }

std::uint32_t Connection::takeSentBytes() {
    const std::uint32_t sent = host_->totalSentData;
    host_->totalSentData = 0;
    return sent;
}

bool splitAddress(const std::string& text, std::string& host, std::uint16_t& port) {
    const std::size_t colon = text.rfind(':');
    host = text.substr(0, colon);
    port = defaultPort;
    if (host.empty() || host.size() > 253)
        return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'))
            return false;
    if (colon == std::string::npos)
        return true;
    const std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5)
        return false;
    unsigned long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + unsigned(c - '0');
    }
    if (value < 1 || value > 65535)
        return false;
    port = std::uint16_t(value);
    return true;
}

} // namespace grallow::net
