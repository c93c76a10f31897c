#pragma once
// A kicked ball's flight, as plain data the match advances tick by tick:
// straight along the ground at an even pace, or in an arc through a raised
// middle point.  Where the ball is depends only on the match time, so a
// flight is the same at any frame rate.
#include <irrlicht.h>

namespace grallow {

struct BallFlight {
    enum class Kind { straight, arc };
    Kind kind = Kind::straight;
    irr::u32 start = 0;  // match time of the kick
    irr::core::vector3df from, middle, to;
    irr::u32 duration = 0;  // straight: milliseconds to the end point
    irr::f32 speed = 0;     // arc: segments per second (two segments in all)

    static BallFlight straightLine(irr::u32 start, const irr::core::vector3df& from, const irr::core::vector3df& to,
                                   irr::u32 duration);
    static BallFlight arc(irr::u32 start, const irr::core::vector3df& from, const irr::core::vector3df& middle,
                          const irr::core::vector3df& to, irr::f32 speed);

    // Where the ball is at match time `now` (the start before the kick,
    // the end once it has landed).
    irr::core::vector3df positionAt(irr::u32 now) const;
    bool finishedAt(irr::u32 now) const;
};

// The arc's path `elapsedMs` after the kick.  Each end is continued
// straight on past the middle point's mirror image, so the ball leaves the
// start toward the end, moves evenly across the ground and passes through
// all three points (a spline that wraps round its points would take the end
// as the point before the start and first fly backwards).
irr::core::vector3df arcPosition(const irr::core::vector3df& from, const irr::core::vector3df& middle,
                                 const irr::core::vector3df& to, irr::f32 speed, irr::u32 elapsedMs);

// The ball: where it is, and its flight while it has one.  A flight stays
// until a player takes the ball or the referee puts it somewhere: until
// then it holds the ball at its end.
struct Ball {
    irr::core::vector3df position;
    bool flying = false;
    BallFlight flight;

    void fly(const BallFlight& f) {
        flight = f;
        flying = true;
    }
    void land() { flying = false; }
};

} // namespace grallow
