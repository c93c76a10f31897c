// The sound layer: the recorder, the silent fallback, and the real SDL
// engine, whose mixed output SDL's "disk" driver writes to a file that the
// tests then measure.
#include "sound/RecordingSoundEngine.h"
#include "sound/SilentSoundEngine.h"
#include "sound/SoundEngine.h"
#include "sound_test_support.h"
#include "sounds/Mp3File.h"
#include "sounds/WavFile.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

// ---------------------------------------------------------------- recorder

TEST(RecordingSoundEngine, RemembersEveryCallInOrder) {
    sound::RecordingSoundEngine rec;
    // Without the track argument no handle comes back, so there is nothing to drop. A tracked
    // handle belongs to the caller, who must drop it.
    EXPECT_EQ(rec.play2D("a.wav"), nullptr);
    sound::Sound* b = rec.play2D("b.wav", true, false, true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(rec.play2D("c.mp3", false, true, false, sound::STREAM_ALWAYS, true), nullptr);

    // The fields follow the arguments of play2D: file, looped, paused, track, stream mode and the
    // last flag. Arguments left out must be recorded with their default values.
    const std::vector<sound::PlayCall> expected = {
        {"a.wav", false, false, false, 0, false},
        {"b.wav", true, false, true, 0, false},
        {"c.mp3", false, true, false, sound::STREAM_ALWAYS, true},
    };
    EXPECT_EQ(rec.calls(), expected);
    EXPECT_TRUE(rec.stops().empty());
    b->drop();
}

TEST(RecordingSoundEngine, TakeStartedReturnsTheCallsSinceThePreviousTake) {
    sound::RecordingSoundEngine rec;
    rec.play2D("one.wav");
    rec.play2D("two.wav", true);
    const std::vector<sound::PlayCall> first = rec.takeStarted();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].file, "two.wav");
    EXPECT_TRUE(first[1].looped);

    // Nothing was played since the last take, so the result is empty although two calls are on
    // record.
    EXPECT_TRUE(rec.takeStarted().empty());
    rec.play2D("three.wav");
    const std::vector<sound::PlayCall> second = rec.takeStarted();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].file, "three.wav");
    EXPECT_EQ(rec.calls().size(), 3u); // the full history stays
}

TEST(RecordingSoundEngine, TrackedHandlesRecordStopsAndDrops) {
    sound::RecordingSoundEngine rec;
    // Takes index 0 in the history, which makes music number 1 and crowd number 2.
    rec.play2D("ignored.wav");
    sound::Sound* music = rec.play2D("music.mp3", false, false, true);
    sound::Sound* crowd = rec.play2D("crowd.wav", true, false, true);
    EXPECT_EQ(rec.liveHandles(), 2);
    EXPECT_FALSE(music->isFinished());

    music->stop();
    EXPECT_TRUE(music->isFinished());
    EXPECT_FALSE(crowd->isFinished());
    // Stops are recorded as positions in the call history, so stopping music gives 1, not its
    // place among the tracked sounds.
    EXPECT_EQ(rec.stops(), (std::vector<std::size_t>{1}));

    // Stopping and dropping are separate: a stopped sound still needs its drop, and that is what
    // lowers the count of live handles.
    music->drop();
    EXPECT_EQ(rec.liveHandles(), 1);
    crowd->drop();
    EXPECT_EQ(rec.liveHandles(), 0);
}

TEST(RecordingSoundEngine, HandleMayOutliveTheEngine) {
    sound::Sound* s = nullptr;
    {
        sound::RecordingSoundEngine rec;
        s = rec.play2D("x.wav", false, false, true);
    }
    // The recorder is already destroyed here, so the handle must work from state that it keeps
    // alive itself.
    s->stop();
    EXPECT_TRUE(s->isFinished());
    s->drop();
}

// ---------------------------------------------------------- silent engine

