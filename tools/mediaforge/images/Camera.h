#pragma once
// A pinhole camera for the painted stadium views.
#include "images/Canvas.h"
#include "images/Paint.h"

namespace forge::images {

class Camera {
public:
    // fovX: horizontal field of view in degrees, over a canvas of width x height.
    Camera(Vec3 eye, Vec3 target, float fovX, int width, int height);

    Vec3 eye() const { return eye_; }
    // Unit direction through canvas position (px, py).
    Vec3 ray(float px, float py) const;
    // Canvas position of a world point; false when it lies behind the camera.
    bool project(Vec3 p, Vec2& out) const;
    // Pixels per world unit at distance `depth` along the view direction.
    float scaleAt(float depth) const { return focal_ / depth; }
    float depthOf(Vec3 p) const { return (p - eye_).dot(forward_); }

private:
    Vec3 eye_, forward_, right_, up_;
    float focal_, cx_, cy_;
};

} // namespace forge::images
