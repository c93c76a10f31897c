// The pictures of the game: sky, menu title art, loading screen and the
// loading bar's two layers.
#include "Forge.h"
#include "common/Image.h"
#include "images/Icon.h"
#include "images/MenuArt.h"
#include "images/ProgressBar.h"
#include "images/SkyDome.h"

#include <cstdio>

namespace forge {

namespace {
bool report(bool ok, const std::string& path) {
    if (!ok)
        std::fprintf(stderr, "mediaforge: cannot write %s\n", path.c_str());
    return ok;
}
} // namespace

bool forgeImages(const std::string& dir) {
    bool ok = true;
    const std::string sky = dir + "/skydome.jpg";
    ok = report(writeJpeg(images::paintSkyDome(1024, 512).toImage(0x51D0ull), sky, 92), sky) && ok;
    const std::string title = dir + "/ece17de44843a5cf.jpg";
    ok = report(writeJpeg(images::paintTitleArt().toImage(0x717Eull), title, 92), title) && ok;
    const std::string loading = dir + "/loading.jpg";
    ok = report(writeJpeg(images::paintLoadingScreen().toImage(0x10ADull), loading, 92), loading) && ok;
    const std::string bar = dir + "/progress_bar.png";
    ok = report(writePng(images::paintProgressFill(), bar), bar) && ok;
    const std::string box = dir + "/progress_box.png";
    ok = report(writePng(images::paintProgressFrame(), box), box) && ok;
    // The desktop's icon in the usual sizes; installed, not loaded by the game.
    ok = report(makeDirectories(dir + "/icons"), dir + "/icons") && ok;
    for (int size : iconSizes) {
        const std::string icon = dir + "/icons/grallow-" + std::to_string(size) + ".png";
        ok = report(writePng(images::paintIcon(size), icon), icon) && ok;
    }
    return ok;
}

} // namespace forge
