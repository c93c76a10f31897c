// udp_relay: a deliberately bad UDP link between two processes on loopback,
// for the network tests and benchmarks.  It delays, jitters, drops and
// reorders datagrams in both directions and can mix junk into the stream.
// Two small extra modes (--echo, --send) let it test itself with no other
// tools installed.
//
// Only 127.0.0.1 is ever sent to, and every mode stops by itself.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Turns the command line into one Options value and hands it to a relay, echo or send loop, each
// built on non-blocking sockets, a capped poll and a stop flag set by signals. In the relay, a
// datagram from either side goes through enqueue, which draws its fate and puts it in a heap
// ordered by due time; deliver_due later takes it out and sends it. The first sender to reach the
// listening port becomes the client and starts the junk clock. Datagrams forwarded to the target
// also feed the history that junk is copied from. Argument and socket errors reach main as
// exceptions and become exit codes.
constexpr int kExitOk = 0;
constexpr int kExitRuntime = 1;
constexpr int kExitUsage = 2;
constexpr int kExitBind = 3;

// One limit for both directions together, since they share a queue. A datagram that arrives when
// the queue is full is dropped and counted, and those already waiting keep their places.
constexpr std::size_t kMaxPending = 10000;
constexpr std::size_t kJunkHistory = 64;
// Larger than the biggest UDP payload over IPv4 (65507 bytes), so a read does not cut a datagram
// short.
constexpr std::size_t kMaxDatagram = 65536;
// Datagrams read from one socket per wake-up, so that a flood on one side
// cannot starve the other side or the delivery of due datagrams.
constexpr int kReadBurst = 256;
// Poll never sleeps longer than this, so a signal that lands just before
// poll() is still seen promptly.
constexpr int kMaxSleepMs = 100;

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// The handler does nothing but set this flag, because very little else may be done inside a signal
// handler. The three loops test it once per turn.
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

struct UsageError {
    std::string what;
};

// Being noreturn, it lets the parsers carry on below a failed check without an else branch or a
// dummy return value.
[[noreturn]] void usage_error(const std::string& what) { throw UsageError{what}; }

const char* const kUsage =
    "usage:\n"
    "  udp_relay --listen PORT --to 127.0.0.1:PORT [--delay MS] [--jitter MS] [--drop PCT]\n"
    "            [--reorder PCT] [--seed N] [--duration S] [--junk N] [--stats FILE]\n"
    "  udp_relay --echo PORT [--duration S]\n"
    "  udp_relay --send 127.0.0.1:PORT [--count N] [--interval-ms M] [--wait-ms W]\n";

// ---------------------------------------------------------------- arguments

std::uint64_t parse_uint(const std::string& opt, const std::string& text, std::uint64_t lo,
                         std::uint64_t hi) {
    // strtoull by itself would accept leading spaces and a sign, and would wrap "-1" to a huge
    // number, so the text must be digits alone. Twenty digits are enough for the largest 64-bit
    // value; a 20-digit number above that, such as 99999999999999999999, is caught by ERANGE
    // below.
    bool digits = !text.empty() && text.size() <= 20 &&
                  std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    errno = 0;
    unsigned long long v = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
    if (!digits || errno == ERANGE || v < lo || v > hi)
        usage_error(opt + ": expected a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(hi) + ", got '" + text + "'");
    return v;
}

double parse_percent(const std::string& opt, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    // With empty text strtod is not called and end stays null, so the emptiness test must come
    // first in the condition below, before *end is read.
    double v = text.empty() ? -1.0 : std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" check so that "nan", which strtod accepts,
    // is refused too: both of its comparisons are false. Trailing characters, as in "5%", fail on
    // *end.
    if (text.empty() || errno == ERANGE || *end != '\0' || !(v >= 0.0 && v <= 100.0))
        usage_error(opt + ": expected a percentage from 0 to 100, got '" + text + "'");
    return v;
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// HOST:PORT, where HOST must be 127.0.0.1: this tool is for loopback only.
sockaddr_in parse_target(const std::string& opt, const std::string& text) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos)
        usage_error(opt + ": expected 127.0.0.1:PORT, got '" + text + "'");
    std::string host = text.substr(0, colon);
    in_addr addr{};
    // inet_pton takes dotted numbers and does no name lookup, so "localhost" is refused here as
    // well.
    if (inet_pton(AF_INET, host.c_str(), &addr) != 1)
        usage_error(opt + ": '" + host + "' is not an IPv4 address; only 127.0.0.1 is allowed");
    if (ntohl(addr.s_addr) != INADDR_LOOPBACK)
        usage_error(opt + ": refusing target " + host + ": only 127.0.0.1 (loopback) is allowed");
    auto port = parse_uint(opt + " port", text.substr(colon + 1), 1, 65535);
    return loopback(static_cast<std::uint16_t>(port));
}

