/*
 * Puts a file check in front of another engine: play2D passes a call on only when the file has no
 * problem, and the other calls go to the wrapped engine, which this one owns.
 */
#include "sound/CheckedSoundEngine.h"

#include "media/Verdicts.h"

namespace sound {

namespace {

class CheckedSoundEngine final : public SoundEngine {
public:
    explicit CheckedSoundEngine(std::unique_ptr<SoundEngine> inner) : inner_(std::move(inner)) {}

    Sound* play2D(const char* file, bool looped, bool startPaused, bool track, int streamMode,
                  bool enableEffects) override {
        // A null name ends here, before the check and the report use it.
        if (!file)
            return nullptr;
        if (const grallow::media::Problem& problem = grallow::media::soundVerdict(file)) {
            grallow::media::reportOnce(file, *problem);
            return nullptr;
        }
        return inner_->play2D(file, looped, startPaused, track, streamMode, enableEffects);
    }

    bool isAudible() const override { return inner_->isAudible(); }
    void setVolumes(int music, int effects) override {
        // The volume getters are not virtual and read this object's own fields, so the base must
        // store the values too; otherwise they would stay at 100 here.
        SoundEngine::setVolumes(music, effects);
        inner_->setVolumes(music, effects);
    }

private:
    std::unique_ptr<SoundEngine> inner_;
};

} // namespace

std::unique_ptr<SoundEngine> checkFilesBeforePlaying(std::unique_ptr<SoundEngine> engine) {
    return std::make_unique<CheckedSoundEngine>(std::move(engine));
}

} // namespace sound
