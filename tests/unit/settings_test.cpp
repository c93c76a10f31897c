/*
 * Checks that settings survive the trip to text and file and back, and that nothing found in or at
 * the file does worse than cost the values that cannot be read. The first tests work on strings
 * alone: settingsText against parseSettings, the address and port checks, and the choice of path.
 * The SettingsFileTest cases then use real files in a folder of their own, reading damaged ones,
 * saving over obstacles, and saving from child processes that race or are killed. Most compare
 * with the three constant settings below, so a mixed or half-written file would match none of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "TestSupport.h"

namespace grallow {
// Failures show the settings as the file would hold them.
void PrintTo(const Settings& s, std::ostream* os) { *os << "\n" << settingsText(s); }
} // namespace grallow

namespace fs = std::filesystem;
using namespace grallow;
using namespace std::string_literals;

namespace {

const Settings defaults{};
// Several values sit at the edge of what is accepted: volume 0, host port 1, and 65535 in the
// address. The scales here and below, 0.5 and 0.625, are exact in binary, so they compare equal
// after going through text.
const Settings allChanged{.rules = Rules::designed, .level = cpu::Level::hard, .length = MatchLength::endless,
                          .cameraView = 1, .goalReplays = false, .musicVolume = 0, .effectsVolume = 0, .mute = true,
                          .fullscreen = true, .renderScale = {false, 0.5f}, .joinAddress = "Pitch-2.example:65535",
                          .hostPort = 1};
const Settings someChanged{.level = cpu::Level::easy, .length = MatchLength::ten, .musicVolume = 55,
                           .effectsVolume = 7, .fullscreen = true, .renderScale = {false, 0.625f},
                           .joinAddress = "127.0.0.1"};

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file when
// this returns.
void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// What is at a path, to tell whether a failed save changed it.
std::string snapshot(const fs::path& p) {
    if (fs::is_directory(p)) {
        std::string list = "folder:";
        for (const auto& e : fs::directory_iterator(p))
            list += " " + e.path().filename().string();
        return list;
    }
    // Has to come before the read below: opening a FIFO that has no writer would wait for ever.
    if (fs::is_fifo(p))
        return "fifo";
    return fs::exists(p) ? "file: " + test::bytesOf<std::string>(p) : "nothing";
}

bool hasControlCharacters(const std::string& s) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would count
    // as control characters.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; });
}

// Files a save left beside the settings file.
int temporaries(const fs::path& file) {
    std::error_code ec;
    int n = 0;
    // Matches by prefix, so whatever a save appends after ".new" is counted too. A parent folder
    // that does not exist sets ec and gives 0.
    for (const auto& e : fs::directory_iterator(file.parent_path(), ec))
        n += e.path().filename().string().starts_with(file.filename().string() + ".new");
    return n;
}

class SettingsFileTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "grallow-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = name;
    }
    void TearDown() override {
        // Cases make folders read-only; they must be writable to go.
        std::error_code ec;
        // The body runs before the iterator goes down into the folder, so the permission is there
        // in time. Links are passed over because fs::permissions follows them and would change a
        // folder outside this one.
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_directory(ec) && !e.is_symlink(ec))
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
};

TEST(SettingsText, ReadsBackWhatItWrites) {
    for (const Settings& s : {defaults, allChanged, someChanged}) {
        SCOPED_TRACE(settingsText(s));
        const SettingsRead read = parseSettings(settingsText(s));
        EXPECT_EQ(read.settings, s);
        // The writer's own text must not set off a complaint either; equal settings alone would
        // not show that.
        EXPECT_TRUE(read.problems.empty());
    }
}

// The words a player finds, and may type, in the file.
TEST(SettingsText, WritesEachKeyInItsSection) {
    const std::string text = settingsText(allChanged);
    // The newline before a key ties it to the start of a line, and the one after the value rules
    // out a longer value that merely begins the same way.
    for (const char* line : {"[match]\n", "\nrules = designed\n", "\ndifficulty = hard\n", "\nlength = endless\n",
                             "\ncamera = follow\n", "[sound]\n", "\nmusic_volume = 0\n", "\neffects_volume = 0\n",
                             "\nmute = yes\n", "[screen]\n", "\nfullscreen = yes\n", "\nrender_scale = 0.5\n", "[network]\n",
                             "\njoin_address = Pitch-2.example:65535\n", "\nhost_port = 1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("[match]"), text.find("[sound]"));
    EXPECT_LT(text.find("[sound]"), text.find("[screen]"));
    EXPECT_LT(text.find("[screen]"), text.find("[network]"));
    // No address yet: the key stands alone, without a value to read back wrong.
    const std::string none = settingsText(defaults);
    EXPECT_NE(none.find("\njoin_address =\n"), std::string::npos) << none;
    EXPECT_NE(none.find("\nhost_port = 29460\n"), std::string::npos) << none;
    EXPECT_NE(none.find("\nrender_scale = auto\n"), std::string::npos) << none;
}

// The address is handed to the network as it stands, so nothing but a host
// and a port gets through.
TEST(SettingsText, JoinAddressesAndPortsAreCheckedWhole) {
    struct Case {
        std::string text;
        bool address;
        std::optional<unsigned> port;
    };
    // Each text goes to both checks, since a number can also be a host name: "65536" is an
    // accepted host but no port, and "00080" is port 80. The limit of 253 characters is on the
    // host alone, so 253 letters followed by ":65535" still pass.
    const Case cases[] = {
        {"localhost", true, std::nullopt},
        {"127.0.0.1:29460", true, std::nullopt},
        {"Pitch-2.Example.org:1", true, std::nullopt},
        {std::string(253, 'a') + ":65535", true, std::nullopt},
        {"1", true, 1},
        {"65535", true, 65535},
        {"00080", true, 80},
        {std::string(254, 'a'), false, std::nullopt},
        {"", false, std::nullopt},
        {":29460", false, std::nullopt},
        {"host:", false, std::nullopt},
        {"host:0", false, std::nullopt},
        {"host:65536", false, std::nullopt},
        {"host:123456", false, std::nullopt},
        {"host:80:81", false, std::nullopt},
        {"[::1]:80", false, std::nullopt},
        {" host", false, std::nullopt},
        {"host ", false, std::nullopt},
        {"ho st", false, std::nullopt},
        {"h\xc3\xa9te", false, std::nullopt},
        {"host;rm", false, std::nullopt},
        {"host:+80", false, std::nullopt},
        {"0", true, std::nullopt},
        {"65536", true, std::nullopt},
        {"-1", true, std::nullopt},
        {"8 0", false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isJoinAddress(c.text), c.address) << '"' << c.text << '"';
        EXPECT_EQ(portNamed(c.text), c.port) << '"' << c.text << '"';
    }
}

TEST(SettingsPath, ComesFromXdgConfigHomeOrHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string path;
    };
    // A folder counts only if its path is absolute: "cfg" and the empty string are passed over
    // just like an unset variable, and HOME is held to the same rule. With neither usable the path
    // is empty, which the next test reads as the defaults.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/grallow/settings.ini"},
        {"/cfg/", nullptr, "/cfg/grallow/settings.ini"},
        {"cfg", "/home/u", "/home/u/.config/grallow/settings.ini"},
        {"", "/home/u", "/home/u/.config/grallow/settings.ini"},
        {nullptr, "/home/u", "/home/u/.config/grallow/settings.ini"},
        {"cfg", "home", ""},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsPath(c.xdg, c.home), c.path)
            << "XDG_CONFIG_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultsQuietly) {
    // The first path lacks its folder as well as its file; the second is the empty path
    // settingsPath gives when it finds no place.
    for (const std::string& path : {(dir / "grallow" / "settings.ini").string(), std::string()}) {
        const SettingsRead read = readSettings(path);
        EXPECT_EQ(read.settings, defaults) << path;
        EXPECT_TRUE(read.problems.empty()) << path;
        EXPECT_EQ(read.message, "") << path;
    }
}

TEST_F(SettingsFileTest, DamagedOrOddFilesKeepWhatCanBeRead) {
    using Make = std::function<void(const fs::path&)>;
    // The bytes are captured by value because the returned function runs later, from the table,
    // when the parameter is gone.
    auto text = [](std::string bytes) { return Make([bytes](const fs::path& p) { writeBytes(p, bytes); }); };
    // Ten problems, of which the message names the first three, k0 to k2, and counts the other 7.
    std::string manyUnknown;
    for (int i = 0; i < 10; ++i)
        manyUnknown += "k" + std::to_string(i) + " = 1\n";
    // The make function puts something at the settings path. The settings read back are compared
    // whole, so a field that expected does not name must have kept its default. Each entry of says
    // must occur somewhere in the one message.
    struct Case {
        const char* name;
        Make make;
        Settings expected;
        std::vector<std::string> says;  // empty: no message at all
        bool readsAsRoot = false;       // root reads whatever the permissions say
    };
    const Case cases[] = {
        {"unknown keys", text("[match]\nlength = 10\ncolour = red\n[sound]\nvolume = 3\n"),
         {.length = MatchLength::ten}, {"unknown key colour", "unknown key volume"}},
        {"volumes out of range", text("[sound]\nmusic_volume = 150\neffects_volume = -5\nmute = yes\n"),
         {.mute = true}, {"music_volume (\"150\")", "effects_volume (\"-5\")"}},
        {"seven minutes a half", text("[match]\nlength = 7\nrules = designed\n"), {.rules = Rules::designed},
         {"bad value for length (\"7\")"}},
        {"words where values go",
         text("[match]\ndifficulty = impossible\ncamera = drone\n[screen]\nfullscreen = maybe\n[sound]\nmute = true\n"),
         {.mute = true}, {"difficulty (\"impossible\")", "camera (\"drone\")", "fullscreen (\"maybe\")"}},
        {"a render scale out of reach", text("[screen]\nrender_scale = 0.4\nfullscreen = yes\n"), {.fullscreen = true},
         {"render_scale (\"0.4\")"}},
        {"NUL bytes", text("[match]\nrules = designed\nlen\0gth = 3\n[screen]\nfullscreen = 1\n"s),
         {.rules = Rules::designed, .fullscreen = true}, {"line 3 is not text"}},
        {"stray high bytes", text("\xff\xfe\x9c\x80\n[sound]\nmusic_volume = 20\n\xc3(\x90\n"), {.musicVolume = 20},
         {"2 lines are not text, the first line 1"}},
        {"a line without '='", text("[match]\ndifficulty hard\nlength = 3\n"), {.length = MatchLength::three},
         {"line 2 \"difficulty hard\" has no '='"}},
        {"a key given twice", text("[match]\nlength = 3\nlength = 10\n"), {.length = MatchLength::three},
         {"length given again on line 3"}},
        {"a key in another section", text("[sound]\nfullscreen = yes\n"), defaults, {"fullscreen belongs in [screen]"}},
        {"a section of a newer game", text("[lobby]\ncamera = c\n[screen]\nfullscreen = yes\n"), {.fullscreen = true},
         {"unknown section [lobby]"}},
        {"network settings", text("[network]\njoin_address = Home.Example:4000\nhost_port = 30000\n"),
         {.joinAddress = "Home.Example:4000", .hostPort = 30000}, {}},
        {"a port out of range", text("[network]\nhost_port = 65536\njoin_address = far.example\n"),
         {.joinAddress = "far.example"}, {"bad value for host_port (\"65536\")"}},
        {"a port in words", text("[network]\nhost_port = http\n"), defaults, {"bad value for host_port (\"http\")"}},
        {"an address that is no host", text("[network]\njoin_address = far host; rm -rf\nhost_port = 7\n"),
         {.hostPort = 7}, {"bad value for join_address (\"far host\")"}},
        {"an address too long", text("[network]\njoin_address = " + std::string(254, 'a') + "\n"), defaults,
         {"bad value for join_address (\"aaaaaaaaaaaaaaaaaaaa...\")"}},
        {"an address with a bad port", text("[network]\njoin_address = far.example:0\n"), defaults,
         {"bad value for join_address (\"far.example:0\")"}},
        {"a network section without its keys", text("[network]\n# nothing yet\n"), defaults, {}},
        {"tabs, accents and a long value", text("rules = d\xc3\xa9\tsigned\nlength = " + std::string(5000, 'x') + "\n"),
         defaults, {"rules (\"d???signed\")", "length (\"xxxxxxxxxxxxxxxxxxxx...\")"}},
        {"many problems", text(manyUnknown), defaults, {"unknown key k0", "unknown key k2", "and 7 more"}},
        {"written by hand",
         text("\xEF\xBB\xBF; edited by hand\r\nfullscreen = 1\r\n\r\n[ Match ]\r\n  Rules=Designed  \r\n"
              "\tdifficulty = HARD # the best\r\n[SOUND]\r\nMute = True\r\neffects_volume=\t9\r\n"),
         {.rules = Rules::designed, .level = cpu::Level::hard, .effectsVolume = 9, .mute = true, .fullscreen = true},
         {}},
        {"an empty file", text(""), defaults, {}},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, defaults, {"is not a regular file"}},
        {"a FIFO with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, defaults,
         {"is not a regular file"}},
        {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, defaults, {"is not a regular file"}},
        {"an unreadable file",
         [](const fs::path& p) {
             writeBytes(p, "mute = yes\n");
             // Taken away only after writing, as the file could not be opened for writing
             // afterwards.
             fs::permissions(p, fs::perms::none);
         },
         defaults, {"Permission denied"}, true},
        {"a huge file",
         [](const fs::path& p) {
             std::string bytes = "[screen]\nfullscreen = yes\n";
             // Stops at the first size above the limit: 26 bytes and 6552 lines of 10 make 65546,
             // ten more than 65536. The valid fullscreen line at the top must still be ignored, so
             // a file that is too large is not read in part.
             while (bytes.size() <= 64 * 1024)
                 bytes += "# padding\n";
             writeBytes(p, bytes);
         },
         defaults, {"is too large"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.readsAsRoot && ::geteuid() == 0)
            continue;
        const fs::path folder = dir / std::to_string(n++);
        fs::create_directory(folder);
        const std::string path = (folder / "settings.ini").string();
        c.make(path);
        const SettingsRead read = readSettings(path);
        EXPECT_EQ(read.settings, c.expected);
        if (c.says.empty()) {
            EXPECT_EQ(read.message, "");
            continue;
        }
        // The message must say which program and which file it is about, since the player may see
        // it among other output.
        EXPECT_TRUE(read.message.starts_with("grallow: " + path + ": ")) << read.message;
        for (const std::string& words : c.says)
            EXPECT_NE(read.message.find(words), std::string::npos) << "no " << words << " in " << read.message;
        EXPECT_FALSE(hasControlCharacters(read.message)) << read.message;
        // Keeps the message short however much the file holds: the row with a value of 5000
        // characters has to stay under 200 beyond the path.
        EXPECT_LT(read.message.size(), path.size() + 200) << read.message;
    }
}

TEST_F(SettingsFileTest, SavingMakesMissingFoldersAndReplacesTheFile) {
    const fs::path path = dir / "a" / "b" / "grallow" / "settings.ini";
    // The first round creates the folders and the file, the later ones replace it. A replacement
    // that left the end of a longer old text behind would show up as a problem or a wrong value.
    for (const Settings& s : {allChanged, someChanged, defaults}) {
        SCOPED_TRACE(settingsText(s));
        std::string error;
        ASSERT_TRUE(writeSettings(path.string(), s, error)) << error;
        EXPECT_EQ(error, "");
        const SettingsRead read = readSettings(path.string());
        EXPECT_EQ(read.settings, s);
        EXPECT_EQ(read.message, "");
        EXPECT_EQ(temporaries(path), 0);
    }
    // The folder made on the way is open to its owner alone. The mask leaves out the set-id and
    // sticky bits.
    EXPECT_EQ(fs::status(dir / "a").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileAndNoTemporary) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> prepare;  // returns the settings path
        // Only the read-only folder depends on permissions; the other obstacles stop root as well,
        // so they are tested for every user.
        bool failsAsRoot = true;                               // root writes whatever the permissions say
    };
    const Case cases[] = {
        {"a folder that cannot be made",
         [](const fs::path& d) {
             // A plain file stands where a folder is needed, so nothing can be created below it.
             writeBytes(d / "plain", "a file, not a folder");
             return d / "plain" / "grallow" / "settings.ini";
         }},
        {"a folder at the path",
         [](const fs::path& d) {
             fs::create_directories(d / "settings.ini");
             // The folder is not empty, so the snapshot would show if the save had cleared it out
             // of the way.
             writeBytes(d / "settings.ini" / "inside", "kept");
             return d / "settings.ini";
         }},
        {"a FIFO at the path",
         [](const fs::path& d) {
             // EXPECT and not ASSERT, because ASSERT returns without a value and this function has
             // to return a path.
             EXPECT_EQ(::mkfifo((d / "settings.ini").c_str(), 0600), 0);
             return d / "settings.ini";
         }},
        {"a read-only folder",
         [](const fs::path& d) {
             std::string error;
             EXPECT_TRUE(writeSettings((d / "settings.ini").string(), someChanged, error)) << error;
             // Without write permission no name can be added or replaced in the folder. Read and
             // search stay, so that snapshot and temporaries can still look inside.
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
             return d / "settings.ini";
         },
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.failsAsRoot && ::geteuid() == 0)
            continue;
        const fs::path folder = dir / std::to_string(n++);
        fs::create_directory(folder);
        const std::string path = c.prepare(folder).string();
        // Taken after the obstacle is in place. In the read-only case the file holds someChanged
        // and the save tries allChanged, so even a partial write would alter it.
        const std::string before = snapshot(path);
        std::string error;
        EXPECT_FALSE(writeSettings(path, allChanged, error));
        EXPECT_TRUE(error.starts_with("grallow: " + path + ": ")) << error;
        EXPECT_FALSE(hasControlCharacters(error)) << error;
        EXPECT_EQ(snapshot(path), before);
        EXPECT_EQ(temporaries(path), 0);
    }
}

// What the game does not know stays in the file, where it was; a link to
// the file (a dotfiles folder) stays a link, and the file it names is saved.
TEST_F(SettingsFileTest, SavingKeepsCommentsUnknownSectionsAndLinks) {
    // The camera key under [newer] has a name the game knows, but in a section it does not: it
    // must stay in the file without being taken for the camera setting, which the comparison with
    // someChanged below proves.
    const std::string mine = "# my own note\n[match]\n# about the level\ndifficulty = normal\nfuture = 3\n\n[newer]\ncamera = far\n";
    fs::create_directories(dir / "dotfiles");
    writeBytes(dir / "dotfiles" / "grallow.ini", mine);
    fs::create_directories(dir / "grallow");
    const fs::path link = dir / "grallow" / "settings.ini";
    // A relative target is resolved from the folder of the link, so it leads from grallow to its
    // neighbour dotfiles.
    fs::create_symlink("../dotfiles/grallow.ini", link);
    std::string error;
    ASSERT_TRUE(writeSettings(link.string(), someChanged, error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    // Read by its real name, since a save that replaced the link with a file of its own would look
    // right when read through the link.
    const std::string saved = test::bytesOf<std::string>(dir / "dotfiles" / "grallow.ini");
    for (const char* kept : {"# my own note\n", "# about the level\n", "future = 3\n", "[newer]\ncamera = far\n"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in:\n" << saved;
    EXPECT_NE(saved.find("difficulty = easy\n"), std::string::npos) << saved;
    // The old line must be changed and not joined by a second one: the first of two equal keys
    // counts, so a leftover "normal" would hide the new value.
    EXPECT_EQ(saved.find("difficulty = normal"), std::string::npos) << saved;
    EXPECT_EQ(readSettings(link.string()).settings, someChanged);
    // Looks beside the file the link names, not beside the link.
    EXPECT_EQ(temporaries(dir / "dotfiles" / "grallow.ini"), 0);
}

// Nothing put where a save's temporary file used to go (a FIFO nobody
// reads) can make it wait, and two games saving at once never tear the file.
TEST_F(SettingsFileTest, TwoGamesSavingAtOnceLeaveAWholeFile) {
    const fs::path path = dir / "settings.ini";
    // Opening a FIFO for writing waits until someone reads it, so a save that used this fixed name
    // would hang here.
    ASSERT_EQ(::mkfifo((path.string() + ".new").c_str(), 0600), 0);
    std::string error;
    ASSERT_TRUE(writeSettings(path.string(), someChanged, error)) << error;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        // The child leaves through _exit, so it neither carries on with the remaining tests nor
        // flushes output buffers copied from the parent.
        if (children[c] == 0) {
            bool all = true;
            for (int i = 0; i < 500; ++i) {
                std::string ignored;
                // The two children are out of step: at i = 0 child 0 writes allChanged while child
                // 1 writes someChanged, so each keeps replacing the other's text with a different
                // one.
                all = writeSettings(path.string(), (i + c) % 2 ? someChanged : allChanged, ignored) && all;
            }
            ::_exit(all ? 0 : 1);
        }
    }
    int reads = 0;
    // The parent reads for as long as a child is still saving. Every read must give one of the two
    // settings complete and without a message, so neither a missing nor a half-written file may
    // ever be seen.
    for (bool running = true; running;) {
        const SettingsRead read = readSettings(path.string());
        ASSERT_EQ(read.message, "") << "read " << reads;
        ASSERT_TRUE(read.settings == someChanged || read.settings == allChanged) << settingsText(read.settings);
        ++reads;
        running = false;
        // With WNOHANG, waitpid returns 0 only while the child still runs.
        for (const pid_t child : children)
            running = running || ::waitpid(child, nullptr, WNOHANG) == 0;
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    // A single read could have come before the first save of either child; more than one shows
    // that reading went on beside the saving.
    EXPECT_GT(reads, 1);
    EXPECT_EQ(readSettings(path.string()).message, "");
}

// A save cut short at any moment leaves one whole file or the other.
TEST_F(SettingsFileTest, KilledWhileSavingLeavesAWholeFile) {
    const std::string path = (dir / "grallow" / "settings.ini").string();
    std::string error;
    // Saved once before any child starts, so that a whole file exists even if the first kill comes
    // before the child has written anything.
    ASSERT_TRUE(writeSettings(path, someChanged, error)) << error;
    // The fixed seed repeats the same delays, 0 to 3000 microseconds, on every run; where in a
    // save the kill lands still depends on the machine.
    std::mt19937 dice(2024);
    std::uniform_int_distribution<useconds_t> delay(0, 3000);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no way out: the child saves until it is killed and so never gets back into the
            // test code.
            for (unsigned i = 0;; ++i) {
                std::string ignored;
                writeSettings(path, i % 2 ? someChanged : allChanged, ignored);
            }
        }
        ::usleep(delay(dice));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waits for the child to be gone before reading, so the file is judged as the kill left it
        // and no save is still under way.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Confirms that the signal ended the child, and that it had not stopped by itself earlier.
        ASSERT_TRUE(WIFSIGNALED(status));
        const SettingsRead read = readSettings(path);
        EXPECT_EQ(read.message, "");
        // Either setting is right, as the kill may come before or after a replacement. Temporaries
        // are not counted here: a killed process cannot clean up, and TearDown removes what it
        // leaves.
        EXPECT_TRUE(read.settings == someChanged || read.settings == allChanged) << settingsText(read.settings);
    }
}

} // namespace
