/*
 * Converts the render scale between its settings word and a choice, refusing a malformed or
 * out-of-range word with nullopt instead of clamping it.
 */
#include "settings/RenderScale.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace grallow {

std::optional<RenderScaleChoice> renderScaleNamed(std::string_view word) {
    if (word == "auto")
        return RenderScaleChoice{};
    // Digits and one point only: no sign, exponent, "nan" or "inf".
    if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    float share = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), share);
    // The whole word must be used up: "0.7.5" parses as 0.7, stops at the second point and is
    // refused.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    if (!(share >= smallestRenderScale && share <= 1.0f))
        return std::nullopt;
    return RenderScaleChoice{false, share};
}

std::string renderScaleName(const RenderScaleChoice& choice) {
    if (choice.automatic)
        return "auto";
    char text[16];
    // Three significant digits without trailing zeros: 0.75 gives "0.75", 1 gives "1".
    std::snprintf(text, sizeof text, "%.3g", double(choice.share));
    return text;
}

} // namespace grallow