struct SilentCase {
    // May be null, since the silent engine has to accept that as well.
    const char* file;
    bool looped, paused, track;
    int streamMode;
};

// The silent engine stands in where audio cannot be opened, so callers must be able to use it
// without special cases, even with missing files or odd stream modes.
TEST(SilentSoundEngine, AcceptsEveryCall) {
    sound::SilentSoundEngine silent;
    EXPECT_FALSE(silent.isAudible());
    const SilentCase cases[] = {
        {"../../media/duduk.wav", false, false, false, 0},
        {"../../media/stad.wav", true, false, true, 0},
        {"../../media/bocadale.mp3", false, true, true, sound::STREAM_ALWAYS},
        {"no/such/file.flac", true, true, true, sound::STREAM_NEVER},
        {"", false, false, true, 7},
        {nullptr, false, false, true, 0},
    };
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(null)");
        sound::Sound* s = silent.play2D(c.file, c.looped, c.paused, c.track, c.streamMode, true);
        // A handle comes back exactly when tracking was asked for, whatever the file is.
        ASSERT_EQ(s != nullptr, c.track);
        if (s) {
            // Finished from the start, even when looped or paused, so code that waits for a sound
            // to end does not wait forever.
            EXPECT_TRUE(s->isFinished());
            s->stop();
            s->stop();
            s->drop();
        }
    }
}

// ------------------------------------------------------- the SDL engine

// The real engine, mixing into a file (44.1 kHz, 16-bit stereo) in real time.
class DiskCapture {
public:
    // Starting an engine here needs the two variables already set, because SDL looks at them when
    // it opens the audio device.
    explicit DiskCapture(fs::path file)
        : file_(std::move(file)), driver_("SDL_AUDIODRIVER", "disk"), output_("SDL_DISKAUDIOFILE", file_.string()),
          engine_(sound::createSoundEngine()) {}

    sound::SoundEngine& engine() { return *engine_; }

    // A frame is 4 bytes, two channels of 16 bits, so 176400 bytes are 44100 frames or one second.
    // A file that does not exist yet counts as 0.
    std::size_t framesWritten() const {
        std::error_code ec;
        const auto bytes = fs::file_size(file_, ec);
        return ec ? 0 : std::size_t(bytes / 4);
    }

    // Waits until `more` frames have been captured after the current end.
    // The timeout only guards against a hung driver.
    bool waitFor(double seconds) {
        // The goal counts from what is already in the file: waitFor(0.1) with 10000 frames written
        // waits for 14410.
        const std::size_t goal = framesWritten() + frames(seconds);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (framesWritten() < goal) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Shuts the engine down, which closes the file, and returns the left
    // channel (mono sounds reach both channels alike).
    std::vector<double> finish() {
        // Must come first, since the file is complete only when the engine has closed it. After
        // this engine() has nothing to return, so finish() is the last call on a capture.
        engine_.reset();
        std::ifstream in(file_, std::ios::binary);
        // Half the file size is the number of 16-bit samples, and half of that the number of
        // frames: 8 bytes are 4 samples and 2 frames.
        std::vector<std::int16_t> pcm(fs::file_size(file_) / 2);
        in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * 2));
        return toUnit(pcm.data(), pcm.size() / 2, 2);
    }

private:
    // Members are built in this order and destroyed in reverse. The variables must be set before
    // the engine is created, and output_ takes its value from file_, so engine_ has to stay last
    // and file_ before output_.
    QuietSdlLog quiet_;
    fs::path file_;
    ScopedEnv driver_, output_;
    std::unique_ptr<sound::SoundEngine> engine_;
};

