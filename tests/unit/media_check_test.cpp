// The media checkers against damaged copies of the real forged files: every
// kind of damage to every kind of file is found, and every forged file, as
// the build makes it, passes.
#include "media/ModelCheck.h"
#include "media/PictureCheck.h"
#include "media/SoundCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MediaDamage.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace grallow::media;

namespace {

using test::kMedia;

enum class Kind { Picture, Model, Sound };

Problem check(Kind kind, const std::string& path) {
    switch (kind) {
    case Kind::Picture: return checkPicture(path);
    case Kind::Model: return checkModel(path);
    case Kind::Sound: return checkSound(path);
    }
    return std::nullopt;
}

struct MediaFile {
    const char* name;
    Kind kind;
    test::LengthField length;
};

void PrintTo(const MediaFile& f, std::ostream* os) { *os << f.name; }

// One file of each kind and format the game loads.  The length fields are
// those of the first segment or chunk: a JPEG's first segment after SOI, a
// PNG's IHDR, the first chunk inside a 3DS or B3D model and a WAVE's format
// chunk; an MP3 has frames but no lengths.
const MediaFile kFiles[] = {
    {"ece17de44843a5cf.jpg", Kind::Picture, {4, 2, true, 1, 0xFFFF}},
    {"noucamp/pitch.jpg", Kind::Picture, {4, 2, true, 1, 0xFFFF}},
    {"fontlucida.png", Kind::Picture, {8, 4, true, 5, 0x7FFFFFF0}},
    {"noucamp/noucamp.3ds", Kind::Model, {8, 4, false, 3, 0x7FFFFFF0}},
    {"str7/bridge.3ds", Kind::Model, {8, 4, false, 0, 0x00FFFFFF}},
    {"balls/orvenda.3ds", Kind::Model, {8, 4, false, 5, 0xFFFFFFF0}},
    {"trovik.b3d", Kind::Model, {16, 4, false, 0xFFFFFFF8, 0x7FFFFFF0}},
    {"duduk.wav", Kind::Sound, {16, 4, false, 2, 0x7FFFFFF0}},
    {"bocadale.mp3", Kind::Sound, {}},
};

class DamagedMedia : public ::testing::TestWithParam<MediaFile> {};

TEST_P(DamagedMedia, EveryDamageIsFoundAndNamed) {
    const MediaFile& f = GetParam();
    test::TempDir dir("damaged-media");
    const fs::path copy = dir.path() / f.name;
    ASSERT_TRUE(fs::is_regular_file(kMedia / f.name)) << "the build forges " << f.name;

    fs::create_directories(copy.parent_path());
    fs::copy_file(kMedia / f.name, copy);
    EXPECT_EQ(check(f.kind, copy), std::nullopt) << "the intact copy passes";

    for (test::Damage d : test::kEveryDamage) {
        SCOPED_TRACE(test::damageName(d));
        if (!test::writeDamaged(kMedia / f.name, d, f.length, copy))
            continue;
        const Problem problem = check(f.kind, copy);
        ASSERT_TRUE(problem.has_value());
        if (d == test::Damage::Missing)
            EXPECT_EQ(*problem, "missing");
        else
            EXPECT_EQ(problem->rfind("damaged: ", 0), 0u) << *problem;
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedMedia, ::testing::ValuesIn(kFiles),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A cut file says so, a lying length names the chunk: the report tells a
// player what happened to the file.
TEST(DamagedMedia, ReportsSayWhatIsWrong) {
    const struct {
        const char* name;
        Kind kind;
        test::Damage damage;
        test::LengthField length;
        const char* says;
    } cases[] = {
        {"ece17de44843a5cf.jpg", Kind::Picture, test::Damage::Cut50, {}, "truncated JPEG data"},
        {"fontlucida.png", Kind::Picture, test::Damage::Cut90, {}, "truncated PNG data"},
        {"fontlucida.png", Kind::Picture, test::Damage::RandomBytes, {}, "not a JPEG or PNG picture"},
        {"noucamp/noucamp.3ds", Kind::Model, test::Damage::Cut90, {}, "truncated 3DS data"},
        {"noucamp/noucamp.3ds", Kind::Model, test::Damage::BogusShortLength, {8, 4, false, 3, 0},
         "bogus 3DS chunk length 3"},
        {"trovik.b3d", Kind::Model, test::Damage::Cut50, {}, "truncated B3D data"},
        {"trovik.b3d", Kind::Model, test::Damage::BogusShortLength, {16, 4, false, 0xFFFFFFF8, 0},
         "bogus B3D chunk length -8"},
        {"duduk.wav", Kind::Sound, test::Damage::Cut50, {}, "truncated WAVE data"},
        {"bocadale.mp3", Kind::Sound, test::Damage::Cut90, {}, "truncated MP3 data"},
    };
    test::TempDir dir("damage-reports");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + test::damageName(c.damage));
        const fs::path copy = dir.path() / c.name;
        ASSERT_TRUE(test::writeDamaged(kMedia / c.name, c.damage, c.length, copy));
        const Problem problem = check(c.kind, copy);
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
    }
}

// Every file the forge writes passes its checker, and every picture a model
// names is there and passes too: the checks hold nothing good back.
TEST(ForgedMedia, EveryFilePasses) {
    int seen = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kMedia)) {
        if (!e.is_regular_file())
            continue;
        const std::string ext = e.path().extension().string();
        const std::string path = e.path().string();
        SCOPED_TRACE(path);
        if (ext == ".jpg" || ext == ".png") {
            EXPECT_EQ(checkPicture(path), std::nullopt);
        } else if (ext == ".3ds" || ext == ".b3d") {
            const ModelWalk walk = walkModel(path);
            EXPECT_EQ(walk.problem, std::nullopt);
            EXPECT_FALSE(walk.textures.empty()) << "every model is textured";
            for (const std::string& texture : walk.textures)
                EXPECT_EQ(checkPicture((e.path().parent_path() / texture).string()), std::nullopt) << texture;
        } else if (ext == ".wav" || ext == ".mp3") {
            EXPECT_EQ(checkSound(path), std::nullopt);
        } else {
            ADD_FAILURE() << "a media file of a kind nobody checks";
        }
        ++seen;
    }
    EXPECT_GT(seen, 20);
}

} // namespace

