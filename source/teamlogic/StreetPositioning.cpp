// Three a side on the street ground: the classic team logic with the
// street formation.
#include "teamlogic/TeamLogic.h"
#include "teamlogic/ZonePositioning.h"
#include "teamlogic/ZoneTargets.h"

namespace grallow {

void vuvuzellastreet(Match& m) { positionByZone(m, STREET, streetPlayers, streetTargets); }

} // namespace grallow
