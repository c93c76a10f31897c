// Pictures and sounds damaged inside a header field rather than cut or
// overwritten: a picture that lies about its size, a frame header the engine
// cannot read, a WAVE format no sound engine could play, an MP3 whose frames
// hold noise.  Every forged picture and sound the game loads is damaged in
// each way and the check names what is wrong, before anything is decoded.
#include "media/PictureCheck.h"
#include "media/SoundCheck.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "MediaDamage.h"
#include "MediaFieldDamage.h"
#include "sound_test_support.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace grallow::media;

namespace {

using test::kMedia;

// Walks the media folder with its subfolders and keeps regular files whose extension equals one of
// those given, dot included and case respected. Every test below that loops over real media gets
// its files from here, so a new picture or sound with a listed extension is tested without further
// change.
std::vector<fs::path> forged(std::initializer_list<const char*> extensions) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kMedia))
        for (const char* ext : extensions)
            if (e.is_regular_file() && e.path().extension() == ext)
                files.push_back(e.path());
    // Directory order is unspecified; sorting makes the traces come in the same order on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::string text(const Problem& p) { return p ? *p : "(no problem found)"; }

// Sizes no real picture of the game comes near (its largest is 2048 x 2048),
// and sizes without pixels; 0 stands for the picture's own width or height.
TEST(MediaFieldDamage, APictureThatLiesAboutItsSizeIsRefusedBeforeDecoding) {
    // Since 0 already means the picture's own size, ~0u marks a side that is really written as 0.
    // The rows try both limits: 8193 is one past the longest side, while 8000 x 8000 has lawful
    // sides but 64 million pixels, twice the allowed area.
    const struct {
        std::uint32_t width, height;
        const char* says;
    } cases[] = {
        {16000, 16000, "16000 x 16000 pixels is larger than a picture may be (8192 a side)"},
        {26000, 64, "26000 x 64 pixels is larger than a picture may be (8192 a side)"},
        {64, 8193, "64 x 8193 pixels is larger than a picture may be (8192 a side)"},
        {8000, 8000, "8000 x 8000 pixels is larger than a picture may be (32 megapixels)"},
        {~0u, 0, "pixels"},
        {0, ~0u, "pixels"},
    };
    const std::vector<fs::path> pictures = forged({".jpg", ".png"});
    // Without a minimum count, an empty or misplaced media folder would let the loop below run
    // zero times and the test pass.
    ASSERT_GT(pictures.size(), 20u);
    for (const fs::path& picture : pictures) {
        const test::ByteVec original = test::readBytes(picture);
        const auto [w, h] = test::pictureSize(original);
        for (const auto& c : cases) {
            // A fresh copy for each case, so one forged size does not carry over into the next.
            test::ByteVec b = original;
            // For a picture of 2048 x 2048, the row {64, 8193} is written as it stands, and {~0u,
            // 0} becomes 0 x 2048.
            const std::uint32_t width = c.width == ~0u ? 0 : c.width ? c.width : w;
            const std::uint32_t height = c.height == ~0u ? 0 : c.height ? c.height : h;
            SCOPED_TRACE(picture.string() + " as " + std::to_string(width) + " x " + std::to_string(height));
            ASSERT_TRUE(test::setPictureSize(b, width, height));
            const Problem problem = checkPictureBytes(b);
            // The message for a side of 0 also quotes the side that was kept, which differs from
            // picture to picture, so it is put together here instead of standing in the table.
            const std::string says = c.width == ~0u || c.height == ~0u
                                         ? "a picture without pixels (" + std::to_string(width) + " x " +
                                               std::to_string(height) + ")"
                                         : c.says;
            EXPECT_NE(text(problem).find(says), std::string::npos) << text(problem);
        }
    }
}

