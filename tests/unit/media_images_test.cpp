// The forged pictures as the engine loads them on a null device: sizes,
// alpha where the loading bar needs it, and the properties the screens rely
// on (quiet menu areas, a wrapping sky with a hazy horizon).
#include "Forge.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <unistd.h>

using namespace irr;

namespace {

using test::kMedia;

class MediaImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        device_->getLogger()->setLogLevel(ELL_NONE);
    }
    static void TearDownTestSuite() {
        if (device_)
            device_->drop();
        device_ = nullptr;
    }
    static video::IVideoDriver* driver() { return device_->getVideoDriver(); }

    // The decoded picture; the caller drops it.
    static video::IImage* load(const std::string& name) {
        return driver()->createImageFromFile((kMedia / name).c_str());
    }

    static IrrlichtDevice* device_;
};
IrrlichtDevice* MediaImages::device_ = nullptr;

// Luminance 0..1 of a pixel.
float luma(video::SColor c) {
    return (0.299f * c.getRed() + 0.587f * c.getGreen() + 0.114f * c.getBlue()) / 255.0f;
}

struct Stats {
    float mean = 0, spread = 0; // mean luminance and its standard deviation
};

// Luminance statistics of the rectangle [x0, x1) x [y0, y1).
Stats stats(video::IImage* image, u32 x0, u32 y0, u32 x1, u32 y1) {
    double sum = 0, sum2 = 0;
    const double n = double(x1 - x0) * (y1 - y0);
    for (u32 y = y0; y < y1; ++y)
        for (u32 x = x0; x < x1; ++x) {
            const double l = luma(image->getPixel(x, y));
            sum += l;
            sum2 += l * l;
        }
    const double mean = sum / n;
    return {float(mean), float(std::sqrt(std::max(0.0, sum2 / n - mean * mean)))};
}

