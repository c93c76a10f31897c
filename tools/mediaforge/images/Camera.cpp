/*
 * Turns an eye, a target and a field of view into three axes and a focal length in pixels, which
 * ray() and project() use in opposite directions between canvas and world.
 */
#include "images/Camera.h"

#include <cmath>

namespace forge::images {

Camera::Camera(Vec3 eye, Vec3 target, float fovX, int width, int height)
    : eye_(eye), forward_((target - eye).normalized()),
      focal_(width / 2.0f / std::tan(fovX * 3.14159265f / 360.0f)), cx_(width / 2.0f),
      cy_(height / 2.0f) {
    // The view must not be vertical: the cross product would be zero, normalized() leaves zero as
    // it is, and right_ and up_ would both vanish.
    right_ = forward_.cross(Vec3(0, 1, 0)).normalized() * -1.0f;
    up_ = right_.cross(forward_) * -1.0f;
    // Keep a right-handed screen: +x to the right, +y up in the world.
    if (up_.y < 0)
        up_ = up_ * -1.0f;
    right_ = forward_.cross(up_) * -1.0f;
}

Vec3 Camera::ray(float px, float py) const {
    return (forward_ * focal_ + right_ * (px - cx_) - up_ * (py - cy_)).normalized();
}

bool Camera::project(Vec3 p, Vec2& out) const {
    const Vec3 d = p - eye_;
    const float z = d.dot(forward_);
    if (z <= 0.01f)
        return false;
    out.x = cx_ + focal_ * d.dot(right_) / z;
    out.y = cy_ - focal_ * d.dot(up_) / z;
    return true;
}

} // namespace forge::images