TEST(MediaFieldDamage, AJpegFrameTheEngineCannotReadIsRefused) {
    // Offsets count from the 0xFF that opens the frame header: +1 is the marker code, +4 the bits
    // per sample, and +11 the first component's sampling factors, one in each half byte, so 0x01
    // reads as 0 x 1. The component count cannot be changed by one byte alone, because the header
    // holds three bytes for each component; those rows take a whole new array instead.
    const struct {
        const char* name;
        std::function<void(test::ByteVec&)> damage;
        const char* says;
    } cases[] = {
        {"CMYK", [](test::ByteVec& b) { b = test::withComponents(b, 4); }, "JPEG of 4 colour components"},
        {"two components", [](test::ByteVec& b) { b = test::withComponents(b, 2); }, "JPEG of 2 colour components"},
        {"no components", [](test::ByteVec& b) { b = test::withComponents(b, 0); }, "JPEG of 0 colour components"},
        {"12-bit", [](test::ByteVec& b) { b[*test::jpegFrameAt(b) + 4] = 12; }, "12-bit JPEG"},
        {"lossless", [](test::ByteVec& b) { b[*test::jpegFrameAt(b) + 1] = 0xC3; },
         "JPEG frame 0xC3 (lossless)"},
        {"hierarchical", [](test::ByteVec& b) { b[*test::jpegFrameAt(b) + 1] = 0xC5; },
         "JPEG frame 0xC5 (hierarchical)"},
        {"arithmetic", [](test::ByteVec& b) { b[*test::jpegFrameAt(b) + 1] = 0xC9; },
         "JPEG frame 0xC9 (arithmetic-coded)"},
        {"sampling factor 0", [](test::ByteVec& b) { b[*test::jpegFrameAt(b) + 11] = 0x01; },
         "JPEG component 1 with sampling factors 0 x 1"},
    };
    for (const fs::path& picture : forged({".jpg"})) {
        const test::ByteVec original = test::readBytes(picture);
        for (const auto& c : cases) {
            SCOPED_TRACE(picture.string() + ", " + c.name);
            test::ByteVec b = original;
            c.damage(b);
            const Problem problem = checkPictureBytes(b);
            EXPECT_NE(text(problem).find(c.says), std::string::npos) << text(problem);
        }
    }
}

TEST(MediaFieldDamage, APngHeaderOfNoRealKindIsRefused) {
    // The offsets are fixed because IHDR comes first in a PNG: 8 bytes of signature, 4 of length
    // and 4 of type put its data at 16, and width and height fill 16 to 23. The five single-byte
    // fields follow at 24 to 28.
    const struct {
        std::size_t at;
        std::uint8_t value;
        const char* says;
    } cases[] = {
        {24, 3, "PNG of colour type 6 at 3 bits"},   // bit depth
        {25, 5, "PNG of colour type 5"},             // colour type
        {26, 1, "PNG compression method 1"},
        {27, 1, "PNG filter method 1"},
        {28, 2, "PNG interlace method 2"},
    };
    for (const fs::path& picture : forged({".png"})) {
        const test::ByteVec original = test::readBytes(picture);
        for (const auto& c : cases) {
            test::ByteVec b = original;
            b[c.at] = c.value;
            // The chunk's checksum is made anew over its type and data, 4 + 13 = 17 bytes from
            // offset 12, and stored right after them at 29. Otherwise the picture would also have
            // a bad checksum, and a refusal would not prove that the field itself was looked at.
            test::putBe(b, 29, test::pngCrc(&b[12], 17), 4);
            std::string says = c.says;
            // The bit depth is judged together with the colour type, so the message names both.
            // This row leaves byte 25 alone, so it still holds the picture's own type.
            if (c.at == 24)
                says = "PNG of colour type " + std::to_string(b[25]) + " at 3 bits";
            SCOPED_TRACE(picture.string() + ", " + says);
            const Problem problem = checkPictureBytes(b);
            EXPECT_NE(text(problem).find(says), std::string::npos) << text(problem);
        }
    }
}