// Gives each test its own folder for the sounds it makes and the output it captures, with helpers
// to write a tone and to start a capture.
class SdlSoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run side by side apart. The folder is
        // cleared first in case an earlier process with the same id left one.
        dir_ = fs::temp_directory_path() /
               ("grallow-sound-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A mono sine of whole cycles, so that it also loops without a click.
    std::string tone(const std::string& name, double hz, double seconds, double amplitude) const {
        // For a tone without a click, hz times seconds must be a whole number: 1000 Hz for 0.05 s
        // is 50 cycles.
        forge::dsp::Samples s(frames(seconds));
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = amplitude * std::sin(2.0 * kPi * hz * double(i) / kRate);
        EXPECT_TRUE(forge::writeWav(path(name), s));
        return path(name);
    }

    // Captures run in real time, so a test pays for each second it waits. The name lets one test
    // make several captures without mixing their files.
    std::unique_ptr<DiskCapture> capture(const std::string& name = "out.raw") {
        auto c = std::make_unique<DiskCapture>(dir_ / name);
        // Checked before the wait: a silent engine writes no file, and waitFor would then run
        // until its 30 second limit.
        EXPECT_TRUE(c->engine().isAudible()) << "the disk driver should open";
        // Some silence first, so that the sound's start can be seen.
        EXPECT_TRUE(c->waitFor(0.1));
        return c;
    }

    fs::path dir_;
};

