// The simulator's replays: `record FILE` keeps the match's commands and
// hashes for FILE, written when the script ends; `replay FILE` sets the
// match up from FILE and lets its commands play both teams.
#include "ScriptWords.h"
#include "Simulator.h"
#include "files/WholeFile.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayFiles.h"
#include "shell/MatchSetup.h"

namespace sim {

// record FILE: before the match's first tick.
void Simulator::record(const std::vector<std::string>& words) {
    needWords(words, 2, 2);
    if (match_ && match_->ticks > 0)
        throw ScriptError("'record' must come before the match's first tick");
    if (feed_)
        throw ScriptError("a replay being played is not recorded again");
    recordTo_ = words[1];
    recorder_ = std::make_unique<grallow::ReplayRecorder>();
}

// The set-up is the match's as it stands when the script ends: who played
// each team then, and the seed the computers were dealt.
void Simulator::writeRecording() {
    if (!recorder_ || !match_)
        return;
    grallow::Replay& r = recorder_->replay;
    r.version = "sim";
    grallow::ReplaySetup& s = r.setup;
    s.mode = match_->mode;
    s.ground = match_->ground;
    s.rules = match_->rules;
    for (int team = 0; team < 2; ++team)
        s.computer[team] =
            dynamic_cast<grallow::cpu::CpuController*>(computers_[team].get()) ? 1 + int(levels_[team]) : 0;
    s.length = match_->length;
    s.seed = std::uint32_t(seed_);
    s.firstKickOff = match_->firstKickOff;
    if (const std::optional<std::string> problem = grallow::files::replaceWhole(recordTo_, grallow::encodeReplay(r)))
        throw ScriptError("record " + recordTo_ + ": " + *problem);
    recorder_.reset();
}

// replay FILE: instead of setting the match up by hand.
void Simulator::replay(const std::vector<std::string>& words) {
    needWords(words, 2, 2);
    if (match_ || inMenus_ || recorder_)
        throw ScriptError("'replay' must come first, before the match and any record");
    grallow::ReplayFileRead read = grallow::readReplayFile(words[1]);
    if (!read.replay)
        throw ScriptError(read.error);
    replay_ = std::make_unique<grallow::Replay>(std::move(*read.replay));
    feed_ = std::make_unique<grallow::ReplayFeed>(*replay_, matchFrom(replay_->setup));
}

grallow::ShownMatch& Simulator::matchFrom(const grallow::ReplaySetup& s) {
    mode_ = s.mode;
    ground_ = s.ground;
    rules_ = s.rules;
    length_ = s.length;
    seed_ = s.seed;
    grallow::ShownMatch& m = match();
    grallow::applySetup(m, s);
    return m;
}

void Simulator::checkReplay(const std::vector<grallow::TickHash>& hashes) {
    if (!feed_)
        return;
    if (const std::optional<std::uint32_t> tick = feed_->parted(hashes))
        throw ScriptError("the replay plays differently here from where it was recorded, from tick " +
                          std::to_string(*tick));
}

} // namespace sim
