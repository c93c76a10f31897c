#pragma once
// A small JSON value for the simulator's state dumps: objects keep their keys
// in insertion order and numbers print in their shortest exact form, so the
// same state always gives the same bytes.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class Json {
public:
    enum class Kind { null, boolean, integer, real, string, array, object };

    Json() = default;
    Json(bool b) : kind_(Kind::boolean), bool_(b) {}
    Json(int i) : kind_(Kind::integer), int_(i) {}
    Json(unsigned u) : kind_(Kind::integer), int_(static_cast<long long>(u)) {}
    Json(long long i) : kind_(Kind::integer), int_(i) {}
    Json(float f) : kind_(Kind::real), real_(f) {}
    Json(const char* s) : kind_(Kind::string), string_(s) {}
    Json(std::string s) : kind_(Kind::string), string_(std::move(s)) {}

    static Json array() { Json j; j.kind_ = Kind::array; return j; }
    static Json object() { Json j; j.kind_ = Kind::object; return j; }

    Json& push(Json value);                         // for arrays
    Json& set(const std::string& key, Json value);  // for objects

    Kind kind() const { return kind_; }
    // Looks a dotted path up ("t1.0.position.2"); null when it is not there.
    const Json* find(const std::string& path) const;
    double number() const { return kind_ == Kind::integer ? double(int_) : real_; }
    bool boolean() const { return bool_; }
    const std::string& text() const { return string_; }

    std::string str() const;

private:
    void write(std::string& out) const;

    Kind kind_ = Kind::null;
    bool bool_ = false;
    long long int_ = 0;
    float real_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<std::pair<std::string, Json>> fields_;
};

} // namespace sim