// Each impossible field of the format chunk, in every forged WAVE.
TEST(MediaFieldDamage, AWaveFormatNoEngineCouldPlayIsRefused) {
    using F = test::WavField;
    // Each row changes one field and leaves the others, so the last rows also test agreement
    // between fields: 16-bit stereo at 44100 needs blocks of 4 bytes and 176400 bytes a second,
    // and neither 3 nor 12345 fits that.
    const struct {
        F field;
        std::uint32_t value;
        const char* says;
    } cases[] = {
        {F::Tag, 0, "WAVE format 0x0000, which the sound engine cannot play"},
        {F::Tag, 0x55, "WAVE format 0x0055, which the sound engine cannot play"},
        {F::Tag, 0xFFFF, "WAVE format 0xFFFF, which the sound engine cannot play"},
        {F::Channels, 0, "WAVE of 0 channels (1 to 8)"},
        {F::Channels, 255, "WAVE of 255 channels (1 to 8)"},
        {F::Rate, 0, "WAVE at 0 samples a second (8000 to 192000)"},
        {F::Rate, 4, "WAVE at 4 samples a second (8000 to 192000)"},
        {F::Rate, 1000000, "WAVE at 1000000 samples a second (8000 to 192000)"},
        {F::Bits, 0, "integer WAVE of 0 bits a sample"},
        {F::Bits, 12, "integer WAVE of 12 bits a sample"},
        {F::Bits, 64, "integer WAVE of 64 bits a sample"},
        {F::BlockAlign, 0, "WAVE blocks of 0 bytes"},
        {F::BlockAlign, 3, "WAVE blocks of 3 bytes"},
        {F::ByteRate, 0, "WAVE byte rate 0"},
        {F::ByteRate, 12345, "WAVE byte rate 12345"},
    };
    const std::vector<fs::path> sounds = forged({".wav"});
    ASSERT_GE(sounds.size(), 4u);
    for (const fs::path& sound : sounds) {
        const test::ByteVec original = test::readBytes(sound);
        for (const auto& c : cases) {
            SCOPED_TRACE(sound.string() + ": " + c.says);
            test::ByteVec b = original;
            ASSERT_TRUE(test::setWavField(b, c.field, c.value));
            const Problem problem = checkSoundBytes(b);
            EXPECT_NE(text(problem).find(c.says), std::string::npos) << text(problem);
        }
    }
}

// A minimal WAVE of one block of silence in the given format.
test::ByteVec wave(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                   std::uint16_t blockAlign, std::uint32_t byteRate, const test::ByteVec& extra = {}) {
    // The chunk's order is not the argument order: byte rate and block size are stored before the
    // bits. Nothing is computed from the other fields, so a caller can ask for values that
    // disagree.
    test::ByteVec fmt(16);
    test::putLe(fmt, 0, tag, 2);
    test::putLe(fmt, 2, channels, 2);
    test::putLe(fmt, 4, rate, 4);
    test::putLe(fmt, 8, byteRate, 4);
    test::putLe(fmt, 12, blockAlign, 2);
    test::putLe(fmt, 14, bits, 2);
    fmt.insert(fmt.end(), extra.begin(), extra.end());
    // Four blocks, each counted as at least 2 bytes: a block size of 4 gives 16 bytes and a block
    // size of 1 gives 8. The result is a multiple of 4, so the data chunk needs no padding byte.
    const std::size_t data = std::max<std::size_t>(blockAlign, 2) * 4;
    test::ByteVec b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0, 0, 0, 0};
    // Counts the extra bytes but not the padding: 16 for plain PCM, 40 with the 24 bytes of
    // extensible().
    test::putLe(b, 16, std::uint32_t(fmt.size()), 4);
    b.insert(b.end(), fmt.begin(), fmt.end());
    // RIFF chunks start at even offsets, so an odd format chunk gets one byte that its size leaves
    // out.
    if (fmt.size() & 1)
        b.push_back(0);
    // Only the two low bytes of the size are filled in, so the data must stay under 65536 bytes.
    // The largest block used below, 512, gives 2048, stored as 0x00 0x08.
    const std::uint8_t head[8] = {'d', 'a', 't', 'a', std::uint8_t(data), std::uint8_t(data >> 8), 0, 0};
    b.insert(b.end(), head, head + 8);
    b.resize(b.size() + data, 0);
    // Written last, when the length is final; the RIFF size leaves out its own 8-byte head. 16-bit
    // stereo PCM makes 60 bytes in all, so 52 is stored.
    test::putLe(b, 4, std::uint32_t(b.size() - 8), 4);
    return b;
}

