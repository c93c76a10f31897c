#pragma once
// Whole numbers as little-endian bytes, and a reader for bytes that come
// from outside: a file, a datagram.  The first shortfall or bad value stops
// the reader with its reason, and every later read gives 0, so a decoder
// reads on and checks once.
#include <cstdint>
#include <string>
#include <string_view>

namespace grallow::bytes {

inline void putU8(std::string& out, unsigned v) { out.push_back(char(v & 0xff)); }
inline void putU16(std::string& out, unsigned v) {
    putU8(out, v);
    putU8(out, v >> 8);
}
inline void putU24(std::string& out, std::uint32_t v) {
    putU16(out, v & 0xffff);
    putU8(out, v >> 16);
}
inline void putU32(std::string& out, std::uint32_t v) {
    putU16(out, v & 0xffff);
    putU16(out, v >> 16);
}
inline void putU64(std::string& out, std::uint64_t v) {
    putU32(out, std::uint32_t(v));
    putU32(out, std::uint32_t(v >> 32));
}
inline void putVarint(std::string& out, std::uint32_t v) {
    for (; v >= 0x80; v >>= 7)
        putU8(out, (v & 0x7f) | 0x80);
    putU8(out, v);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t left() const { return bytes_.size() - at_; }
    void fail(const std::string& why) {
        if (error_.empty())
            error_ = why;
    }

    std::uint32_t u8(const char* what) { return std::uint32_t(take(1, what)); }
    std::uint32_t u16(const char* what) { return std::uint32_t(take(2, what)); }
    std::uint32_t u24(const char* what) { return std::uint32_t(take(3, what)); }
    std::uint32_t u32(const char* what) { return std::uint32_t(take(4, what)); }
    std::uint64_t u64(const char* what) { return take(8, what); }
    std::string_view raw(std::size_t n, const char* what) {
        if (failed())
            return {};
        if (left() < n) {
            fail(std::string("ends inside ") + what);
            return {};
        }
        const std::string_view out = bytes_.substr(at_, n);
        at_ += n;
        return out;
    }
    std::uint32_t varint(const char* what) {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint32_t byte = u8(what);
            if (failed())
                return 0;
            if (shift == 28 && byte > 0x0f) {
                fail(std::string(what) + " is out of range");
                return 0;
            }
            v |= (byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return v;
        }
        fail(std::string(what) + " is out of range");
        return 0;
    }
    // A length byte (at most `most`) and that many bytes of plain text,
    // fit to be shown.
    std::string plainText(std::size_t most, const char* what) {
        const std::uint32_t n = u8(what);
        if (!failed() && n > most)
            fail(std::string("has ") + what + " of " + std::to_string(n) + " bytes");
        std::string text(raw(n, what));
        for (char c : text)
            if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~')
                fail(std::string("has ") + what + " that is not plain text");
        return text;
    }
    // A byte that must be at most `hi`.
    std::uint32_t field(const char* what, std::uint32_t hi) {
        const std::uint32_t v = u8(what);
        if (!failed() && v > hi)
            fail(std::string("has ") + what + " " + std::to_string(v) + ", out of range");
        return failed() ? 0 : v;
    }

private:
    std::uint64_t take(std::size_t n, const char* what) {
        const std::string_view b = raw(n, what);
        std::uint64_t v = 0;
        for (std::size_t i = b.size(); i-- > 0;)
            v = v << 8 | std::uint8_t(b[i]);
        return v;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

} // namespace grallow::bytes