struct Picture {
    const char* name;
    u32 width, height;
    bool alpha;
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

class PictureSizes : public MediaImages, public ::testing::WithParamInterface<Picture> {};

TEST_P(PictureSizes, LoadsAsTextureWithItsSize) {
    const Picture& p = GetParam();
    EXPECT_NE(driver()->getTexture((kMedia / p.name).c_str()), nullptr);
    video::IImage* image = load(p.name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimension(), core::dimension2d<u32>(p.width, p.height));
    EXPECT_EQ(image->getColorFormat(), p.alpha ? video::ECF_A8R8G8B8 : video::ECF_R8G8B8);
    image->drop();
}

INSTANTIATE_TEST_SUITE_P(Media, PictureSizes,
                         ::testing::Values(Picture{"skydome.jpg", 1024, 512, false},
                                           Picture{"ece17de44843a5cf.jpg", 1280, 768, false},
                                           Picture{"loading.jpg", 1280, 768, false},
                                           Picture{"progress_bar.png", 256, 16, true},
                                           Picture{"progress_box.png", 256, 16, true}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

TEST_F(MediaImages, ProgressFrameIsOpaqueAtTheRimAndClearInside) {
    video::IImage* box = load("progress_box.png");
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->getPixel(128, 0).getAlpha(), 200u);
    EXPECT_GT(box->getPixel(128, 15).getAlpha(), 200u);
    EXPECT_GT(box->getPixel(0, 8).getAlpha(), 200u);
    EXPECT_GT(box->getPixel(255, 8).getAlpha(), 200u);
    // The whole inside lets the fill show through.
    for (u32 y = 4; y < 12; ++y)
        for (u32 x = 6; x < 250; ++x)
            ASSERT_EQ(box->getPixel(x, y).getAlpha(), 0u) << "at " << x << "," << y;
    // Rounded corners.
    EXPECT_LT(box->getPixel(0, 0).getAlpha(), 64u);
    box->drop();
}

TEST_F(MediaImages, ProgressFillIsLightWithAGlossAndSitsInsideTheFrame) {
    video::IImage* bar = load("progress_bar.png");
    ASSERT_NE(bar, nullptr);
    // Solid across the middle, so the orange tint shows at full strength.
    for (u32 x = 8; x < 248; ++x)
        ASSERT_EQ(bar->getPixel(x, 8).getAlpha(), 255u) << "at x " << x;
    // Light: the tint multiplies the picture, so dark would turn brown.
    EXPECT_GT(stats(bar, 8, 3, 248, 13).mean, 0.7f);
    // Gloss: the upper half is brighter than the lower one.
    EXPECT_GT(stats(bar, 8, 3, 248, 7).mean, stats(bar, 8, 9, 248, 13).mean + 0.05f);
    // The frame's rim covers the edges: nothing of the fill there.
    EXPECT_EQ(bar->getPixel(128, 0).getAlpha(), 0u);
    EXPECT_EQ(bar->getPixel(0, 8).getAlpha(), 0u);
    bar->drop();
}

TEST_F(MediaImages, SkyWrapsAroundAndFadesIntoHazeAtTheHorizon) {
    video::IImage* sky = load("skydome.jpg");
    ASSERT_NE(sky, nullptr);
    const u32 w = sky->getDimension().Width, h = sky->getDimension().Height;
    EXPECT_EQ(w & (w - 1), 0u);
    EXPECT_EQ(h & (h - 1), 0u);
    // The left and right edges meet without a visible seam.
    float worst = 0;
    for (u32 y = 0; y < h; ++y)
        worst = std::max(worst, std::fabs(luma(sky->getPixel(0, y)) - luma(sky->getPixel(w - 1, y))));
    EXPECT_LT(worst, 0.08f);
    // The dome spreads 95% of the height from zenith to nadir, so the
    // horizon lies at 47.5%: pale haze there, deep blue overhead.
    const u32 horizon = u32(h * 0.475f);
    const Stats zenith = stats(sky, 0, 0, w, 8);
    const Stats haze = stats(sky, 0, horizon - 4, w, horizon + 4);
    EXPECT_GT(haze.mean, zenith.mean + 0.25f);
    EXPECT_GT(haze.mean, 0.75f);
    const video::SColor top = sky->getPixel(w / 2, 2);
    EXPECT_GT(top.getBlue(), top.getRed() + 60);
    // Clouds: the upper sky is not a bare gradient.
    EXPECT_GT(stats(sky, 0, h / 8, w, h / 3).spread, 0.05f);
    sky->drop();
}

// Rectangles in window pixels; the picture is drawn at (5, 5).
Stats windowArea(video::IImage* image, u32 left, u32 top, u32 right, u32 bottom) {
    return stats(image, left - 5, top - 5, right - 5, bottom - 5);
}

TEST_F(MediaImages, TitleArtIsDarkAndQuietUnderTheMenus) {
    video::IImage* art = load("ece17de44843a5cf.jpg");
    ASSERT_NE(art, nullptr);
    const Stats whole = stats(art, 0, 0, 1280, 768);
    const Stats buttons = windowArea(art, 10, 140, 110, 492);
    const Stats middle = windowArea(art, 410, 200, 640, 492);
    const Stats title = windowArea(art, 140, 100, 400, 132);
    for (const Stats& s : {buttons, middle, title}) {
        // White titles need a dark ground...
        EXPECT_LT(s.mean, 0.18f);
        EXPECT_LT(s.mean, whole.mean * 0.7f);
        // ...and captions a calm one.
        EXPECT_LT(s.spread, whole.spread * 0.5f);
    }
    art->drop();
}

TEST_F(MediaImages, LoadingScreenLeavesADarkGrooveForTheBar) {
    video::IImage* screen = load("loading.jpg");
    ASSERT_NE(screen, nullptr);
    // The bar's rectangle: 256 x 16, centred, 50 pixels above the bottom.
    const Stats groove = stats(screen, 640 - 128 + 4, 768 - 66 + 3, 640 + 128 - 4, 768 - 50 - 3);
    EXPECT_LT(groove.mean, 0.1f);
    EXPECT_LT(groove.spread, 0.05f);
    // The rest of the screen carries a picture, not a flat colour.
    EXPECT_GT(stats(screen, 0, 0, 1280, 600).spread, 0.05f);
    screen->drop();
}

TEST(MediaImagesForge, WritesTheSameBytesEveryRun) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("grallow_images_" + std::to_string(::getpid()));
    const auto a = base / "a", b = base / "b";
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    ASSERT_TRUE(forge::forgeImages(a.string()));
    ASSERT_TRUE(forge::forgeImages(b.string()));
    const auto read = test::bytesOf<std::string>;
    for (const char* name : {"skydome.jpg", "ece17de44843a5cf.jpg", "loading.jpg",
                             "progress_bar.png", "progress_box.png"}) {
        const std::string first = read(a / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == read(b / name)) << name << " differs between two runs";
    }
    std::filesystem::remove_all(base);
}

} // namespace