enum class Mode { Relay, Echo, Send };

// The initial values are the defaults: parse_args overwrites a field when its option was given and
// leaves it alone otherwise.
struct Options {
    Mode mode = Mode::Relay;
    std::uint16_t port = 0;  // --listen or --echo
    sockaddr_in target{};    // --to or --send
    unsigned delay_ms = 0, jitter_ms = 0;
    double drop_pct = 0, reorder_pct = 0;
    std::uint32_t seed = 1;
    unsigned duration_s = 600;
    unsigned junk = 0;
    std::string stats_path;
    unsigned count = 100, interval_ms = 10, wait_ms = 1000;
};

// Works in two passes. The first collects option and value pairs as text, so options may come in
// any order; the second finds the mode, refuses options of other modes, and only then converts and
// range-checks the values.
Options parse_args(int argc, char** argv) {
    static const std::map<std::string, Mode> kModes = {
        {"--listen", Mode::Relay}, {"--echo", Mode::Echo}, {"--send", Mode::Send}};
    // Which modes each option belongs to.
    static const std::map<std::string, std::set<Mode>> kOptions = {
        {"--listen", {Mode::Relay}},  {"--to", {Mode::Relay}},
        {"--delay", {Mode::Relay}},   {"--jitter", {Mode::Relay}},
        {"--drop", {Mode::Relay}},    {"--reorder", {Mode::Relay}},
        {"--seed", {Mode::Relay}},    {"--junk", {Mode::Relay}},
        {"--stats", {Mode::Relay}},   {"--duration", {Mode::Relay, Mode::Echo}},
        {"--echo", {Mode::Echo}},     {"--send", {Mode::Send}},
        {"--count", {Mode::Send}},    {"--interval-ms", {Mode::Send}},
        {"--wait-ms", {Mode::Send}},
    };

    std::map<std::string, std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (!kOptions.count(opt)) usage_error("unknown argument '" + opt + "'");
        if (i + 1 >= argc) usage_error(opt + " needs a value");
        if (given.count(opt)) usage_error(opt + " given twice");
        // The next argument is taken as the value whatever it looks like, so in "--to --delay 5"
        // the text "--delay" becomes the target and "5" is then reported as unknown.
        given[opt] = argv[++i];
    }

    int modes = 0;
    Options o;
    for (const auto& [opt, mode] : kModes)
        if (given.count(opt)) {
            ++modes;
            o.mode = mode;
        }
    if (modes != 1) usage_error("give exactly one of --listen, --echo or --send");
    for (const auto& [opt, value] : given)
        if (!kOptions.at(opt).count(o.mode))
            usage_error(opt + " does not apply to this mode");

    // Calls the parser when the option was given and does nothing otherwise, which is what keeps
    // the defaults.
    auto get = [&](const char* opt, auto&& parse) {
        auto it = given.find(opt);
        if (it != given.end()) parse(it->first, it->second);
    };
    // Builds a parser bound to one field of o. The limits passed in must fit the type of that
    // field, because the cast that follows the range check would silently cut a larger value.
    auto uint_into = [](auto& field, std::uint64_t lo, std::uint64_t hi) {
        return [&field, lo, hi](const std::string& opt, const std::string& v) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(parse_uint(opt, v, lo, hi));
        };
    };

    switch (o.mode) {
    case Mode::Relay:
        if (!given.count("--to")) usage_error("--listen needs --to 127.0.0.1:PORT");
        get("--listen", uint_into(o.port, 1, 65535));
        get("--to", [&](const std::string& opt, const std::string& v) { o.target = parse_target(opt, v); });
        get("--delay", uint_into(o.delay_ms, 0, 10000));
        get("--jitter", uint_into(o.jitter_ms, 0, 10000));
        get("--drop", [&](const std::string& opt, const std::string& v) { o.drop_pct = parse_percent(opt, v); });
        get("--reorder", [&](const std::string& opt, const std::string& v) { o.reorder_pct = parse_percent(opt, v); });
        get("--seed", uint_into(o.seed, 0, 4294967295u));
        get("--duration", uint_into(o.duration_s, 1, 86400));
        get("--junk", uint_into(o.junk, 0, 200000));
        get("--stats", [&](const std::string& opt, const std::string& v) {
            if (v.empty()) usage_error(opt + " needs a file name");
            o.stats_path = v;
        });
        break;
    case Mode::Echo:
        get("--echo", uint_into(o.port, 1, 65535));
        get("--duration", uint_into(o.duration_s, 1, 86400));
        break;
    case Mode::Send:
        get("--send", [&](const std::string& opt, const std::string& v) { o.target = parse_target(opt, v); });
        get("--count", uint_into(o.count, 1, 100000));
        get("--interval-ms", uint_into(o.interval_ms, 0, 1000));
        get("--wait-ms", uint_into(o.wait_ms, 0, 60000));
        // Bounds the length of a run, as the send mode has no --duration. For example 100000
        // datagrams at 6 ms come to exactly 600 s and pass, while 7 ms is refused.
        if (std::uint64_t(o.count) * o.interval_ms > 600000)
            usage_error("--count times --interval-ms is over 600 s");
        break;
    }
    return o;
}

