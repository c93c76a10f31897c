#pragma once
// A ring on the grass round each team's selected player, in the team's
// colour: from the broadcast view a player is a few pixels wide, and only
// the floating name told which one the keys or the stick move.
#include <irrlicht.h>

#include "shell/MatchScene.h"

namespace grallow {

// The rings' size in world units, fixed: wide enough to read from the
// broadcast view's far touchline, round the feet in the follow view.
inline constexpr irr::f32 markerInnerRadius = 30, markerOuterRadius = 52;
// Above the painted lines (which lie less than 4 units above the grass),
// below anything a player stands on.
inline constexpr irr::f32 markerHeight = 5;

// Team 1's bright blue and team 2's bright red: unlit, so the picture shows
// exactly these, and no kit, crowd or advert is drawn in them.
inline constexpr irr::u32 markerColours[2] = {0xff1e6eff, 0xffff2828};

// Both teams' rings, once, when the match is built: drawn after the solid
// scene, team 2's over team 1's.
void createSelectionMarkers(MatchScene& sc);

// Team `team`'s (1 or 2) ring, under the selected player drawn at `feet`.
void placeSelectionMarker(MatchScene& sc, int team, const irr::core::vector3df& feet);

// Team `team`'s ring, or null when the match has none.
irr::scene::ISceneNode* selectionMarker(const MatchScene& sc, int team);

} // namespace grallow
