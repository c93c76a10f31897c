/*
 * Serves recorded commands and checks hashes by tick number, keeping no position of its own.
 */
#include "replay/ReplayFeed.h"

#include <algorithm>

namespace grallow {

TeamCommand ReplayFeed::Team::command() {
    const std::uint32_t tick = feed_.match_.ticks;
    // Past the recording's end both teams get an empty command.
    if (tick >= feed_.ticks())
        return {};
    return unpackTick(feed_.replay_.ticks[tick])[std::size_t(index_)];
}

std::optional<std::uint32_t> ReplayFeed::parted(const std::vector<TickHash>& hashes) const {
    const std::vector<TickHash>& kept = replay_.hashes;
    for (const TickHash& h : hashes) {
        // With hashes kept at ticks 100 and 200, tick 150 lands on 200 and is passed over: a tick
        // the recording has no hash for proves nothing.
        const auto at = std::lower_bound(kept.begin(), kept.end(), h.tick,
                                         [](const TickHash& k, std::uint32_t tick) { return k.tick < tick; });
        if (at != kept.end() && at->tick == h.tick && at->hash != h.hash)
            return h.tick;
    }
    return std::nullopt;
}

} // namespace grallow