// ------------------------------------------------------------------ sockets

struct BindError {
    std::uint16_t port;
    int err;
};
struct SocketError {
    std::string what;
    int err;
};

// Owns one descriptor for its whole life. Copying is disabled because two owners would both close
// it.
class Socket {
public:
    // Non-blocking UDP socket on 127.0.0.1:port (0: any free port).
    explicit Socket(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) throw SocketError{"socket", errno};
        sockaddr_in a = loopback(port);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            // errno is saved first, as close may change it. The close has to be done by hand here:
            // the destructor does not run for an object whose constructor throws.
            int err = errno;
            ::close(fd_);
            throw BindError{port, err};
        }
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }

    // Length read, or -1 when nothing is waiting.
    long receive(std::vector<std::uint8_t>& buf, sockaddr_in& from) const {
        // Grown to full size before the read and shrunk to the datagram afterwards; the vector
        // keeps its capacity, so reusing one buffer avoids repeated allocation. After a return of
        // -1 the buffer holds no datagram and must not be used.
        buf.resize(kMaxDatagram);
        socklen_t len = sizeof from;
        for (;;) {
            ssize_t n = ::recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
            // Zero is a valid result, since UDP allows empty datagrams. Callers therefore loop on
            // ">= 0", and "> 0" would end a burst at the first empty one.
            if (n >= 0) {
                buf.resize(static_cast<std::size_t>(n));
                return n;
            }
            if (errno == EINTR) continue;
            // ECONNREFUSED and the like report an earlier send's ICMP error:
            // not a datagram, and not a reason to stop.
            return -1;
        }
    }

    // Sends only to loopback; the arguments were checked, this is the last guard.
    bool send_to(const std::uint8_t* data, std::size_t len, const sockaddr_in& to) const {
        // Reports false like a failed send, so the relay would count such a datagram among its
        // failed sends.
        if (to.sin_family != AF_INET || ntohl(to.sin_addr.s_addr) != INADDR_LOOPBACK) return false;
        ssize_t n;
        do {
            n = ::sendto(fd_, data, len, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        } while (n < 0 && errno == EINTR);
        // A full send buffer also ends up here as false, because the socket does not block;
        // nothing is retried except after a signal.
        return n == static_cast<ssize_t>(len);
    }

private:
    int fd_ = -1;
};