TEST_F(SdlSoundEngineTest, PlayedSoundIsHeardAfterSilence) {
    const std::string beep = tone("beep.wav", 1000.0, 0.3, 0.25);
    auto cap = capture();
    // Taken just before the call, so sound that begins earlier in the file cannot have come from
    // it.
    const std::size_t before = cap->framesWritten();
    EXPECT_EQ(cap->engine().play2D(beep.c_str()), nullptr); // untracked: no handle
    // Twice the length of the sound, which leaves room for buffering and for the silence that must
    // follow.
    ASSERT_TRUE(cap->waitFor(0.6));
    const std::vector<double> out = cap->finish();

    const Span heard = audible(out);
    ASSERT_GT(heard.length(), 0u) << "nothing was heard";
    EXPECT_GE(heard.begin, before);
    EXPECT_EQ(peak(out, 0, heard.begin), 0.0);               // silence before it
    // 0.3 s is 13230 frames. The two frames of tolerance are for the edges, where the sine is at
    // or close to zero and does not count as audible.
    EXPECT_NEAR(double(heard.length()), double(frames(0.3)), 2.0); // all of it, once
    // The RMS of a sine is its amplitude divided by the square root of 2, here about 0.177.
    EXPECT_NEAR(rms(out, heard.begin, heard.end), 0.25 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(peak(out), 0.25, 0.01);
    EXPECT_EQ(peak(out, heard.end, out.size()), 0.0); // and silence after
}

TEST_F(SdlSoundEngineTest, OverlappingSoundsMix) {
    const std::string low = tone("low.wav", 440.0, 1.0, 0.2);
    const std::string high = tone("high.wav", 1500.0, 1.0, 0.2);
    auto cap = capture();
    cap->engine().play2D(low.c_str());
    cap->engine().play2D(high.c_str());
    ASSERT_TRUE(cap->waitFor(1.3));
    const std::vector<double> out = cap->finish();

    // The two starts may fall into different mixer buffers (23 ms apart);
    // measure well inside the stretch where both play.
    const Span heard = audible(out);
    ASSERT_GT(heard.length(), frames(0.9));
    // One second of both tones minus 0.1 s at either end leaves the late start of one and the
    // early end of the other outside the window.
    const std::size_t from = heard.begin + frames(0.1), to = heard.begin + frames(0.9);
    EXPECT_NEAR(toneAmplitude(out, from, to, 440.0), 0.2, 0.02);
    EXPECT_NEAR(toneAmplitude(out, from, to, 1500.0), 0.2, 0.02);
    // Powers add for tones of different frequency: each has 0.2 * 0.2 / 2 = 0.02, together 0.04,
    // and the root of that is 0.2.
    EXPECT_NEAR(rms(out, from, to), 0.2, 0.01); // two sines of 0.2/sqrt(2) each
}

TEST_F(SdlSoundEngineTest, LoopedSoundKeepsPlayingUntilStopped) {
    const std::string beep = tone("beep.wav", 1000.0, 0.1, 0.25);
    auto cap = capture();
    // Looped and tracked: the handle is the test's only means of ending this sound.
    sound::Sound* handle = cap->engine().play2D(beep.c_str(), true, false, true);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(cap->waitFor(0.6));
    EXPECT_FALSE(handle->isFinished());
    handle->stop();
    EXPECT_TRUE(handle->isFinished());
    // Keeps recording after the stop, so that the file holds the silence measured at the end.
    ASSERT_TRUE(cap->waitFor(0.3));
    handle->drop();
    const std::vector<double> out = cap->finish();

    const Span heard = audible(out);
    // The tone lasts 0.1 s, so more than 0.45 s of sound needs at least five passes.
    EXPECT_GT(heard.length(), frames(0.45)); // several times its own length
    // Unbroken: every 10 ms of it holds the tone at full level.
    for (std::size_t at = heard.begin; at + frames(0.01) <= heard.end; at += frames(0.01))
        ASSERT_NEAR(rms(out, at, at + frames(0.01)), 0.25 / std::sqrt(2.0), 0.02) << "gap at frame " << at;
    // The end of the file must be silent for 0.2 s of the 0.3 s waited; the rest allows for sound
    // already buffered when stop() was called.
    EXPECT_GE(out.size() - heard.end, frames(0.2)); // silent after stop()
}

TEST_F(SdlSoundEngineTest, StopSilencesATrackedSound) {
    // Far longer than the whole capture, so if the sound ends within it, stop() was the cause.
    const std::string longTone = tone("long.wav", 700.0, 5.0, 0.25);
    auto cap = capture();
    sound::Sound* handle = cap->engine().play2D(longTone.c_str(), false, false, true);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(cap->waitFor(0.2));
    handle->stop();
    handle->stop(); // a second stop is harmless
    ASSERT_TRUE(cap->waitFor(0.3));
    handle->drop();
    const std::vector<double> out = cap->finish();

    const Span heard = audible(out);
    EXPECT_GT(heard.length(), 0u);
    EXPECT_LT(heard.length(), frames(5.0));
    EXPECT_GE(out.size() - heard.end, frames(0.2));
}

TEST_F(SdlSoundEngineTest, StopLeavesAReusedChannelAlone) {
    const std::string blip = tone("blip.wav", 1000.0, 0.05, 0.25);
    const std::string longTone = tone("long.wav", 700.0, 5.0, 0.25);
    auto cap = capture();
    // The handle is kept after the blip has ended, so it still refers to a channel that the mixer
    // may give to another sound.
    sound::Sound* old = cap->engine().play2D(blip.c_str(), false, false, true);
    ASSERT_NE(old, nullptr);
    // The blip ends in real time on the mixer's side, so the test polls for it, with a limit in
    // case it never does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!old->isFinished() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(old->isFinished());

    cap->engine().play2D(longTone.c_str()); // takes the channel the blip left
    old->stop();                            // must not touch the new sound
    old->drop();
    ASSERT_TRUE(cap->waitFor(0.4));
    const std::vector<double> out = cap->finish();

    const std::size_t end = out.size();
    // Looks at the last 0.1 s captured. The long tone lasts 5 s and only about 0.4 s has passed,
    // so it must still be at full level there.
    EXPECT_NEAR(rms(out, end - frames(0.1), end), 0.25 / std::sqrt(2.0), 0.02) << "the long tone was cut";
}

TEST_F(SdlSoundEngineTest, SoundStartedPausedIsNotHeard) {
    const std::string beep = tone("beep.wav", 1000.0, 0.2, 0.25);
    auto cap = capture();
    sound::Sound* handle = cap->engine().play2D(beep.c_str(), false, true, true);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(cap->waitFor(0.4));
    // A paused sound makes no noise but still holds its place, so it must not look finished to
    // code that cleans up ended sounds.
    EXPECT_FALSE(handle->isFinished()); // waiting, not gone
    handle->drop();
    // The whole capture is checked, including the time around the start, so even a short click
    // would fail.
    EXPECT_EQ(peak(cap->finish()), 0.0);
}

TEST_F(SdlSoundEngineTest, FilesThatCannotBePlayedGiveNoHandle) {
    std::ofstream(path("text.wav")) << "not a sound";
    std::ofstream(path("text.mp3")) << "not a tune either";
    auto cap = capture();
    // Covers a missing file and one with the wrong contents, each for WAV and MP3, since the two
    // kinds may be loaded in different ways.
    for (const std::string& file : {path("missing.wav"), path("missing.mp3"), path("text.wav"), path("text.mp3")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(cap->engine().play2D(file.c_str(), false, false, true), nullptr);
        // A failure remembered from the first try must give the same answer as the first try did.
        EXPECT_EQ(cap->engine().play2D(file.c_str(), true, false, true), nullptr); // again, from the cache
    }
    EXPECT_EQ(cap->engine().play2D(nullptr, false, false, true), nullptr);

    // The engine still plays what it can.
    const std::string beep = tone("beep.wav", 1000.0, 0.1, 0.25);
    // Shows that the failed loads used up no channel and left the mixer working.
    cap->engine().play2D(beep.c_str());
    ASSERT_TRUE(cap->waitFor(0.3));
    EXPECT_NEAR(peak(cap->finish()), 0.25, 0.01);
}

TEST_F(SdlSoundEngineTest, EachFileIsDecodedOnce) {
    const std::string beep = tone("beep.wav", 1000.0, 0.05, 0.25);
    auto cap = capture();
    sound::Sound* first = cap->engine().play2D(beep.c_str(), false, false, true);
    ASSERT_NE(first, nullptr);
    first->drop();
    // With the file gone, a second success can only come from what the engine kept in memory.
    fs::remove(beep);
    // Gone from the disk, the decoded sound is still at hand.
    sound::Sound* again = cap->engine().play2D(beep.c_str(), false, false, true);
    EXPECT_NE(again, nullptr);
    if (again)
        again->drop();
}

TEST_F(SdlSoundEngineTest, EnginesOpenOneAfterAnother) {
    const std::string beep = tone("beep.wav", 1000.0, 0.1, 0.25);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto cap = capture("round" + std::to_string(round) + ".raw");
        // SDL_mixer is one per process: a second engine meanwhile is silent.
        EXPECT_FALSE(sound::createSoundEngine()->isAudible());
        cap->engine().play2D(beep.c_str());
        ASSERT_TRUE(cap->waitFor(0.3));
        EXPECT_NEAR(peak(cap->finish()), 0.25, 0.01);
        // finish() has destroyed the engine by now, so SDL's audio must be closed again; otherwise
        // the next round could not open its own.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left open";
    }
}

TEST_F(SdlSoundEngineTest, CtrlCAndTermStillEndTheProgram) {
    // Puts the hint back to its default, under which SDL may install handlers of its own, so the
    // check depends on what the engine does and not on an earlier test.
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    auto cap = capture();
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        // With a null new action, sigaction changes nothing and only reports the handler in place.
        sigaction(sig, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "SDL took signal " << sig;
    }
}

// A tune written by the forge's MP3 writer, streamed looped: the decoder
// cuts the encoder's delay and padding, so one pass joins the next with no
// gap and no jump.  A 441 Hz sine repeats every 100 samples, so any glitch
// at the join shows as a difference between samples 100 apart.
TEST_F(SdlSoundEngineTest, LoopedMp3StreamJoinsWithoutAGap) {
    forge::dsp::Stereo tune(frames(1.0));
    // At 44100 samples a second, 441 Hz has a period of exactly 100 samples, and one second holds
    // 441 whole cycles, so the tune's end fits its beginning.
    for (std::size_t i = 0; i < tune.size(); ++i)
        tune.left[i] = tune.right[i] = 0.3 * std::sin(2.0 * kPi * 441.0 * double(i) / kRate);
    ASSERT_TRUE(forge::writeMp3(path("tune.mp3"), tune));

    auto cap = capture();
    sound::Sound* music = cap->engine().play2D(path("tune.mp3").c_str(), true, false, true);
    ASSERT_NE(music, nullptr);
    // Long enough for the one-second tune to pass its join twice, near 1.0 s and 2.0 s.
    ASSERT_TRUE(cap->waitFor(2.6));
    music->stop();
    music->drop();
    const std::vector<double> out = cap->finish();

    const Span heard = audible(out);
    ASSERT_GT(heard.length(), frames(2.4));
    double worst = 0.0;
    // Starts 0.05 s in and ends at 2.3 s, which keeps the start of the sound and the stop out of
    // the measurement while both joins stay inside it.
    for (std::size_t i = heard.begin + frames(0.05); i + 100 < heard.begin + frames(2.3); ++i)
        worst = std::max(worst, std::fabs(out[i + 100] - out[i]));
    // A tenth of the amplitude of 0.3: room for the losses of MP3 coding, while a shift of a few
    // samples at a join would go beyond it.
    EXPECT_LT(worst, 0.03) << "the loop has a seam";
    // A steady pattern alone could also be silence, so the level is checked as well.
    EXPECT_NEAR(rms(out, heard.begin + frames(0.05), heard.begin + frames(2.3)), 0.3 / std::sqrt(2.0), 0.02);
}

// ---------------------------------------------------- without a device

TEST(SoundEngineFallback, NoAudioDeviceGivesASilentEngine) {
    QuietSdlLog quiet;
    struct Case {
        const char* why;
        const char* driver;
        const char* file;
    };
    // Two different points of failure: in the first SDL's audio does not start at all, in the
    // second it starts but the device cannot be opened, and the start must then be undone.
    const Case cases[] = {
        {"SDL cannot initialise audio", "no-such-driver", ""},
        {"the device does not open", "disk", "/no/such/dir/out.raw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver), file("SDL_DISKAUDIOFILE", c.file);
        std::unique_ptr<sound::SoundEngine> e = sound::createSoundEngine();
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->isAudible());
        // A part of SDL left running after a failed open would show here as a bit that is not
        // zero.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left half open";
        sound::Sound* s = e->play2D("../../media/stad.wav", true, false, true);
        // The handle must be there even without a device, because the caller asked to track the
        // sound.
        ASSERT_NE(s, nullptr);
        s->stop();
        s->drop();
    }
}

// ALSA without a sound card, or with one: either way the engine keeps the
// terminal clean (libasound would print a dozen lines of its own).
TEST(SoundEngineFallback, OpeningThroughAlsaPrintsNothing) {
    const fs::path log = fs::temp_directory_path() / ("grallow-sound-stderr-" + std::to_string(getpid()));
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
        // Sends out anything still buffered before the switch, so that it does not end up in the
        // log and count as printed by the engine.
        std::fflush(stderr);
        // Keeps a copy of the real standard error so that it can be put back below.
        const int saved = dup(2);
        std::FILE* sink = std::fopen(log.c_str(), "w");
        ASSERT_NE(sink, nullptr);
        // Redirects the descriptor itself, which also catches text that a C library writes without
        // using this program's streams.
        dup2(fileno(sink), 2);
        // Created and destroyed in one statement, so that messages from closing the device are
        // caught too.
        sound::createSoundEngine().reset();
        // Must come before the descriptor is put back, or late text would go to the terminal and
        // be missing from the log.
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::fclose(sink);
    }
    std::ifstream in(log);
    const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(log);
    EXPECT_EQ(printed, "");
}

} // namespace
