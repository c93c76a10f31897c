/*
 * Builds one nested JSON object out of a running match. dumpMatch walks the match from the clock
 * and hash through statistics, state fields, ball, teams and camera to the texts on screen, and
 * the helpers in the unnamed namespace each turn one kind of value into Json. The helpers keep no
 * state between calls, so a dump depends just on the match and the sound list passed in.
 */
#include "StateDump.h"


#include <string>

#include "match/MatchStateFields.h"
#include "match/StateHash.h"
#include "shell/MatchClock.h"

namespace sim {

using namespace irr;
using grallow::Player;

namespace {

Json vec(const core::vector3df& v) {
    Json a = Json::array();
    a.push(v.X);
    a.push(v.Y);
    a.push(v.Z);
    return a;
}

// Keeps ASCII and turns each wider character into one question mark, so a three-character name
// with an accented middle letter comes out as letter, ?, letter. Null text gives an empty string.
std::string narrow(const wchar_t* text) {
    std::string out;
    for (; text && *text; ++text)
        out += *text < 128 ? char(*text) : '?';
    return out;
}

// Visits whichever pointer the variant holds and reads the value behind it at the time of the
// dump. A new field type needs a Json constructor or a branch of its own here.
Json fieldValue(const grallow::FieldRef& ref) {
    return std::visit(
        [](auto* p) -> Json {
            using T = std::remove_pointer_t<decltype(p)>;
            // The branch not taken is discarded at compile time, so Json need not be constructible
            // from a vector.
            if constexpr (std::is_same_v<T, core::vector3df>)
                return vec(*p);
            else
                return Json(*p);
        },
        ref);
}

// The three arrays run in parallel: index i is the same player in each, so all must hold at least
// `count` entries. A player without a target still gets the key, with an empty Json as its value.
Json dumpTeam(const Player* players, const grallow::NameLabel* labels,
              const std::optional<core::vector3df>* targets, int count) {
    Json team = Json::array();
    for (int i = 0; i < count; ++i) {
        const Player* p = &players[i];
        Json entry = Json::object();
        entry.set("position", vec(p->getPosition()));
        entry.set("facingangle", p->facingangle);
        entry.set("hasball", p->hasball);
        entry.set("animationspeed", p->getAnimationSpeed());
        Json loop = Json::array();
        loop.push(p->getLoopStart());
        loop.push(p->getLoopEnd());
        entry.set("frameloop", loop);
        Json label = Json::object();
        label.set("text", narrow(labels[i].getText()));
        label.set("position", vec(labels[i].getPosition()));
        entry.set("label", label);
        entry.set("target", targets[i] ? vec(*targets[i]) : Json());
        team.push(entry);
    }
    return team;
}

const char* periodName(grallow::Period p) {
    switch (p) {
    case grallow::Period::halfTime: return "half_time";
    case grallow::Period::secondHalf: return "second_half";
    case grallow::Period::fullTime: return "full_time";
    // Leaves the switch for the return below, which also covers a value outside the enumeration.
    case grallow::Period::firstHalf: break;
    }
    return "first_half";
}

Json dumpStats(const grallow::MatchStats& stats, int team) {
    const grallow::TeamStats& t = stats.of(team);
    Json out = Json::object();
    out.set("shots", t.shots);
    out.set("on_target", t.onTarget);
    out.set("possession", grallow::possessionPercent(stats, team));
    out.set("passes_tried", t.passesTried);
    out.set("passes_completed", t.passesCompleted);
    out.set("tackles_won", t.tacklesWon);
    out.set("corners", t.corners);
    return out;
}

} // namespace

Json dumpMatch(grallow::ShownMatch& match, Json sounds) {
    grallow::MatchState& s = match.state;
    Json out = Json::object();
    out.set("now", s.now);
    out.set("tick", match.ticks);
    out.set("hash", grallow::hashText(grallow::stateHash(match)));
    out.set("mode", match.mode == STREET ? "street" : "classic");
    out.set("ground", match.ground);
    out.set("length", grallow::lengthName(match.length));
    out.set("period", periodName(match.period));
    Json stats = Json::object();
    stats.set("t1", dumpStats(match.stats, 1));
    stats.set("t2", dumpStats(match.stats, 2));
    out.set("stats", stats);

    Json state = Json::object();
    // The field list supplies both keys and values, so a field added there appears in the dump
    // without a change here.
    for (const grallow::StateField& f : grallow::matchStateFields(s))
        state.set(f.name, fieldValue(f.ref));
    out.set("state", state);

    Json ball = Json::object();
    ball.set("position", vec(match.ball.position));
    // `flying` is tested first, so the kind of flight is reported just for a ball in flight; every
    // kind other than straight reads as "arc".
    ball.set("flight", !match.ball.flying ? Json()
                       : match.ball.flight.kind == grallow::BallFlight::Kind::straight ? Json("straight")
                                                                                       : Json("arc"));
    out.set("ball", ball);

    // One count, `pn`, serves both teams.
    out.set("t1", dumpTeam(match.t1players(), match.playernames(), match.t1targets(), match.pn));
    out.set("t2", dumpTeam(match.t2players(), match.playernames2(), match.t2targets(), match.pn));

    Json camera = Json::object();
    camera.set("position", vec(match.camera.position));
    camera.set("target", vec(match.camera.target));
    out.set("camera", camera);
    out.set("sounds", std::move(sounds));

    // These texts come from the scene's own labels, not from the match state, so they show what
    // the labels hold at this moment.
    out.set("scoreline", narrow(match.scene.scoretable->getText()));
    out.set("namebox1", narrow(match.scene.playerlabel->getText()));
    out.set("namebox2", narrow(match.scene.playerlabel2->getText()));
    return out;
}

} // namespace sim