// Compares the fields in network byte order, which is enough for equality.
bool same_address(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

// Milliseconds to sleep until `wake`, rounded up so that poll never wakes
// a hair early and spins.
int sleep_ms(Clock::time_point now, Clock::time_point wake) {
    if (wake <= now) return 0;
    // For example 1500 us becomes 2 ms, where plain division would give 1 ms and wake the loop
    // with nothing due. The cap is applied before the narrowing to int, so a deadline hours away
    // cannot overflow it.
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(wake - now).count();
    return static_cast<int>(std::min<long long>((us + 999) / 1000, kMaxSleepMs));
}

void wait_readable(std::vector<pollfd>& fds, int timeout_ms) {
    // If poll fails, the old revents could otherwise be taken for fresh ones. Cleared, they make
    // the relay skip its reads for that turn.
    for (auto& p : fds) p.revents = 0;
    // EINTR is a signal: the caller's loop looks at g_stop next.
    ::poll(fds.data(), fds.size(), timeout_ms);
}

// -------------------------------------------------------------------- relay

struct Stats {
    std::uint64_t relayed_to_server = 0, relayed_to_client = 0, dropped = 0, reordered = 0,
                  junk_sent = 0, bytes_to_server = 0, bytes_to_client = 0;
    // The parts of `dropped`, told apart on stderr.
    std::uint64_t dropped_random = 0, dropped_full = 0, dropped_stranger = 0, dropped_send = 0;
};

struct Pending {
    Clock::time_point due;
    std::uint64_t order;  // arrival order: equal due times keep it
    bool to_server;
    std::vector<std::uint8_t> bytes;
};

// Min-heap on (due, order).
bool later(const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

class Relay {
public:
    // Sockets are opened in the order the members are declared. If one of them throws, those
    // already open are closed by their destructors and the exception goes on to main. The third
    // socket exists only when junk was asked for.
    explicit Relay(const Options& o)
        : o_(o), rng_(o.seed), client_side_(o.port), server_side_(0) {
        if (o_.junk > 0) stranger_.emplace(0);
    }

    int run() {
        std::printf("relay listening on %u\n", unsigned(o_.port));
        // stdout is block-buffered when it goes to a pipe or file, so without the flush a waiting
        // script would not see this line. By now the port is bound, so whoever reads the line can
        // start sending.
        std::fflush(stdout);

        const auto end = Clock::now() + std::chrono::seconds(o_.duration_s);
        std::vector<pollfd> fds = {{client_side_.fd(), POLLIN, 0}, {server_side_.fd(), POLLIN, 0}};
        if (stranger_) fds.push_back({stranger_->fd(), POLLIN, 0});

        while (!g_stop) {
            auto now = Clock::now();
            if (now >= end) break;
            deliver_due(now);
            send_due_junk(now);

            // Sleeps until the earliest of the end of the run, the first due datagram and the next
            // junk. Past the last junk there is no further time to wait for, hence the index test.
            auto wake = end;
            if (!queue_.empty()) wake = std::min(wake, queue_.front().due);
            if (junk_started_ && junk_index_ < o_.junk) wake = std::min(wake, junk_time(junk_index_));
            wait_readable(fds, sleep_ms(now, wake));

            // Any event bit counts, not just POLLIN: a pending socket error also wakes poll, and
            // the read is what clears it.
            if (fds[0].revents) read_client();
            if (fds[1].revents) read_server();
            if (fds.size() > 2 && fds[2].revents) read_stranger();
        }
        return finish();
    }

private:
    // One draw in [0, 100) against a percentage.  Raw engine output keeps a
    // seed's run the same whichever standard library built the program.
    bool chance(double pct) {
        // The engine yields 0 to 4294967295, so the draw reaches 0 but stays just under 100. With
        // the strict comparison, 0 percent never hits and 100 percent always does.
        return double(rng_()) * (100.0 / 4294967296.0) < pct;
    }

    void enqueue(bool to_server, std::vector<std::uint8_t> bytes, Clock::time_point now) {
        // Always three draws per datagram, so that one setting does not shift
        // the random sequence seen by the others.
        bool drop = chance(o_.drop_pct);
        // With a jitter of 10 the remainder runs from 0 to 20 and the result from -10 to 10. Even
        // a jitter of 0 uses up a draw, which keeps the count at three.
        long jitter = long(rng_() % (2 * std::uint64_t(o_.jitter_ms) + 1)) - long(o_.jitter_ms);
        bool reorder = chance(o_.reorder_pct);
        if (drop) {
            ++stats_.dropped;
            ++stats_.dropped_random;
            return;
        }
        if (queue_.size() >= kMaxPending) {
            ++stats_.dropped;
            ++stats_.dropped_full;
            return;
        }
        // Jitter may exceed the delay: a delay of 5 with a draw of -10 gives 0 rather than a due
        // time in the past.
        long ms = std::max(0L, long(o_.delay_ms) + jitter);
        // With a delay of 50 and no jitter, a held datagram leaves after 120 ms while its
        // neighbours leave after 50. The extra 20 ms keeps the effect when the delay is 0.
        if (reorder) {
            // Held long enough for the datagrams behind it to overtake.
            ms += long(o_.delay_ms) + 20;
            ++stats_.reordered;
        }
        // The order number settles ties, because a heap by itself does not keep equal elements in
        // arrival order.
        queue_.push_back({now + Ms(ms), next_order_++, to_server, std::move(bytes)});
        std::push_heap(queue_.begin(), queue_.end(), later);
    }

    void deliver_due(Clock::time_point now) {
        while (!queue_.empty() && queue_.front().due <= now) {
            // pop_heap only moves the earliest entry to the back of the vector; it must then be
            // moved out before pop_back destroys it.
            std::pop_heap(queue_.begin(), queue_.end(), later);
            Pending p = std::move(queue_.back());
            queue_.pop_back();
            // Each side is answered from the socket it knows, so the target sees one steady peer
            // and the client gets replies from the port it wrote to. client_ is set by this time,
            // as read_server queues nothing before there is a client.
            bool ok = p.to_server ? server_side_.send_to(p.bytes.data(), p.bytes.size(), o_.target)
                                  : client_side_.send_to(p.bytes.data(), p.bytes.size(), client_);
            if (!ok) {
                ++stats_.dropped;
                ++stats_.dropped_send;
            } else if (p.to_server) {
                ++stats_.relayed_to_server;
                stats_.bytes_to_server += p.bytes.size();
                // Only what really went out to the target is remembered, so replayed junk repeats
                // something that was sent to it before.
                remember(p.bytes);
            } else {
                ++stats_.relayed_to_client;
                stats_.bytes_to_client += p.bytes.size();
            }
        }
    }

    void read_client() {
        sockaddr_in from{};
        for (int i = 0; i < kReadBurst && client_side_.receive(buf_, from) >= 0; ++i) {
            auto now = Clock::now();
            // The first sender stays the client for the whole run. A client that restarts on
            // another port is counted as a stranger, and its datagrams are dropped.
            if (!have_client_) {
                have_client_ = true;
                client_ = from;
                start_junk(now);
            } else if (!same_address(from, client_)) {
                ++stats_.dropped;
                ++stats_.dropped_stranger;
                continue;
            }
            enqueue(true, buf_, now);
        }
    }

    void read_server() {
        sockaddr_in from{};
        for (int i = 0; i < kReadBurst && server_side_.receive(buf_, from) >= 0; ++i) {
            if (!same_address(from, o_.target) || !have_client_) {
                ++stats_.dropped;
                ++stats_.dropped_stranger;
                continue;
            }
            enqueue(false, buf_, Clock::now());
        }
    }

    // What the target answers the stranger is of no interest; read it so
    // that it does not pile up.
    void read_stranger() {
        sockaddr_in from{};
        // The loop has no body because receive itself takes the datagram off the socket.
        for (int i = 0; i < kReadBurst && stranger_->receive(buf_, from) >= 0; ++i) {
        }
    }

    // ----- junk

    enum class JunkKind : std::uint8_t { Random, Flipped, Replay };
    // Decided for the whole run in start_junk; the contents are made only when the junk is due,
    // since they depend on the history at that moment.
    struct JunkPlan {
        JunkKind kind;
        bool from_stranger;
    };

    // Gives 0 to n-1. n must not be 0, so callers check for empty containers first.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

    void start_junk(Clock::time_point now) {
        if (o_.junk == 0) return;
        junk_started_ = true;
        junk_start_ = now + std::chrono::seconds(1);
        // Exact thirds of each kind and halves of each sender, in an order
        // drawn from the seed.
        junk_plan_.reserve(o_.junk);
        // Kind repeats every three and sender every two, so each run of six entries holds all six
        // combinations once; with 6 junk datagrams every pair occurs exactly once. The counts are
        // exact when the total divides evenly.
        for (unsigned i = 0; i < o_.junk; ++i)
            junk_plan_.push_back({static_cast<JunkKind>(i % 3), i % 2 == 1});
        // A hand-written shuffle, because the order std::shuffle produces may differ between
        // standard libraries even for the same engine and seed.
        for (std::size_t i = junk_plan_.size(); i > 1; --i)
            std::swap(junk_plan_[i - 1], junk_plan_[below(static_cast<std::uint32_t>(i))]);
    }

    // Spread evenly over ten seconds.
    Clock::time_point junk_time(unsigned i) const {
        // With 4 junk datagrams the offsets are 0, 2.5, 5 and 7.5 s. The product needs 64 bits:
        // index 430 times 10000000 already exceeds 32. The count must not be 0, which holds
        // because callers test junk_started_ first.
        return junk_start_ + std::chrono::microseconds(std::uint64_t(i) * 10000000 / o_.junk);
    }

    void remember(const std::vector<std::uint8_t>& bytes) {
        if (history_.size() < kJunkHistory)
            history_.push_back(bytes);
        else
            history_[history_next_] = bytes;
        // The index also advances while the history is filling, so after the 64th entry it is back
        // at 0, the oldest one, and overwriting starts there.
        history_next_ = (history_next_ + 1) % kJunkHistory;
    }

    std::vector<std::uint8_t> make_junk(JunkKind kind) {
        std::vector<std::uint8_t> out;
        // Copies need something forwarded first; until then junk is random.
        if (kind != JunkKind::Random && !history_.empty()) {
            out = history_[below(static_cast<std::uint32_t>(history_.size()))];
            if (kind == JunkKind::Flipped && !out.empty()) {
                unsigned flips = 1 + below(3);
                for (unsigned f = 0; f < flips; ++f)
                    out[below(static_cast<std::uint32_t>(out.size()))] ^= static_cast<std::uint8_t>(1 + below(255));
            }
            // An empty datagram can be replayed as it is but has nothing to flip, so a flipped
            // copy of one falls through to random bytes.
            if (kind == JunkKind::Replay || !out.empty()) return out;
        }
        // A length from 0 to 1400 bytes, so empty junk is possible too.
        out.resize(below(1401));
        for (auto& b : out) b = static_cast<std::uint8_t>(rng_());
        return out;
    }

    void send_due_junk(Clock::time_point now) {
        // A bounded catch-up if the relay was held up.
        for (int burst = 0; burst < kReadBurst && junk_started_ && junk_index_ < o_.junk &&
                            junk_time(junk_index_) <= now;
             ++burst) {
            // The index moves on even if the send fails, so a failed junk datagram is skipped
            // rather than retried, and junk_sent may end below the number asked for.
            const JunkPlan plan = junk_plan_[junk_index_++];
            auto bytes = make_junk(plan.kind);
            const Socket& from = plan.from_stranger ? *stranger_ : server_side_;
            if (from.send_to(bytes.data(), bytes.size(), o_.target)) ++stats_.junk_sent;
        }
    }

    // Runs after the loop ends by time or by signal. Datagrams still in the queue are not sent;
    // they appear in the pending figure and not among the dropped.
    int finish() {
        std::fprintf(stderr,
                     "udp_relay: dropped %llu at random, %llu over the queue limit, %llu from "
                     "strangers, %llu failed sends; %zu still pending at exit\n",
                     (unsigned long long)stats_.dropped_random, (unsigned long long)stats_.dropped_full,
                     (unsigned long long)stats_.dropped_stranger, (unsigned long long)stats_.dropped_send,
                     queue_.size());
        if (o_.stats_path.empty()) return kExitOk;
        std::FILE* f = std::fopen(o_.stats_path.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "udp_relay: cannot write %s: %s\n", o_.stats_path.c_str(), std::strerror(errno));
            return kExitRuntime;
        }
        std::fprintf(f,
                     "relayed_to_server %llu relayed_to_client %llu dropped %llu reordered %llu "
                     "junk_sent %llu bytes_to_server %llu bytes_to_client %llu\n",
                     (unsigned long long)stats_.relayed_to_server, (unsigned long long)stats_.relayed_to_client,
                     (unsigned long long)stats_.dropped, (unsigned long long)stats_.reordered,
                     (unsigned long long)stats_.junk_sent, (unsigned long long)stats_.bytes_to_server,
                     (unsigned long long)stats_.bytes_to_client);
        // Written text may sit in the buffer until the file is closed, so an error such as a full
        // disk can first show up here.
        bool ok = std::fclose(f) == 0;
        if (!ok) std::fprintf(stderr, "udp_relay: cannot write %s\n", o_.stats_path.c_str());
        return ok ? kExitOk : kExitRuntime;
    }

    // A reference, not a copy: the Options object must outlive the relay.
    const Options& o_;
    std::mt19937 rng_;
    Socket client_side_;  // faces the client, on --listen
    Socket server_side_;  // the client as the target sees it
    std::optional<Socket> stranger_;  // junk from an unknown sender
    sockaddr_in client_{};
    bool have_client_ = false;
    std::vector<Pending> queue_;
    std::uint64_t next_order_ = 0;
    std::vector<std::uint8_t> buf_;
    Stats stats_;

    bool junk_started_ = false;
    Clock::time_point junk_start_{};
    std::vector<JunkPlan> junk_plan_;
    unsigned junk_index_ = 0;
    std::vector<std::vector<std::uint8_t>> history_;
    std::size_t history_next_ = 0;
};

// --------------------------------------------------------------------- echo

int run_echo(const Options& o) {
    Socket sock(o.port);
    std::printf("echo listening on %u\n", unsigned(o.port));
    std::fflush(stdout);
    const auto end = Clock::now() + std::chrono::seconds(o.duration_s);
    std::vector<pollfd> fds = {{sock.fd(), POLLIN, 0}};
    std::vector<std::uint8_t> buf;
    sockaddr_in from{};
    while (!g_stop) {
        auto now = Clock::now();
        if (now >= end) break;
        wait_readable(fds, sleep_ms(now, end));
        // Tries a read after every wake, whatever poll reported; with a non-blocking socket an
        // empty one just ends the loop.
        for (int i = 0; i < kReadBurst && sock.receive(buf, from) >= 0; ++i)
            sock.send_to(buf.data(), buf.size(), from);
    }
    return kExitOk;
}

// --------------------------------------------------------------------- send

// Sends "seq K" for K = 0..count-1 and counts the replies: each sequence
// number once, and out of order when a higher one came back before it.
int run_send(const Options& o) {
    Socket sock(0);
    std::vector<pollfd> fds = {{sock.fd(), POLLIN, 0}};
    std::vector<bool> seen(o.count, false);
    unsigned sent = 0, received = 0, out_of_order = 0, duplicates = 0, foreign = 0;
    long highest = -1;
    std::vector<std::uint8_t> buf;
    sockaddr_in from{};

    const auto start = Clock::now();
    // Counted from the start and not from the previous send, so late wake-ups do not add up. At 10
    // ms, number 3 is due at 30 ms even if number 2 went out late.
    auto send_time = [&](unsigned k) { return start + Ms(std::uint64_t(k) * o.interval_ms); };
    const auto deadline = send_time(o.count - 1) + Ms(o.wait_ms);

    while (!g_stop) {
        auto now = Clock::now();
        // Sends everything that has come due, which catches up after a delay. With an interval of
        // 0 the whole count goes out in the first turn.
        while (sent < o.count && send_time(sent) <= now) {
            std::string msg = "seq " + std::to_string(sent);
            sock.send_to(reinterpret_cast<const std::uint8_t*>(msg.data()), msg.size(), o.target);
            ++sent;
        }
        // Stops early once every number has come back; otherwise it waits wait_ms beyond the
        // planned time of the last send.
        if (sent == o.count && (received == o.count || now >= deadline)) break;
        wait_readable(fds, sleep_ms(now, sent < o.count ? send_time(sent) : deadline));

        for (int i = 0; i < kReadBurst && sock.receive(buf, from) >= 0; ++i) {
            std::string text(buf.begin(), buf.end());
            // The size is tested before the characters, so the comparisons do not run past the
            // text. At most 11 digits remain after "seq ".
            bool well_formed = same_address(from, o.target) && text.size() > 4 && text.size() < 16 &&
                               text.compare(0, 4, "seq ") == 0 &&
                               std::all_of(text.begin() + 4, text.end(), [](char c) { return c >= '0' && c <= '9'; });
            unsigned long k = well_formed ? std::strtoul(text.c_str() + 4, nullptr, 10) : 0;
            // A number not yet sent cannot be an answer. The test also keeps the index within
            // seen, because sent does not exceed the count.
            if (!well_formed || k >= sent) {
                ++foreign;
                continue;
            }
            if (seen[k]) {
                ++duplicates;
                continue;
            }
            seen[k] = true;
            ++received;
            // For replies 0, 2, 1 the last is below the highest seen, 2, and counts as one out of
            // order; highest stays at 2. Starting at -1 lets number 0 pass as in order.
            if (long(k) < highest)
                ++out_of_order;
            else
                highest = long(k);
        }
    }
    std::printf("sent %u received %u out_of_order %u\n", sent, received, out_of_order);
    std::fflush(stdout);
    if (duplicates || foreign)
        std::fprintf(stderr, "udp_relay: ignored %u duplicate and %u unrecognised replies\n", duplicates, foreign);
    // Lost replies do not change the exit code; the caller has to judge the printed counts.
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // Help is recognised only as the sole argument; next to others it is reported as unknown.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    Options o;
    try {
        o = parse_args(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "udp_relay: %s (try --help)\n", e.what.c_str());
        return kExitUsage;
    }

    // Installed before any socket is opened, so a signal during start-up sets the flag and the
    // loop ends at its first test.
    struct sigaction sa{};
    sa.sa_handler = on_signal;  // no SA_RESTART: poll() returns at once
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    try {
        switch (o.mode) {
        case Mode::Relay: {
            // Lives inside the try block, so a failed bind in its constructor reaches the handlers
            // below, and its sockets are closed on the way out.
            Relay relay(o);
            return relay.run();
        }
        case Mode::Echo:
            return run_echo(o);
        case Mode::Send:
            return run_send(o);
        }
    } catch (const BindError& e) {
        std::fprintf(stderr, "udp_relay: cannot bind 127.0.0.1:%u: %s\n", unsigned(e.port), std::strerror(e.err));
        return kExitBind;
    } catch (const SocketError& e) {
        std::fprintf(stderr, "udp_relay: %s: %s\n", e.what.c_str(), std::strerror(e.err));
        return kExitRuntime;
    }
    return kExitRuntime;
}
