#pragma once
// Damaged copies of the forged media files, the way files get damaged: gone,
// empty, cut short, a length field that lies, or noise in their place.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

#include "TestSupport.h"

namespace test {

enum class Damage { Missing, Empty, Cut10, Cut50, Cut90, BogusShortLength, BogusLongLength, RandomBytes };

inline const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Cut10: return "cut to 10 %";
    case Damage::Cut50: return "cut to 50 %";
    case Damage::Cut90: return "cut to 90 %";
    case Damage::BogusShortLength: return "bogus short chunk length";
    case Damage::BogusLongLength: return "bogus long chunk length";
    case Damage::RandomBytes: return "random bytes";
    }
    return "?";
}

inline constexpr Damage kEveryDamage[] = {Damage::Missing,          Damage::Empty,           Damage::Cut10,
                                          Damage::Cut50,            Damage::Cut90,           Damage::BogusShortLength,
                                          Damage::BogusLongLength,  Damage::RandomBytes};

// Where a file kind keeps the length of its first chunk (or segment).
struct LengthField {
    std::size_t offset = 0;
    int width = 0;          // 2 or 4 bytes; 0: the kind has no such field
    bool bigEndian = false;
    std::uint32_t tooShort = 0, tooLong = 0;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    return bytesOf<std::vector<std::uint8_t>>(p);
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The bytes of `source` with the damage done; false when the damage does not
// apply to the kind (a length field it does not have).
inline bool damagedBytes(const std::filesystem::path& source, Damage d, const LengthField& field,
                         std::vector<std::uint8_t>& bytes) {
    bytes = readBytes(source);
    const std::size_t size = bytes.size();
    switch (d) {
    case Damage::Missing:
    case Damage::Empty: bytes.clear(); return true;
    case Damage::Cut10: bytes.resize(size / 10); return true;
    case Damage::Cut50: bytes.resize(size / 2); return true;
    case Damage::Cut90: bytes.resize(size * 9 / 10); return true;
    case Damage::BogusShortLength:
    case Damage::BogusLongLength: {
        if (field.width == 0)
            return false;
        const std::uint32_t v = d == Damage::BogusShortLength ? field.tooShort : field.tooLong;
        for (int i = 0; i < field.width; ++i) {
            const int shift = 8 * (field.bigEndian ? field.width - 1 - i : i);
            bytes[field.offset + i] = std::uint8_t(v >> shift);
        }
        return true;
    }
    case Damage::RandomBytes: {
        std::mt19937 dice(7);
        for (std::uint8_t& b : bytes)
            b = std::uint8_t(dice());
        return true;
    }
    }
    return false;
}

// Writes `source` with the damage done to `target` (or leaves no file there
// when the damage is Missing).
inline bool writeDamaged(const std::filesystem::path& source, Damage d, const LengthField& field,
                         const std::filesystem::path& target) {
    std::vector<std::uint8_t> bytes;
    if (!damagedBytes(source, d, field, bytes))
        return false;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::remove(target);
    if (d != Damage::Missing)
        writeBytes(target, bytes);
    return true;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    explicit TempDir(const std::string& name) {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("grallow-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace test
