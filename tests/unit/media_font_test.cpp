// The GUI font as the engine reads it: fontlucida.png loaded through the
// GUI environment of a null device, as the menus and the match texts do.
#include "Forge.h"
#include "font/FontLayout.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace irr;

namespace {

const char* kFontPath = "../../media/fontlucida.png";

class MediaFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        device_ = createDevice(video::EDT_NULL);
        ASSERT_NE(device_, nullptr);
        device_->getLogger()->setLogLevel(ELL_NONE);
        font_ = device_->getGUIEnvironment()->getFont(kFontPath);
    }
    static void TearDownTestSuite() {
        if (device_)
            device_->drop();
        device_ = nullptr;
        font_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(font_, nullptr) << "the engine could not load " << kFontPath; }

    static u32 width(const wchar_t* text) { return font_->getDimension(text).Width; }

    static IrrlichtDevice* device_;
    static gui::IGUIFont* font_;
};
IrrlichtDevice* MediaFont::device_ = nullptr;
gui::IGUIFont* MediaFont::font_ = nullptr;

TEST_F(MediaFont, IsABitmapFontWithABoxForEveryLatin1Character) {
    ASSERT_EQ(font_->getType(), gui::EGFT_BITMAP);
    auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font_);
    // One sprite per box: the engine found every marker pair.
    EXPECT_EQ(bitmap->getSpriteBank()->getSprites().size(), u32(forge::font::kLastCharacter - forge::font::kFirstCharacter + 1));
}

TEST_F(MediaFont, EveryPrintableAsciiCharacterHasItsOwnGlyph) {
    auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font_);
    const wchar_t space = L' ';
    const u32 spaceSprite = bitmap->getSpriteNoFromChar(&space);
    for (wchar_t c = 33; c <= 126; ++c) {
        // A character missing from the font would fall back to the space.
        EXPECT_NE(bitmap->getSpriteNoFromChar(&c), spaceSprite) << "character " << int(c);
        const wchar_t text[2] = {c, 0};
        EXPECT_GT(font_->getDimension(text).Width, 0u) << "character " << int(c);
    }
}

TEST_F(MediaFont, LineHeightSuitsButtonsAndBoxes) {
    const u32 h = font_->getDimension(L"Quit To Linux").Height;
    EXPECT_GE(h, 12u);
    EXPECT_LE(h, 24u);
    // One line height for every text, accents and descenders included.
    EXPECT_EQ(font_->getDimension(L"gjpqy").Height, h);
    EXPECT_EQ(font_->getDimension(L"\u00c5\u00c9").Height, h);
}

TEST_F(MediaFont, EveryMenuCaptionFitsItsHundredPixelButton) {
    for (const wchar_t* caption : {L"Exhibition", L"For Fun", L"Credits", L"Quit To Linux",
                                   L"Select Team 1", L"Select Team 2", L"START", L"Back",
                                   L"Return To Game", L"Substitutions"}) {
        // The button's frame takes a pixel or two on each side.
        EXPECT_LE(width(caption), 97u) << "caption of " << width(caption) << " pixels";
        EXPECT_GE(width(caption), 20u);
    }
}

TEST_F(MediaFont, KickOffScoreLineFitsTheScoreBoxOnOneLine) {
    EXPECT_LT(width(L"00:00  Red: 0 - Blue: 0"), 156u);
}

TEST_F(MediaFont, WidthsGrowWithTheText) {
    EXPECT_LT(width(L"Quit"), width(L"Quit To"));
    EXPECT_LT(width(L"Quit To"), width(L"Quit To Linux"));
    EXPECT_GT(width(L"W"), width(L"i"));
    EXPECT_GT(width(L"m"), width(L"l"));
    // Digits share one width, so the match clock does not jitter.
    for (const wchar_t* digit : {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"})
        EXPECT_EQ(width(digit), width(L"0")) << "digit " << char(digit[0]);
}

TEST_F(MediaFont, CharacterFromPositionWalksThroughTheText) {
    const wchar_t* text = L"Quit To Linux";
    const s32 w = s32(width(text));
    EXPECT_EQ(font_->getCharacterFromPos(text, 0), 0);
    EXPECT_EQ(font_->getCharacterFromPos(text, w), 12);
    EXPECT_EQ(font_->getCharacterFromPos(text, w + 1), -1);
    s32 previous = 0;
    for (s32 x = 0; x < w; ++x) {
        const s32 index = font_->getCharacterFromPos(text, x);
        EXPECT_GE(index, previous) << "at x " << x;
        previous = index;
    }
    // The first letter ends exactly where the engine measures it.
    EXPECT_EQ(font_->getCharacterFromPos(text, s32(width(L"Q"))), 0);
    EXPECT_EQ(font_->getCharacterFromPos(text, s32(width(L"Q")) + 1), 1);
}

// The engine clears marker and background pixels to transparent and keeps
// the rest; so every other pixel must be white ink with its coverage in
// alpha, and never one of the three key colours.
TEST_F(MediaFont, EverythingButTheInkTurnsTransparent) {
    video::IImage* image = device_->getVideoDriver()->createImageFromFile(kFontPath);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getColorFormat(), video::ECF_A8R8G8B8);
    const video::SColor upperLeft = image->getPixel(0, 0), lowerRight = image->getPixel(1, 0);
    const video::SColor background = image->getPixel(2, 0);
    EXPECT_EQ(upperLeft.getAlpha(), 255u);
    EXPECT_NE(upperLeft, lowerRight);
    EXPECT_NE(upperLeft, background);
    EXPECT_NE(lowerRight, background);
    int ink = 0, upperLefts = 0, lowerRights = 0;
    const auto size = image->getDimension();
    for (u32 y = 0; y < size.Height; ++y)
        for (u32 x = 0; x < size.Width; ++x) {
            const video::SColor c = image->getPixel(x, y);
            if (c == upperLeft) {
                ++upperLefts;
            } else if (c == lowerRight) {
                ++lowerRights;
            } else if (c != background) {
                ++ink;
                EXPECT_EQ(c.getRed(), 255u);
                EXPECT_EQ(c.getGreen(), 255u);
                EXPECT_EQ(c.getBlue(), 255u);
                EXPECT_GT(c.getAlpha(), 0u);
            }
        }
    image->drop();
    const int boxes = forge::font::kLastCharacter - forge::font::kFirstCharacter + 1;
    EXPECT_EQ(upperLefts, boxes);
    EXPECT_EQ(lowerRights, boxes + 1); // plus the colour key at (1,0)
    EXPECT_GT(ink, 3000);
}

TEST(MediaFontForge, WritesTheSameBytesEveryRun) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("grallow_font_" + std::to_string(::getpid()));
    const auto a = base / "a", b = base / "b";
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    ASSERT_TRUE(forge::forgeFont(a.string()));
    ASSERT_TRUE(forge::forgeFont(b.string()));
    const auto read = test::bytesOf<std::string>;
    const std::string first = read(a / "fontlucida.png");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, read(b / "fontlucida.png"));
    std::filesystem::remove_all(base);
}

} // namespace
