#pragma once
// Which keys play a team.  One person alone plays team 1 on the arrow keys
// and S, A and D.  Two people on one keyboard take a half each: team 2 the
// left (W, A, S, D to run, F, G, H to act), team 1 the right (the arrows to
// run, J, K, L to act).  Those halves are apart, and the arrows lie on lines
// of the key matrix of their own, so that usual keyboards see both players'
// keys held at once; W, A, S, D with the keys beside them is the set games
// rely on most, which keyboard makers keep free of ghosting.
#include <irrlicht.h>

namespace grallow {

struct KeySet {
    irr::EKEY_CODE up, down, left, right;
    irr::EKEY_CODE s;  // ground pass, change of player, kick-off
    irr::EKEY_CODE a;  // lofted pass, tackle, throw-in, goal kick, corner
    irr::EKEY_CODE d;  // long kick
};

inline constexpr KeySet soloKeys{irr::KEY_UP, irr::KEY_DOWN, irr::KEY_LEFT, irr::KEY_RIGHT,
                                 irr::KEY_KEY_S, irr::KEY_KEY_A, irr::KEY_KEY_D};
inline constexpr KeySet sharedTeam1Keys{irr::KEY_UP, irr::KEY_DOWN, irr::KEY_LEFT, irr::KEY_RIGHT,
                                        irr::KEY_KEY_J, irr::KEY_KEY_K, irr::KEY_KEY_L};
inline constexpr KeySet sharedTeam2Keys{irr::KEY_KEY_W, irr::KEY_KEY_S, irr::KEY_KEY_A, irr::KEY_KEY_D,
                                        irr::KEY_KEY_F, irr::KEY_KEY_G, irr::KEY_KEY_H};

} // namespace grallow
