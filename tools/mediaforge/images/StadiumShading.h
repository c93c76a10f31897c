#pragma once
// Colours of the stadium's surfaces under floodlights at night.
#include "images/Noise.h"
#include "images/StadiumGeometry.h"
#include "images/StadiumScene.h"

namespace forge::images::stadium {

class SurfaceShader {
public:
    explicit SurfaceShader(const StadiumView& view);
    // Colour seen along unit direction d, which met `hit`.
    Vec3 shade(const Hit& hit, Vec3 d) const;

private:
    Vec3 sky(Vec3 d) const;
    Vec3 ground(Vec3 p) const;
    Vec3 boards(const Hit& h) const;
    Vec3 crowd(const Hit& h) const;
    Vec3 roofUnderside(const Hit& h) const;
    Vec3 roofTop(const Hit& h) const;
    Vec3 fascia(const Hit& h) const;

    const StadiumView& view_;
    Noise grain_, crowd_, stars_;
};

} // namespace forge::images::stadium
