/*
 * Builds a tree of JSON values, looks values up by dotted path and writes the tree out as text.
 * push and set return the stored child, so a caller can go on filling it in place. str starts with
 * an empty string that write extends, calling itself for each array item and object field.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sim {

Json& Json::push(Json value) {
    items_.push_back(std::move(value));
    return items_.back();
}

// An existing key keeps its place and only its value changes, so keys stay unique and are written
// in the order they were first set.
Json& Json::set(const std::string& key, Json value) {
    for (auto& field : fields_)
        if (field.first == key)
            return field.second = std::move(value);
    fields_.emplace_back(key, std::move(value));
    return fields_.back().second;
}

// Walks one key per step: "a.1.b" takes field a, its second item, then field b. A step that finds
// nothing, or meets a value that is neither object nor array, ends the walk with null. An empty
// path looks for a field with an empty name, not for this value itself.
const Json* Json::find(const std::string& path) const {
    const Json* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const Json* next = nullptr;
        if (at->kind_ == Kind::object) {
            for (const auto& field : at->fields_)
                if (field.first == key)
                    next = &field.second;
        } else if (at->kind_ == Kind::array) {
            std::size_t index = 0;
            auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be a number within range, so "1x", "-1" and an empty key find
            // nothing.
            if (ec == std::errc() && p == key.data() + key.size() && index < at->items_.size())
                next = &at->items_[index];
        }
        at = next;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return at;
}

std::string Json::str() const {
    std::string out;
    write(out);
    return out;
}

namespace {
void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up would be negative and be
            // taken for control characters. They are copied unchanged instead, which keeps UTF-8
            // text intact.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}
} // namespace

void Json::write(std::string& out) const {
    switch (kind_) {
    case Kind::null: out += "null"; break;
    case Kind::boolean: out += bool_ ? "true" : "false"; break;
    case Kind::integer: out += std::to_string(int_); break;
    case Kind::real: {
        // JSON has no notation for infinity or NaN.
        if (!std::isfinite(real_)) {
            out += "null";
            break;
        }
        char buf[32];
        // Gives the shortest text that reads back as the same double, so 0.1 stays 0.1 and 2.0
        // becomes 2. The longest such text has 24 characters, so the buffer suffices.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, real_);
        out.append(buf, end);
        break;
    }
    case Kind::string: writeString(out, string_); break;
    case Kind::array:
        out += '[';
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i)
                out += ", ";
            items_[i].write(out);
        }
        out += ']';
        break;
    case Kind::object:
        out += '{';
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i)
                out += ", ";
            writeString(out, fields_[i].first);
            out += ": ";
            fields_[i].second.write(out);
        }
        out += '}';
        break;
    }
}

} // namespace sim
