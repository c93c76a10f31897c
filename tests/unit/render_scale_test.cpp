// The render scale: its names, the renderers it scales by itself on, and
// Auto's choice of share from frame times.
#include <gtest/gtest.h>

#include <vector>

#include "settings/RenderScale.h"
#include "shell/AutoRenderScale.h"
#include "shell/SceneTarget.h"

namespace {

using grallow::AutoRenderScale;
using grallow::RenderScaleChoice;

TEST(RenderScaleNames, ReadsAutoAndSharesFromHalfToWhole) {
    struct Case {
        const char* word;
        std::optional<RenderScaleChoice> read;
    } cases[] = {
        {"auto", RenderScaleChoice{}},
        {"1", RenderScaleChoice{false, 1.0f}},
        {"1.0", RenderScaleChoice{false, 1.0f}},
        {"0.75", RenderScaleChoice{false, 0.75f}},
        {"0.5", RenderScaleChoice{false, 0.5f}},
        {"0.49", std::nullopt},
        {"1.01", std::nullopt},
        {"-0.5", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"0.5.", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e0", std::nullopt},
        {"0.75 ", std::nullopt},
        {"Auto", std::nullopt},  // the settings reader lowers the case first
    };
    for (const Case& c : cases)
        EXPECT_EQ(grallow::renderScaleNamed(c.word), c.read) << "'" << c.word << "'";
    for (const RenderScaleChoice& choice : {RenderScaleChoice{}, RenderScaleChoice{false, 1.0f},
                                            RenderScaleChoice{false, 0.625f}, RenderScaleChoice{false, 0.5f}})
        EXPECT_EQ(grallow::renderScaleNamed(grallow::renderScaleName(choice)), choice) << grallow::renderScaleName(choice);
}

TEST(SoftwareRenderer, NamedByMesasRendererStrings) {
    EXPECT_TRUE(grallow::isSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(grallow::isSoftwareRenderer("softpipe"));
    EXPECT_TRUE(grallow::isSoftwareRenderer("Mesa X11 Software Rasterizer"));
    EXPECT_FALSE(grallow::isSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
    EXPECT_FALSE(grallow::isSoftwareRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(grallow::isSoftwareRenderer(""));
}

// Frames that take `costAtFull` milliseconds at full size, and the square
// of the share of it smaller, against a frame limit of 60 a second.
float settledShare(double costAtFull, int frames, std::vector<float>* path = nullptr) {
    AutoRenderScale a;
    for (int i = 0; i < frames; ++i) {
        const double s = a.share();
        a.frame(costAtFull * s * s, 1000.0 / 60);
        if (path && (path->empty() || path->back() != a.share()))
            path->push_back(a.share());
    }
    return a.share();
}

TEST(AutoRenderScale, TakesTheLargestShareThatKeepsUpAndStaysThere) {
    struct Case {
        double costAtFull;
        float share;
    } cases[] = {{8, 1.0f}, {14, 1.0f}, {16, 0.5f}, {40, 0.5f}, {200, 0.5f}};
    for (const Case& c : cases) {
        std::vector<float> path;
        EXPECT_FLOAT_EQ(settledShare(c.costAtFull, 60 * 60, &path), c.share) << c.costAtFull << " ms";
        // Straight down, a step at a time, and no swinging back.
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_FLOAT_EQ(path[i - 1] - path[i], AutoRenderScale::step) << c.costAtFull << " ms, step " << i;
    }
}

TEST(AutoRenderScale, MovesOnlyAfterFramesJudgedTogether) {
    AutoRenderScale a;
    for (unsigned i = 0; i + 1 < AutoRenderScale::framesJudged; ++i)
        a.frame(30, 1000.0 / 60);
    EXPECT_EQ(a.share(), 1.0f);
    a.frame(30, 1000.0 / 60);
    EXPECT_EQ(a.share(), 1.0f - AutoRenderScale::step);
    // A machine that is quick again gets the picture back, as slowly.
    for (unsigned i = 0; i < AutoRenderScale::framesJudged; ++i)
        a.frame(2, 1000.0 / 60);
    EXPECT_EQ(a.share(), 1.0f);
}

TEST(AutoRenderScale, WithoutAFrameLimitNothingIsHeldAndTheShareStays) {
    AutoRenderScale a;
    for (int i = 0; i < 1000; ++i)
        a.frame(100, 0);
    EXPECT_EQ(a.share(), 1.0f);
}

} // namespace
