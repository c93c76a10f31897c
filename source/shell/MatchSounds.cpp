/*
 * Starts one sound for each queued cue, so two kicks in one frame are both heard. runFrame clears
 * the same list before its ticks, so cues not played by then are lost.
 */
#include "shell/MatchSounds.h"

#include "media/MediaPath.h"
#include "sound/SoundEngine.h"

namespace grallow {

void playMatchSounds(Match& m) {
    for (SoundCue cue : m.sounds) {
        switch (cue) {
        case SoundCue::kick:
            // Untracked: a kick is short, and many may overlap.
            engine->play2D(mediaFile("dekme.wav").c_str(), false, false, false);
            break;
        case SoundCue::whistle: sound::playAndForget(engine, mediaFile("duduk.wav").c_str()); break;
        case SoundCue::goal: sound::playAndForget(engine, mediaFile("gol.wav").c_str()); break;
        }
    }
    m.sounds.clear();
}

} // namespace grallow
