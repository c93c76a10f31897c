// person t1|t2 STRATEGY REACTION_MS: a reference person takes a team's
// controls, as `cpu ... on` gives them to the computer; `cpu ... off` gives
// them back to the script.
#include "ReferencePlayer.h"
#include "ScriptWords.h"
#include "Simulator.h"

namespace sim {

void Simulator::person(const std::vector<std::string>& words) {
    if (words.size() != 4)
        throw ScriptError("person takes t1|t2 STRATEGY REACTION_MS");
    if (words[1] != "t1" && words[1] != "t2")
        throw ScriptError("person takes t1 or t2");
    const std::optional<Strategy> strategy = strategyNamed(words[2]);
    if (!strategy)
        throw ScriptError("no strategy '" + words[2] +
                          "' (run-and-shoot, shoot-on-sight, pass-when-pressed, tackle-spam, restarts-only, "
                          "shoot-at-keeper, hold-one-key)");
    const auto reactionMs = irr::u32(whole(words[3], 0, 10000));
    const int team = words[1] == "t1" ? 1 : 2;
    playTeam(team, std::make_unique<ReferencePlayer>(match(), team, *strategy, reactionMs));
}

} // namespace sim
