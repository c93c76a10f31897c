/*
 * Renders the sounds one after another, writes each into `dir` under a fixed name, and reports the
 * failures on stderr.
 */
#include "Forge.h"
#include "sounds/Mp3File.h"
#include "sounds/Sounds.h"
#include "sounds/WavFile.h"

#include <cstdio>

namespace forge {

bool forgeSounds(const std::string& dir) {
    struct Written {
        const char* name;
        bool ok;
    };
    // Rendering and writing happen inside this initialiser, from top to bottom, so a failed file
    // does not keep the later ones from being written.
    const Written files[] = {
        {"duduk.wav", writeWav(dir + "/duduk.wav", sounds::refereeWhistle())},
        {"dekme.wav", writeWav(dir + "/dekme.wav", sounds::ballKick())},
        {"gol.wav", writeWav(dir + "/gol.wav", sounds::goalCheer())},
        {"stad.wav", writeWav(dir + "/stad.wav", sounds::stadiumLoop())},
        {"bocadale.mp3", writeMp3(dir + "/bocadale.mp3", sounds::menuTune())},
    };
    bool ok = true;
    for (const Written& f : files)
        if (!f.ok) {
            std::fprintf(stderr, "mediaforge: cannot write %s/%s\n", dir.c_str(), f.name);
            ok = false;
        }
    return ok;
}

} // namespace forge
