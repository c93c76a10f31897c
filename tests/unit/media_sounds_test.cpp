// The forged sounds, measured after decoding them the way the game's sound
// engine does (SDL_mixer at 44.1 kHz, 16-bit stereo).
#include "Forge.h"
#include "sound_test_support.h"
#include "TestSupport.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

using test::kMedia;
using test::bytesOf;

struct Decoded {
    std::vector<double> left, right;
    std::size_t frames() const { return left.size(); }
};

// SDL_mixer on the dummy driver: it decodes, nothing is heard.
class Decoder {
public:
    Decoder() {
        ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    }
    ~Decoder() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool isOpen() const { return open_; }

    // The engine's path for effects, and a full decode of music (same decoder
    // as its stream).
    std::optional<Decoded> decode(const std::string& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk)
            return std::nullopt;
        const auto* pcm = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t frames = chunk->alen / 4;
        Decoded d{toUnit(pcm, frames, 2), toUnit(pcm + 1, frames, 2)};
        Mix_FreeChunk(chunk);
        return d;
    }

private:
    bool open_ = false;
};

struct ExpectedSound {
    const char* file;
    double minSeconds, maxSeconds;
    std::size_t exactFrames; // loops are a precise length; 0: any in range
    double minRmsDb;         // quieter than this counts as silent
};
const ExpectedSound kSounds[] = {
    {"duduk.wav", 0.6, 1.0, 0, -25.0},
    {"dekme.wav", 0.15, 0.3, 0, -25.0},
    {"gol.wav", 3.0, 5.0, 0, -30.0},
    {"stad.wav", 8.0, 15.0, 441000, -40.0},         // ten seconds
    {"bocadale.mp3", 20.0, 60.0, 16 * 4 * 21000, -30.0}, // 16 bars at 126 beats a minute
};

class MediaSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(decoder_.isOpen()) << SDL_GetError(); }
    Decoded load(const std::string& name) const {
        std::optional<Decoded> d = decoder_.decode((kMedia / name).string());
        EXPECT_TRUE(d) << name << ": " << Mix_GetError();
        return d.value_or(Decoded{});
    }
    QuietSdlLog quiet_;
    Decoder decoder_;
};

TEST_F(MediaSoundsTest, EverySoundDecodesAtItsLengthAndLevel) {
    for (const ExpectedSound& s : kSounds) {
        SCOPED_TRACE(s.file);
        const Decoded d = load(s.file);
        const double seconds = double(d.frames()) / kRate;
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        if (s.exactFrames) {
            EXPECT_EQ(d.frames(), s.exactFrames);
        }
        EXPECT_GT(toDb(rms(d.left, 0, d.frames())), s.minRmsDb);
        // Headroom so that overlapping sounds do not clip.
        EXPECT_LE(toDb(std::max(peak(d.left), peak(d.right))), -6.0);
    }
}

TEST(MediaSounds, WavFilesAre44kHz16Bit) {
    struct Format {
        const char* file;
        int channels;
    };
    for (const Format f : {Format{"duduk.wav", 1}, {"dekme.wav", 1}, {"gol.wav", 1}, {"stad.wav", 2}}) {
        SCOPED_TRACE(f.file);
        const std::vector<char> bytes = bytesOf(kMedia / f.file);
        ASSERT_GE(bytes.size(), 44u);
        auto u16 = [&](std::size_t at) { return int(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8); };
        EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
        EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(20), 1); // integer PCM
        EXPECT_EQ(u16(22), f.channels);
        EXPECT_EQ(u16(24) | u16(26) << 16, 44100);
        EXPECT_EQ(u16(34), 16);
    }
}

// How much a wave bends within a 32-sample window centred on `at` (the
// sound taken as a loop): a click or a jump bends it far more than music or
// noise ever does.
double roughness(const std::vector<double>& x, std::size_t at) {
    const std::size_t n = x.size();
    double sum = 0.0;
    for (std::size_t k = 0; k < 32; ++k) {
        const std::size_t i = (at + n - 16 + k) % n;
        const double bend = x[(i + 1) % n] - 2.0 * x[i] + x[(i + n - 1) % n];
        sum += bend * bend;
    }
    return sum;
}

// The seam (end running into start) must bend the wave no more than 99 in
// 100 places inside the sound do.
void expectSeamless(const std::vector<double>& x) {
    std::vector<double> inside;
    for (std::size_t at = 32; at + 32 < x.size(); at += 32)
        inside.push_back(roughness(x, at));
    std::sort(inside.begin(), inside.end());
    EXPECT_LE(roughness(x, 0), inside[inside.size() * 99 / 100]);
}

