#pragma once
// Both squads at their starting places, and the players' display names.
#include <irrlicht.h>

#include "pitch/GameMode.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

// Players per team in `mode`: 11 classic, 3 street.
int playersPerTeam(gamemode mode);

// Fills t1players and t2players (sized for `mode` by the caller), team 1
// first, each in index order.  With `samePace` team 2's players run as fast
// as team 1's in the same place; else each squad at its own pace.
void loadPlayers(Player* t1players, Player* t2players, const Stadium& stat, gamemode mode, bool samePace = false);

// The fixed display names of the eleven players of each team.
extern const wchar_t* const team1Names[11];
extern const wchar_t* const team2Names[11];

} // namespace grallow
