/*
 * Starts one menu track and later stops and drops its handle, nulling it so repeated stops do
 * nothing.
 */
#include "ui/MenuMusic.h"

#include "media/MediaPath.h"

namespace grallow {

sound::Sound* startMenuMusic() {
    return engine->play2D(mediaFile("bocadale.mp3").c_str(), false, false, true);
}

void stopMenuMusic(sound::Sound*& music) {
    if (!music)
        return;
    music->stop();
    music->drop();
    music = nullptr;
}

} // namespace grallow