// The same WAVE with its data chunk moved before its format chunk.
test::ByteVec dataFirst(const test::ByteVec& b) {
    // Relies on the layout wave() writes, with the format chunk straight after the 12-byte RIFF
    // head. A 16-byte format ends at 36; the data from there on is copied first and the bytes 12
    // to 36 after it, so the total length and the RIFF size stay right.
    const std::size_t fmtEnd = 12 + 8 + (b[16] | b[17] << 8);
    test::ByteVec out(b.begin(), b.begin() + 12);
    out.insert(out.end(), b.begin() + fmtEnd + (fmtEnd & 1), b.end());
    out.insert(out.end(), b.begin() + 12, b.begin() + fmtEnd);
    return out;
}

// WAVE_FORMAT_EXTENSIBLE's extra bytes, naming the real format `sub`.
test::ByteVec extensible(std::uint16_t validBits, std::uint16_t sub) {
    // The leading 22 counts the bytes after itself. The sub-format's 16 bytes start at 8: its
    // first two hold the plain format tag and the other 14 are the same for PCM, float and the
    // refused 0x55. The channel mask at 4 stays zero.
    test::ByteVec e(24, 0);
    test::putLe(e, 0, 22, 2);
    test::putLe(e, 2, validBits, 2);
    test::putLe(e, 8, sub, 2);
    const std::uint8_t guid[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    std::copy(guid, guid + 14, e.begin() + 10);
    return e;
}

// The formats the sound engine plays both as an effect and as music pass,
// and it does load them both ways; others, and ones whose fields disagree,
// do not.
TEST(MediaFieldDamage, EveryWaveFormatTheEngineReadsPassesAndNoOther) {
    const test::ByteVec imaExtra = {2, 0, 0xF9, 0x03};
    // In the PCM, float and companded rows the block size is channels x bits / 8 and the byte rate
    // is samples x block size, as in 8 x 32 / 8 = 32 and 192000 x 32 = 6144000. A refused row
    // among them therefore fails for the reason it names, not for its sums. That PCM row also sits
    // on the upper limits for channels and sample rate.
    const struct {
        const char* name;
        test::ByteVec bytes;
        const char* says; // nullptr: the sound passes
    } cases[] = {
        {"8-bit PCM", wave(1, 1, 8000, 8, 1, 8000), nullptr},
        {"16-bit PCM", wave(1, 2, 44100, 16, 4, 176400), nullptr},
        {"24-bit PCM", wave(1, 2, 48000, 24, 6, 288000), nullptr},
        {"32-bit PCM", wave(1, 8, 192000, 32, 32, 6144000), nullptr},
        {"32-bit float", wave(3, 2, 44100, 32, 8, 352800), nullptr},
        {"A-law", wave(6, 1, 8000, 8, 1, 8000), nullptr},
        {"mu-law", wave(7, 2, 8000, 8, 2, 16000), nullptr},
        {"extensible PCM", wave(0xFFFE, 2, 44100, 16, 4, 176400, extensible(16, 1)), nullptr},
        {"extensible float", wave(0xFFFE, 2, 44100, 32, 8, 352800, extensible(32, 3)), nullptr},
        {"16-bit float", wave(3, 1, 44100, 16, 2, 88200), "floating-point WAVE of 16 bits a sample"},
        {"64-bit float", wave(3, 1, 44100, 64, 8, 352800), "floating-point WAVE of 64 bits a sample"},
        {"16-bit A-law", wave(6, 1, 8000, 16, 2, 16000), "A-law WAVE of 16 bits a sample"},
        {"IMA ADPCM", wave(0x11, 1, 22050, 4, 512, 11100, imaExtra),
         "WAVE format 0x0011, which the sound engine cannot play"},
        {"nine channels", wave(1, 9, 44100, 16, 18, 793800), "WAVE of 9 channels (1 to 8)"},
        {"extensible MP3", wave(0xFFFE, 2, 44100, 16, 4, 176400, extensible(16, 0x55)),
         "WAVE format 0x0055, which the sound engine cannot play"},
        {"extensible without its extra bytes", wave(0xFFFE, 2, 44100, 16, 4, 176400),
         "extensible WAVE format chunk of 16 bytes"},
        {"extensible with an odd sub-format",
         [] {
             // The tag still says PCM here, so the check must compare the rest of the sub-format
             // too, not just its first two bytes.
             test::ByteVec e = extensible(16, 1);
             e[20] ^= 0xFF;  // the GUID's tail
             return wave(0xFFFE, 2, 44100, 16, 4, 176400, e);
         }(),
         "extensible WAVE with a sub-format the sound engine cannot play"},
        {"4 samples a second", wave(1, 1, 4, 16, 2, 8), "WAVE at 4 samples a second (8000 to 192000)"},
        {"the data before the format", dataFirst(wave(1, 2, 44100, 16, 4, 176400)), "WAVE data before its format"},
    };
    // Has to come before SDL_InitSubSystem, which picks the audio driver; the dummy one lets the
    // test run on a machine without a sound card.
    soundtest::ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    soundtest::QuietSdlLog quiet;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // SDL_mixer refuses to load an effect while no device is open, since it converts the samples
    // to the device's format. The final 0 forbids the device to choose another format.
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Problem problem = checkSoundBytes(c.bytes);
        if (c.says)
            EXPECT_NE(text(problem).find(c.says), std::string::npos) << text(problem);
        else {
            EXPECT_EQ(problem, std::nullopt) << text(problem);
            // The stream reads c.bytes in place, without a copy, and the 1 hands the stream to the
            // loader to close, even when loading fails. A failed load does not end the test, and
            // freeing a null chunk does nothing.
            Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(c.bytes.data(), int(c.bytes.size())), 1);
            EXPECT_NE(chunk, nullptr) << "as an effect: " << Mix_GetError();
            Mix_FreeChunk(chunk);
            // Music is decoded from the stream as it plays, so the bytes must outlive it; the
            // table does, and the music is freed before the next row.
            Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(c.bytes.data(), int(c.bytes.size())), 1);
            EXPECT_NE(music, nullptr) << "as music: " << Mix_GetError();
            Mix_FreeMusic(music);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The forged MP3 with a frame's contents (its header kept) or a whole frame
// replaced by noise, a frame header that changes the stream's make-up, and
// the endings an MP3 may have.
TEST(MediaFieldDamage, AnMp3WhoseFramesDoNotHoldTogetherIsRefused) {
    const test::ByteVec original = test::readBytes(kMedia / "bocadale.mp3");
    // The start offset of each frame, in file order. The minimum of 100 keeps frames 1, 2, the
    // middle one and the last one distinct.
    const std::vector<std::size_t> frames = test::mp3Frames(original);
    ASSERT_GT(frames.size(), 100u);
    const std::size_t size = original.size();
    // A frame runs to the start of the next; the last one runs to the end of the file.
    const auto frameEnd = [&](std::size_t i) { return i + 1 < frames.size() ? frames[i + 1] : size; };
    const auto at = [](std::size_t pos) { return "at byte " + std::to_string(pos); };

    // Names and expected texts are built from offsets found at run time, so a case owns its
    // strings, unlike the tables of literals above.
    struct Case {
        std::string name;
        std::function<void(test::ByteVec&)> damage;
        std::string says; // empty: the file passes
    };
    std::vector<Case> cases;
    // The damage functions run only after this loop, so they capture the index and seed by value.
    for (std::size_t i : {std::size_t(1), std::size_t(2), frames.size() / 2, frames.size() - 1}) {
        // Noise can happen to look like valid contents, so three different draws are tried on each
        // frame. It starts 4 bytes in, past the frame header, so the stream can still be followed
        // from frame to frame and only the contents give the damage away.
        for (unsigned seed : {1u, 2u, 3u})
            cases.push_back({"noise in frame " + std::to_string(i) + " (seed " + std::to_string(seed) + ")",
                             [=](test::ByteVec& b) { test::noise(b, frames[i] + 4, frameEnd(i), seed); },
                             "MP3 frame " + at(frames[i])});
        // Here the header is lost as well, so what is wrong with the frame depends on the noise;
        // the test asks only that the message gives the right position.
        cases.push_back({"frame " + std::to_string(i) + " all noise",
                         [=](test::ByteVec& b) { test::noise(b, frames[i], frameEnd(i), 9); }, at(frames[i])});
    }
    const std::size_t mid = frames[frames.size() / 2];
    // The top two bits of the fourth header byte are the channel mode, and both set means mono.
    cases.push_back({"a mono frame among stereo ones", [=](test::ByteVec& b) { b[mid + 3] |= 0xC0; },
                     "MP3 frame " + at(mid) + " changes"});
    // Clearing this bit of the second header byte turns MPEG-1 into MPEG-2. That also changes the
    // sample rate and the frame length the header stands for, so again only the position is
    // expected.
    cases.push_back({"an MPEG-2 frame among MPEG-1 ones", [=](test::ByteVec& b) { b[mid + 1] &= ~0x08; },
                     at(mid)});
    // The comma makes the resize happen first, so the noise covers just the new last 1024 bytes.
    // The expected position is the old length, the first byte after the real file.
    cases.push_back({"a kilobyte of noise at the end",
                     [](test::ByteVec& b) { b.resize(b.size() + 1024), test::noise(b, b.size() - 1024, b.size(), 5); },
                     at(size)});
    // Together with the next case this shows that neither length nor noise alone is refused: 5000
    // zero bytes pass, and so do 64 bytes of noise where 1024 do not.
    cases.push_back({"zero padding at the end", [](test::ByteVec& b) { b.resize(b.size() + 5000, 0); }, ""});
    cases.push_back({"a little noise at the end",
                     [](test::ByteVec& b) { b.resize(b.size() + 64), test::noise(b, b.size() - 64, b.size(), 5); },
                     ""});
    cases.push_back({"an ID3v1 tag at the end",
                     [](test::ByteVec& b) {
                         // An ID3v1 tag is exactly the last 128 bytes and begins with TAG; spaces
                         // fill the rest.
                         b.resize(b.size() + 128, ' ');
                         std::copy_n("TAG", 3, b.end() - 128);
                     },
                     ""});
    cases.push_back({"an ID3v2 tag at the start",
                     [](test::ByteVec& b) {
                         // The last four bytes of the head give the tag's size with 7 bits in
                         // each, so 0, 0, 1, 0 means 128, not 256, and leaves out the 10-byte
                         // head. A reader taking it as 256 would skip 128 bytes into the sound.
                         // The frames all move up by 138 bytes.
                         test::ByteVec tag = {'I', 'D', '3', 4, 0, 0, 0, 0, 1, 0};
                         tag.resize(10 + 128, 0);
                         b.insert(b.begin(), tag.begin(), tag.end());
                     },
                     ""});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ByteVec b = original;
        c.damage(b);
        const Problem problem = checkSoundBytes(b);
        // A search for an empty text succeeds in any string, so the files that should pass need a
        // comparison of their own.
        if (c.says.empty())
            EXPECT_EQ(problem, std::nullopt) << text(problem);
        else
            EXPECT_NE(text(problem).find(c.says), std::string::npos) << text(problem);
    }
}

} // namespace