namespace {

// A model of `levels` chunks each holding the next, as a forged file could
// be: the walk must refuse it rather than recurse until the stack runs out.
Bytes nested3ds(std::size_t levels) {
    Bytes b(6 * levels, 0);
    for (std::size_t i = 0; i < levels; ++i) {
        const std::uint16_t id = i == 0 ? 0x4D4D : 0x3D3D;
        const std::uint32_t length = std::uint32_t(6 * (levels - i));
        b[6 * i] = std::uint8_t(id), b[6 * i + 1] = std::uint8_t(id >> 8);
        for (int k = 0; k < 4; ++k)
            b[6 * i + 2 + k] = std::uint8_t(length >> (8 * k));
    }
    return b;
}

Bytes nestedB3d(std::size_t levels) {
    constexpr std::size_t node = 8 + 1 + 40; // header, empty name, position, scale, rotation
    Bytes b = {'B', 'B', '3', 'D', 0, 0, 0, 0, 1, 0, 0, 0};
    const std::size_t body = 4 + node * levels;
    for (int k = 0; k < 4; ++k)
        b[4 + k] = std::uint8_t(body >> (8 * k));
    for (std::size_t i = 0; i < levels; ++i) {
        const std::size_t length = node * (levels - i) - 8;
        const std::size_t at = b.size();
        b.resize(at + node, 0);
        std::copy_n("NODE", 4, b.begin() + at);
        for (int k = 0; k < 4; ++k)
            b[at + 4 + k] = std::uint8_t(length >> (8 * k));
    }
    return b;
}

TEST(DamagedMedia, ADeepNestOfChunksIsRefused) {
    for (const Bytes& model : {nested3ds(200000), nestedB3d(200000)}) {
        const Problem problem = walkModelBytes(model, "nest").problem;
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("nested too deeply"), std::string::npos) << *problem;
    }
    EXPECT_EQ(walkModelBytes(nested3ds(20), "nest").problem, std::nullopt) << "a shallow nest is a model";
}

} // namespace
