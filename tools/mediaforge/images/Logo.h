#pragma once
// The game's name and other display lettering, painted from the bold face:
// leaning letters with a metallic fill, a dark outline and a drop shadow.
#include "images/Canvas.h"

#include <string>

namespace forge::images {

struct LetteringStyle {
    double size = 120;       // em size in pixels
    float slant = 0.16f;     // lean to the right, per pixel of height
    int spacing = 2;         // extra pixels between letters
    float outline = 5;       // pixels
    float shadowOffset = 6;  // pixels down and right
    Vec3 top = rgb(255, 255, 255);
    Vec3 bottom = rgb(178, 196, 222);
    Vec3 outlineColour = rgb(8, 16, 38);
    bool shine = true;       // a bright band across the upper letters
};

struct Extent {
    int width = 0, height = 0;
};

// Size of the lettering's painted box (outline included).
Extent measureLettering(const std::string& text, const LetteringStyle& style);
// Paints the lettering with its box's top-left corner at (x, y).
void paintLettering(Canvas& canvas, const std::string& text, int x, int y, const LetteringStyle& style);

} // namespace forge::images
