#pragma once
// Which restart waits to be taken, and by which team: what the restart hint
// names.  A keeper holding the ball he saved waits for his side's press too.
#include <optional>

#include "match/Match.h"

namespace grallow {

enum class RestartKind { kickOff, throwIn, goalKick, corner, keeperBall };

struct PendingRestart {
    int team;  // 1 or 2
    RestartKind kind;
    bool operator==(const PendingRestart&) const = default;
};

// The restart pending in the match, if any.
std::optional<PendingRestart> pendingRestart(const Match& m);

} // namespace grallow
