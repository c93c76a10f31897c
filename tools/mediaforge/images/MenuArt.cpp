#include "images/MenuArt.h"

#include "images/Camera.h"
#include "images/Football.h"
#include "images/Logo.h"
#include "images/Paint.h"
#include "images/Floodlight.h"
#include "images/StadiumScene.h"

#include <cmath>

namespace forge::images {

namespace {

constexpr int kWidth = 1280, kHeight = 768;

void vignette(Canvas& canvas, float strength) {
    const float cx = canvas.width() / 2.0f, cy = canvas.height() / 2.0f;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const float dx = (x - cx) / cx, dy = (y - cy) / cy;
            const float k = 1 - strength * smoothstep(0.5f, 1.6f, dx * dx + dy * dy);
            canvas.at(x, y) = canvas.at(x, y) * k;
        }
}

// A dark sunken track for the loading bar, so that its empty part reads as
// an empty gauge.
void paintBarGroove(Canvas& canvas, int x, int y, int w, int h) {
    const float l = x - 3.0f, t = y - 3.0f, r = x + w + 3.0f, b = y + h + 3.0f;
    for (int py = int(t) - 20; py < int(b) + 20; ++py)
        for (int px = int(l) - 20; px < int(r) + 20; ++px) {
            if (!canvas.inside(px, py))
                continue;
            const float fx = px + 0.5f, fy = py + 0.5f;
            Vec3& c = canvas.at(px, py);
            // A soft shadow round the groove, then the groove itself, lit
            // faintly along its lower edge.
            const float halo = roundedRectWeight(fx, fy, l - 6, t - 6, r + 6, b + 6, 12, 16);
            c = c * (1 - 0.5f * halo);
            const float inside = roundedRectWeight(fx, fy, l, t, r, b, 5, 1.2f);
            const float v = (fy - t) / (b - t);
            const Vec3 groove = mix(rgb(4, 5, 8), rgb(22, 26, 34), v * v);
            c = mix(c, groove, inside);
        }
}

} // namespace

Canvas paintTitleArt() {
    StadiumView view;
    StadiumPicture pic = paintStadium(view);
    focusOnPitch(pic, 75, 105, 2.2f);
    const Camera camera(view.eye, view.target, view.fovX, view.width, view.height);
    paintFloodlight(pic, camera, Vec3(-78, 0, 62), 40);
    paintFloodlight(pic, camera, Vec3(70, 0, 62), 40);
    Canvas& canvas = pic.canvas;

    FootballLook ball;
    ball.cx = 1050;
    ball.cy = 630;
    ball.radius = 105;
    paintBallShadow(canvas, ball.cx, ball.cy, ball.radius);
    paintFootball(canvas, ball);
    vignette(canvas, 0.45f);

    // Quiet ground for the menus (the picture is drawn 5 pixels in from the
    // window's corner, hence the shift).
    const float o = -5;
    calmRegion(canvas, 0 + o, 120 + o, 120 + o, 510 + o, 0.5f, 0.5f, 70);
    calmRegion(canvas, 130 + o, 90 + o, 410 + o, 140 + o, 0.75f, 0.3f, 40);
    calmRegion(canvas, 400 + o, 190 + o, 650 + o, 500 + o, 0.45f, 0.5f, 90);

    LetteringStyle style;
    style.size = 132;
    const Extent e = measureLettering("Grallow", style);
    const int left = 1125 - e.width, top = 34;
    // An orange stroke under the name, tapering to a point on the left.
    const float y = top + e.height + 8.0f, right = 1118;
    fillPolygon(canvas, {{left + 30.0f, y + 4}, {right + 2, y - 1}, {right - 2, y + 7}, {left + 30.0f, y + 5}},
                rgb(0, 0, 0), 0.5f);
    fillPolygon(canvas, {{left + 24.0f, y + 1}, {right, y - 4}, {right - 3, y + 5}, {left + 24.0f, y + 3}},
                rgb(240, 115, 0));
    paintLettering(canvas, "Grallow", left, top, style);
    return canvas;
}

Canvas paintLoadingScreen() {
    // The whole ground from high above the main stand, softly out of focus
    // so that the lettering stands out.
    StadiumView view;
    view.eye = Vec3(0, 58, -82);
    view.target = Vec3(0, 0, 8);
    view.fovX = 78;
    view.exposure = 0.75f;
    view.seed = 2;
    view.samples = 2; // the whole view is blurred afterwards
    StadiumPicture pic = paintStadium(view);
    focusOnPitch(pic, 0, 1, 2.6f);
    Canvas& canvas = pic.canvas;
    vignette(canvas, 0.7f);
    calmRegion(canvas, 300, 150, 980, 520, 0.6f, 0.3f, 160);

    LetteringStyle name;
    name.size = 150;
    const Extent n = measureLettering("Grallow", name);
    paintLettering(canvas, "Grallow", (kWidth - n.width) / 2, 200, name);

    LetteringStyle loading;
    loading.size = 40;
    loading.slant = 0.12f;
    loading.spacing = 4;
    loading.outline = 3;
    loading.shadowOffset = 3;
    loading.top = rgb(255, 190, 110);
    loading.bottom = rgb(240, 115, 0);
    loading.shine = false;
    const Extent l = measureLettering("Loading", loading);
    paintLettering(canvas, "Loading", (kWidth - l.width) / 2, 200 + n.height + 40, loading);

    paintBarGroove(canvas, kWidth / 2 - 128, kHeight - 16 - 50, 256, 16);
    return canvas;
}

} // namespace forge::images