TEST_F(MediaSoundsTest, StadiumLoopHasNoSeam) {
    const Decoded d = load("stad.wav");
    ASSERT_GT(d.frames(), frames(1.0));
    for (const std::vector<double>* side : {&d.left, &d.right}) {
        expectSeamless(*side);
        // The level carries on across the seam too.
        const double end = rms(*side, side->size() - frames(0.1), side->size());
        const double start = rms(*side, 0, frames(0.1));
        EXPECT_NEAR(toDb(end), toDb(start), 3.0);
    }
}

TEST_F(MediaSoundsTest, MenuTuneLoopHasNoSeam) {
    const Decoded d = load("bocadale.mp3");
    ASSERT_GT(d.frames(), frames(1.0));
    expectSeamless(d.left);
    expectSeamless(d.right);
}

// Each sound has the make-up of what it stands for.
TEST_F(MediaSoundsTest, WhistleIsATrillNearThreeKilohertz) {
    const Decoded d = load("duduk.wav");
    ASSERT_GT(d.frames(), frames(0.6));
    // The strongest pitch, searched from 200 Hz to 8 kHz in 25 Hz steps.
    const std::size_t from = frames(0.1), to = frames(0.5);
    double best = 0.0, bestHz = 0.0;
    for (double hz = 200.0; hz <= 8000.0; hz += 25.0)
        if (double a = toneAmplitude(d.left, from, to, hz); a > best)
            best = a, bestHz = hz;
    EXPECT_GE(bestHz, 2500.0);
    EXPECT_LE(bestHz, 3500.0);
    // The pea chops the tone: 5 ms levels swing widely, many times a second.
    std::vector<double> levels;
    for (std::size_t at = from; at < to; at += frames(0.005))
        levels.push_back(rms(d.left, at, at + frames(0.005)));
    int swings = 0;
    for (std::size_t i = 1; i + 1 < levels.size(); ++i)
        if (levels[i] > levels[i - 1] && levels[i] >= levels[i + 1])
            ++swings;
    EXPECT_GE(swings / 0.4, 20.0) << "trills a second";
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()), 1.5 * *std::min_element(levels.begin(), levels.end()));
}

TEST_F(MediaSoundsTest, KickIsALowThumpThatDiesAway) {
    const Decoded d = load("dekme.wav");
    ASSERT_GT(d.frames(), frames(0.15));
    const std::size_t hit = frames(0.05);
    double low = 0.0, high = 0.0;
    for (double hz = 40.0; hz < 300.0; hz += 20.0)
        low += toneAmplitude(d.left, 0, hit, hz);
    for (double hz = 2000.0; hz < 2260.0; hz += 20.0)
        high += toneAmplitude(d.left, 0, hit, hz);
    EXPECT_GT(low, 4.0 * high);
    EXPECT_LT(toDb(rms(d.left, d.frames() - frames(0.03), d.frames())), toDb(rms(d.left, 0, hit)) - 25.0);
}

TEST_F(MediaSoundsTest, GoalCheerSwellsAndFades) {
    const Decoded d = load("gol.wav");
    ASSERT_GT(d.frames(), frames(3.0));
    const std::size_t step = frames(0.25);
    std::vector<double> levels;
    for (std::size_t at = 0; at + step <= d.frames(); at += step)
        levels.push_back(rms(d.left, at, at + step));
    const auto loudest = std::max_element(levels.begin(), levels.end());
    const double peakAt = double(loudest - levels.begin()) * 0.25;
    EXPECT_GE(peakAt, 0.25);
    EXPECT_LE(peakAt, 2.0);
    EXPECT_LT(toDb(levels.front()), toDb(*loudest) - 3.0);  // it swells
    EXPECT_LT(toDb(levels.back()), toDb(*loudest) - 30.0);  // and fades out
    EXPECT_EQ(d.left.back(), 0.0);
}

TEST(MediaSounds, ForgingIsDeterministic) {
    const fs::path base = fs::temp_directory_path() / ("grallow-forge-sounds-" + std::to_string(getpid()));
    fs::remove_all(base);
    const fs::path a = base / "a", b = base / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    ASSERT_TRUE(forge::forgeSounds(a.string()));
    ASSERT_TRUE(forge::forgeSounds(b.string()));
    for (const ExpectedSound& s : kSounds) {
        SCOPED_TRACE(s.file);
        const std::vector<char> first = bytesOf(a / s.file);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == bytesOf(b / s.file));
    }
    fs::remove_all(base);
}

} // namespace
