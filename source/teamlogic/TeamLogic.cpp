#include "teamlogic/TeamLogic.h"

namespace grallow {

// Placeholder until the zone positioning lands.
void vuvuzella(Match&) {}
void vuvuzellastreet(Match&) {}

} // namespace grallow
