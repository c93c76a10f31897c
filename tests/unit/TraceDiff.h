#pragma once
// Where two dumps of the simulator first differ, for a failure's message:
// the field that holds the first differing byte, in both.
#include <string>

namespace test {

inline std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::size_t field = a.rfind(", \"", i);
    field = field == std::string::npos ? 0 : field + 2;
    return a.substr(field, i - field + 24) + " ... against ... " + b.substr(field, i - field + 24);
}

} // namespace test
