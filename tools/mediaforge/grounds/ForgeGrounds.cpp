// The ground models: four stadiums and the street ground, each built in the
// pitch frame to the catalogue's lines and written with its pictures into
// its own folder.
#include "Forge.h"
#include "grounds/Grounds.h"

namespace forge {

bool forgeGrounds(const std::string& dir) {
    using Builder = void (*)(grounds::GroundKit&, const grallow::Ground&);
    struct Entry {
        unsigned id;
        Builder build;
    };
    const Entry builders[] = {
        {1, grounds::buildGrandBowl},     {2, grounds::buildClassicGround},
        {3, grounds::buildModernArena},   {4, grounds::buildAthleticsStadium},
        {7, grounds::buildStreetGround},
    };
    bool ok = true;
    for (const Entry& e : builders) {
        const grallow::Ground* ground = grallow::findGround(e.id);
        if (!ground)
            continue;
        grounds::GroundKit kit(ground->lightning);
        e.build(kit, *ground);
        ok = kit.write(dir, *ground) && ok;
    }
    return ok;
}

} // namespace forge
