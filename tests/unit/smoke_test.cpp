/*
 * Checks that Irrlicht can create and release a null device.
 */
#include <gtest/gtest.h>
#include <irrlicht.h>
TEST(Smoke, NullDevice) {
    irr::IrrlichtDevice* d = irr::createDevice(irr::video::EDT_NULL);
    ASSERT_NE(d, nullptr);
    d->drop();
}
