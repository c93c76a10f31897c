// Ground 1 played in the simulator with one media file damaged at a time,
// each way the structure-aware damage tables know: a model index or count
// past what the model holds, a picture that lies about its size or cannot
// be decoded, a picture name that leads where no picture file is, a sound
// whose format cannot play, and a special file in place of a regular one.
// The simulator goes through the menus to a match as a player would, and
// must end normally, name the damaged file in one line, and stay small: a
// damage the checks miss shows as a crash, a hang or gigabytes.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MediaDamage.h"
#include "MediaFieldDamage.h"
#include "ModelDamage.h"
#include "ProcessRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMedia = GRALLOW_MEDIA_DIR;
// Exhibition, START (ground 1, eleven a side), then three seconds of play.
const char* const kScript = "menu\nclick 102\nclick 110\nrun 3000\n";
constexpr long kMostKiB = 600 * 1024;
constexpr int kMostSeconds = 60;

struct GroundCase {
    std::string what;
    // Damages the media folder `media`, where the game runs in `from`;
    // returns what the one line on standard error must name, or "" when
    // this damage does not apply.
    std::function<std::string(const fs::path& media, const fs::path& from)> damage;
};

// What ground 1 and the menus before it load, by kind.
const char* const kModels[] = {"noucamp/noucamp.3ds", "balls/orvenda.3ds", "trovik.b3d"};
const char* const kPictures[] = {"ece17de44843a5cf.jpg", "fontlucida.png", "skydome.jpg", "noucamp/pitch.jpg",
                                 "noucamp/net.png",      "balls/orvenda.png", "tskinbl.jpg"};
const char* const kWhistle = "duduk.wav";
const char* const kMenuMusic = "bocadale.mp3";

// A case that rewrites the bytes of the first of `files` that `change` fits
// (it returns false for one it does not).
GroundCase rewrite(const std::string& what, std::vector<std::string> files, std::function<bool(test::Bytes&)> change) {
    return {what, [=](const fs::path& media, const fs::path&) {
                for (const std::string& file : files) {
                    test::Bytes bytes = test::readBytes(media / file);
                    if (change(bytes)) {
                        test::writeBytes(media / file, bytes);
                        return file;
                    }
                }
                return std::string();
            }};
}
GroundCase rewrite(const std::string& what, const std::string& file, std::function<bool(test::Bytes&)> change) {
    return rewrite(what + ": " + file, std::vector<std::string>{file}, std::move(change));
}

std::vector<GroundCase> modelCases() {
    std::vector<GroundCase> cases;
    // Each damage to the first model it fits: the tests of single models
    // already do each to every model.
    for (const test::ModelDamage& d : test::modelDamages())
        cases.push_back(rewrite(d.what, std::vector<std::string>(std::begin(kModels), std::end(kModels)), d.apply));
    for (const char* model : kModels) {
        for (const test::PictureCase& c : test::pictureCases())
            cases.push_back({std::string(model) + " names " + c.what, [=](const fs::path& media, const fs::path& from) {
                                 const fs::path dir = (media / model).parent_path();
                                 const fs::path outside = media.parent_path() / "elsewhere" / "kit.jpg";
                                 fs::create_directories(outside.parent_path());
                                 fs::copy_file(media / "tskinbl.jpg", outside);
                                 const std::string named = c.make(dir, outside, from);
                                 if (named.empty())
                                     return std::string();
                                 test::namingPicture(kMedia / model, dir, named);
                                 return fs::path(named).is_absolute() ? named : fs::path(named).filename().string();
                             }});
    }
    return cases;
}

std::vector<GroundCase> pictureCases() {
    std::vector<GroundCase> cases;
    const struct {
        const char* what;
        std::uint32_t width, height;
    } sizes[] = {{"16000 a side", 16000, 16000}, {"26000 a side", 26000, 26000}, {"no pixels", 0, 512}};
    // Only the header lies: the file stays small, so only a check of the
    // declared size stops the decoder from asking for gigabytes.
    for (const char* picture : kPictures) {
        for (const auto& s : sizes)
            cases.push_back(rewrite(std::string("a header claiming ") + s.what, picture, [=](test::Bytes& b) {
                return test::setPictureSize(b, s.width, s.height);
            }));
        cases.push_back(rewrite("CMYK", picture, [](test::Bytes& b) {
            return test::jpegFrameAt(b) && (b = test::withComponents(b, 4), true);
        }));
    }
    return cases;
}

