// The loading screen's bar: where it lies and how far it is filled, worked
// out and then drawn for real by the OpenGL renderer in a private X server.
#include <gtest/gtest.h>
#include <irrlicht.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "XvfbServer.h"
#include "ui/ProgressBar.h"

using namespace irr;
using grallow::progressLayout;
using grallow::updateProgress;

namespace {

using Rect = core::rect<s32>;

int drawsBehind = 0;
void countDraw() { ++drawsBehind; }

} // namespace

TEST(ProgressBar, LayoutCentresTheBarAndCutsTheFillAtWholePixels) {
    struct Case {
        u32 w, h;
        f32 prog;
        Rect bar;
        s32 fillRight;
        const wchar_t* text;
    } cases[] = {
        {1280, 768, 0.0f, Rect(512, 702, 768, 718), 512, L"0%"},
        {1280, 768, 37.9f, Rect(512, 702, 768, 718), 609, L"37%"},  // 256 x 0.379 = 97.02
        {1280, 768, 99.9f, Rect(512, 702, 768, 718), 767, L"99%"},
        {1280, 768, 100.0f, Rect(512, 702, 768, 718), 768, L"100%"},
        {800, 600, 50.0f, Rect(272, 534, 528, 550), 400, L"50%"},
        {801, 601, 0.5f, Rect(272, 535, 528, 551), 273, L"0%"},  // odd width: the half is truncated
    };
    for (const Case& c : cases) {
        const grallow::ProgressLayout l = progressLayout(core::dimension2d<u32>(c.w, c.h), c.prog);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.prog);
        EXPECT_EQ(l.bar, c.bar);
        EXPECT_EQ(l.fill, Rect(c.bar.UpperLeftCorner.X, c.bar.UpperLeftCorner.Y, c.fillRight, c.bar.LowerRightCorner.Y));
        EXPECT_STREQ(l.text.c_str(), c.text);
    }
}

TEST(ProgressBar, DrawsBehindThePictureOncePerFrameAndNothingOnceClosed) {
    IrrlichtDevice* device = createDevice(video::EDT_NULL, core::dimension2d<u32>(1280, 768));
    ASSERT_NE(device, nullptr);
    drawsBehind = 0;
    updateProgress(device, 10, countDraw);
    updateProgress(device, 20, countDraw);
    updateProgress(device, 30, nullptr);
    EXPECT_EQ(drawsBehind, 2);
    device->closeDevice();
    updateProgress(device, 40, countDraw);
    EXPECT_EQ(drawsBehind, 2);
    device->drop();
}

// The window's pixels are read back from the X server (the renderer's own
// screenshot comes back black there) and looked at in the bar's rectangle.
class ProgressBarDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xserver_.running())
            GTEST_SKIP() << "no X server (Xvfb) to open a window in";
        if (std::system("command -v import >/dev/null") != 0)
            GTEST_SKIP() << "no import (ImageMagick) to read the window back";
        device_ = createDevice(video::EDT_OPENGL, core::dimension2d<u32>(1280, 768), 32);
        ASSERT_NE(device_, nullptr);
        device_->getLogger()->setLogLevel(ELL_ERROR);
    }
    void TearDown() override {
        if (device_)
            device_->drop();
        std::filesystem::remove(shotFile_);
    }

    struct Frame {
        int fillRight = -1;  // the last column of the bar with the orange fill, -1 for none
        int textPixels = 0;  // white pixels in the middle of the bar
    };

    // Looks at the bar drawn on the 1280 x 768 window (columns 512 to 767,
    // rows 702 to 717).
    Frame read() {
        device_->run();  // hands the last frame to the X server
        const unsigned long window = device_->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Window;
        const std::string command = "import -window " + std::to_string(window) + " " + shotFile_.string();
        Frame f;
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "cannot read the window back: " << command;
            return f;
        }
        video::IImage* shot = device_->getVideoDriver()->createImageFromFile(shotFile_.c_str());
        if (!shot) {
            ADD_FAILURE() << "cannot load " << shotFile_;
            return f;
        }
        for (s32 y = 702; y < 718; ++y)
            for (s32 x = 512; x < 768; ++x) {
                const video::SColor c = shot->getPixel(x, y);
                const bool orange = c.getRed() > 130 && c.getRed() > 1.6 * c.getGreen() && c.getBlue() < 60;
                if (orange)
                    f.fillRight = std::max(f.fillRight, int(x));
                if (c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200 && x >= 600 && x < 680)
                    ++f.textPixels;
            }
        shot->drop();
        return f;
    }

    test::XvfbServer xserver_;
    IrrlichtDevice* device_ = nullptr;
    std::filesystem::path shotFile_ =
        std::filesystem::temp_directory_path() / ("grallow-progress-" + std::to_string(::getpid()) + ".png");
};

TEST_F(ProgressBarDrawn, FillStopsAtTheTruncatedPercentage) {
    // The frame's border covers three columns at each end of the bar.
    struct Case {
        f32 prog;
        int fillRight;
    } cases[] = {{0.0f, -1}, {37.9f, 512 + 97 - 1}, {100.0f, 767 - 3}};
    for (const Case& c : cases) {
        updateProgress(device_, c.prog, nullptr);
        const Frame f = read();
        EXPECT_EQ(f.fillRight, c.fillRight) << c.prog << "%";
        EXPECT_GT(f.textPixels, 10) << "no percentage written at " << c.prog << "%";
    }
}

TEST_F(ProgressBarDrawn, ClosedDeviceLeavesTheLastFrameAlone) {
    updateProgress(device_, 37.9f, nullptr);
    device_->closeDevice();
    drawsBehind = 0;
    updateProgress(device_, 100.0f, countDraw);
    EXPECT_EQ(drawsBehind, 0);
    EXPECT_EQ(read().fillRight, 512 + 97 - 1);
}
