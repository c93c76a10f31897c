#pragma once
// How large the match's 3D scene is drawn: a share of the window's size,
// scaled up to it afterwards, or chosen by the game as it goes.  A slow
// machine trades sharpness for frames; the menus, texts and names are
// always drawn at the window's own size.
#include <optional>
#include <string>
#include <string_view>

namespace grallow {

inline constexpr float smallestRenderScale = 0.5f;

struct RenderScaleChoice {
    // The game picks the largest share that keeps up with the frame limit
    // (on a software renderer; a graphics card draws at full size).
    bool automatic = true;
    float share = 1.0f;  // smallestRenderScale to 1, when not automatic
    bool operator==(const RenderScaleChoice&) const = default;
};

// "auto", or a share from 0.5 to 1 written as a decimal ("0.75", "1").
std::optional<RenderScaleChoice> renderScaleNamed(std::string_view word);
// What renderScaleNamed reads back: "auto", "1", "0.75" …
std::string renderScaleName(const RenderScaleChoice& choice);

} // namespace grallow