std::vector<GroundCase> soundCases() {
    using F = test::WavField;
    const struct {
        const char* what;
        F field;
        std::uint32_t value;
    } fields[] = {{"0 Hz", F::Rate, 0}, {"0 bits", F::Bits, 0}, {"255 channels", F::Channels, 255},
                  {"an unknown format tag", F::Tag, 0x1234}};
    std::vector<GroundCase> cases;
    for (const auto& f : fields)
        cases.push_back(rewrite(f.what, kWhistle, [=](test::Bytes& b) { return test::setWavField(b, f.field, f.value); }));
    cases.push_back(rewrite("garbage frames", kMenuMusic, [](test::Bytes& b) {
        const std::vector<std::size_t> frames = test::mp3Frames(b);
        if (frames.size() < 8)
            return false;
        for (std::size_t i = 2; i + 1 < frames.size(); i += 3)
            test::noise(b, frames[i], frames[i + 1], unsigned(i));
        return true;
    }));
    return cases;
}

// Something other than a regular file where the game opens one itself.
std::vector<GroundCase> specialFileCases() {
    std::vector<GroundCase> cases;
    for (const char* file : {"noucamp/pitch.jpg", "noucamp/noucamp.3ds", kWhistle, "fontlucida.png"})
        for (const test::SpecialFile& special : test::kSpecialFiles)
            cases.push_back({std::string(special.what) + " as " + file,
                             [file, make = special.make](const fs::path& media, const fs::path&) {
                                 fs::remove(media / file);
                                 return make(media / file) ? std::string(file) : std::string();
                             }});
    return cases;
}

// A copy of the game's simulator beside a copy of its media, as installed.
class DamagedGround : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tree_.path() / "bin" / "linux");
        fs::copy_file(GRALLOW_SIM, sim());
        fs::permissions(sim(), fs::perms::owner_all);
        std::ofstream(tree_.path() / "script.sim") << kScript;
    }
    fs::path sim() const { return tree_.path() / "bin" / "linux" / "grallow-sim"; }
    fs::path media() const { return tree_.path() / "media"; }

    // Runs the script on the media as they are now; what it said on standard error.
    test::MeasuredRun run(std::string& said) const {
        const fs::path err = tree_.path() / "stderr.txt";
        const test::MeasuredRun r = test::runMeasured(sim().string(), sim().parent_path().string(),
                                                      (tree_.path() / "script.sim").string(), err.string(),
                                                      kMostSeconds);
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        said = text.str();
        return r;
    }

    // Plays ground 1 on a fresh copy of the media with `c` done to it.
    void play(const GroundCase& c) {
        SCOPED_TRACE(c.what);
        fs::remove_all(media());
        fs::remove_all(tree_.path() / "elsewhere");
        fs::copy(kMedia, media(), fs::copy_options::recursive);
        const std::string names = c.damage(media(), sim().parent_path());
        if (names.empty())
            return;
        ++played_;
        std::string text;
        const test::MeasuredRun r = run(text);
        EXPECT_FALSE(r.timedOut) << "still running after " << kMostSeconds << " s";
        EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal << "\n" << text;
        EXPECT_EQ(r.exitCode, 0) << text;
        EXPECT_LT(r.peakKiB, kMostKiB) << "peak " << r.peakKiB / 1024 << " MiB";
        int ours = 0, naming = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("grallow: ", 0) == 0) {
                ++ours;
                naming += line.find(names) != std::string::npos;
            }
        EXPECT_EQ(naming, 1) << "no line names " << names << ":\n" << text;
        EXPECT_EQ(ours, 1) << text;
        peakKiB_ = std::max(peakKiB_, r.peakKiB);
    }

    void playAll(const std::vector<GroundCase>& cases) {
        for (const GroundCase& c : cases)
            play(c);
        EXPECT_GT(played_, 0);
        std::printf("%d damaged files played, peak resident size %ld MiB\n", played_, peakKiB_ / 1024);
    }

    test::TempDir tree_{"damaged-ground"};
    int played_ = 0;
    long peakKiB_ = 0;
};

// The intact media say nothing, so each damaged run's one line is its own.
TEST_F(DamagedGround, IntactMediaPlaySilently) {
    fs::copy(kMedia, media(), fs::copy_options::recursive);
    std::string said;
    EXPECT_EQ(run(said).exitCode, 0) << said;
    EXPECT_EQ(said.find("grallow: "), std::string::npos) << said;
}

TEST_F(DamagedGround, ModelsDamagedInsideTheirChunks) { playAll(modelCases()); }
TEST_F(DamagedGround, PicturesThatLieOrCannotBeDecoded) { playAll(pictureCases()); }
TEST_F(DamagedGround, SoundsThatCannotPlay) { playAll(soundCases()); }
TEST_F(DamagedGround, SpecialFilesInPlaceOfRegularOnes) { playAll(specialFileCases()); }

} // namespace
