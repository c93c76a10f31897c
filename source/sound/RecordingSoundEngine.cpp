/*
 * Logs play calls, stops and live handles in one Log that the engine shares with its handles.
 * Nothing is played, so a tracked sound's state changes only through stop().
 */
#include "sound/RecordingSoundEngine.h"

#include <utility>

namespace sound {

class RecordingSoundEngine::RecordedSound final : public Sound {
public:
    RecordedSound(std::shared_ptr<Log> log, std::size_t call) : log_(std::move(log)), call_(call) {
        ++log_->liveHandles;
    }
    void stop() override {
        // Each stop() is logged, also a repeated one on the same handle.
        log_->stops.push_back(call_);
        stopped_ = true;
    }
    // Nothing really plays, so a sound only ends when it is stopped.
    bool isFinished() const override { return stopped_; }
    void drop() override {
        --log_->liveHandles;
        // Deleting the handle releases its share of the log, which is freed here if the engine is
        // already gone.
        delete this;
    }

private:
    std::shared_ptr<Log> log_;
    std::size_t call_;
    bool stopped_ = false;
};

RecordingSoundEngine::RecordingSoundEngine() : log_(std::make_shared<Log>()) {}

Sound* RecordingSoundEngine::play2D(const char* file, bool looped, bool startPaused, bool track,
                                    int streamMode, bool enableEffects) {
    const PlayCall call{file ? file : "", looped, startPaused, track, streamMode, enableEffects};
    log_->calls.push_back(call);
    log_->sinceTake.push_back(call);
    // The index is that of the call just added: a third call gets 2, even if the first two were
    // untracked.
    return track ? new RecordedSound(log_, log_->calls.size() - 1) : nullptr;
}

const std::vector<PlayCall>& RecordingSoundEngine::calls() const { return log_->calls; }

// Empties only this list; calls() keeps its entries, so the indices in stops() stay valid.
std::vector<PlayCall> RecordingSoundEngine::takeStarted() { return std::exchange(log_->sinceTake, {}); }

const std::vector<std::size_t>& RecordingSoundEngine::stops() const { return log_->stops; }

int RecordingSoundEngine::liveHandles() const { return log_->liveHandles; }

} // namespace sound
