// mediaforge DIR: writes every media file of the game into DIR.
#include "Forge.h"
#include "common/Image.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mediaforge DIR\n");
        // A wrong command line exits with 2, failed output with 1.
        return 2;
    }
    const std::string dir = argv[1];
    if (!forge::makeDirectories(dir)) {
        std::fprintf(stderr, "mediaforge: cannot create %s\n", dir.c_str());
        return 1;
    }
    bool ok = true;
    // The call stands left of && so that every step runs even after an earlier one failed; ok then
    // remembers any failure.
    ok = forge::forgeGrounds(dir) && ok;
    ok = forge::forgeBall(dir) && ok;
    ok = forge::forgePlayer(dir) && ok;
    ok = forge::forgeSounds(dir) && ok;
    ok = forge::forgeImages(dir) && ok;
    ok = forge::forgeFont(dir) && ok;
    return ok ? 0 : 1;
}
