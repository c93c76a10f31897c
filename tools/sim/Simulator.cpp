/*
 * Plays a script of commands against one football match on a device that opens no window and whose
 * timer is stopped. run() reads the script line by line and execute() picks the action from a
 * line's first word. The match is built when match() is first called, or by START in the menus, so
 * mode, ground and rules have to be settled before that. The frames, run and ticks commands all
 * end in frame(), which moves the clock, asks controls() who plays each team, plays the ticks,
 * checks a replay and prints events. Bad script lines travel as ScriptError up to run(), while a
 * failed expectation only sets a flag that run() looks at after the line.
 */
#include "Simulator.h"


#include <algorithm>
#include <cmath>
#include <cctype>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "KeyNames.h"
#include "Monkey.h"
#include "ScriptWords.h"
#include "StateDump.h"
#include "match/MatchStateFields.h"
#include "match/StateHash.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "pitch/GroundCatalogue.h"
#include "rules/Goals.h"
#include "shell/MatchClock.h"
#include "shell/MatchFrame.h"
#include "shell/MatchSetup.h"
#include "shell/ShownText.h"
#include "sound/CheckedSoundEngine.h"
#include "sound/SoundEngine.h"
#include "ui/FindElement.h"
#include "ui/Globals.h"
#include "ui/MenuMusic.h"
#include "ui/UserInterface.h"

namespace sim {

using namespace irr;

namespace {

// The range is checked in double, before the value is narrowed, so the conversion to f32 cannot
// overflow.
f32 coordinate(const std::string& word) { return f32(numberIn(word, -worldLimit, worldLimit)); }

bool upOrDown(const std::string& word) {
    if (word == "down")
        return true;
    if (word == "up")
        return false;
    throw ScriptError("expected down or up, got '" + word + "'");
}


} // namespace

// Key and joystick events posted to the device reach receiver_, until openMenus() puts the menus'
// receiver in its place.
Simulator::Simulator(std::ostream& out) : out_(out) {
    device_ = createDevice(video::EDT_NULL, core::dimension2d<u32>(1280, 768), 32, false, true, false, &receiver_);
    if (!device_)
        throw std::runtime_error("cannot create the null device");
    device_->getLogger()->setLogLevel(ELL_WARNING);
    // The timer is process-wide: stopped, it moves only when the script says.
    device_->getTimer()->stop();
    // The engine's time starts equal to now_; frame() then moves both together.
    device_->getTimer()->setTime(now_);
    // The plain pointer is taken before the recorder is moved into the checking engine. dump()
    // reads the started sounds through sounds_, which owns nothing, so checkedSounds_ has to
    // outlive every use of it.
    auto recorder = std::make_unique<sound::RecordingSoundEngine>();
    sounds_ = recorder.get();
    checkedSounds_ = sound::checkFilesBeforePlaying(std::move(recorder));
    engine = checkedSounds_.get();
}

Simulator::~Simulator() {
    grallow::stopMenuMusic(menuMusic_);
    // The ambience plays on to the end, as in the game.
    if (ambience_)
        ambience_->drop();
    // The match goes before the device is dropped, because its scene was built on that device.
    match_.reset();
    // The globals are cleared only if they still point at this simulator's device, so that nothing
    // is left pointing into a device about to go, and another device's globals are not touched.
    if (grallow::device == device_) {
        grallow::device = nullptr;
        grallow::driver = nullptr;
        grallow::guienv = nullptr;
        grallow::skin = nullptr;
        grallow::font = nullptr;
    }
    device_->drop();
    if (engine == checkedSounds_.get())
        engine = nullptr;
}

// Returns the one match, building it from mode_, ground_, rules_ and length_ if there is none yet.
// Many commands call it first for two effects: it refuses to go on while the menus show, and it
// fixes the choices, since mode, ground and rules are refused once match_ exists. The ambience
// starts with the match and not again on later calls.
grallow::ShownMatch& Simulator::match() {
    if (inMenus_)
        throw ScriptError("the menus are showing: the match starts when START is clicked");
    if (!match_) {
        match_ = grallow::buildMatch(device_, mode_, ground_, rules_);
        match_->length = length_;
        ambience_ = grallow::startMatchSounds();
    }
    return *match_;
}

// The start menu as the game shows it, on fresh choices: the process-wide
// globals are what the menus change.
void Simulator::openMenus() {
    grallow::device = device_;
    grallow::driver = device_->getVideoDriver();
    grallow::guienv = device_->getGUIEnvironment();
    grallow::skin = grallow::guienv->getSkin();
    grallow::font = grallow::media::loadFont(grallow::guienv, grallow::mediaFile("fontlucida.png"));
    // postGuiEvent() takes this flag, once true, to mean that START was clicked. Left true from
    // before, it would end the menus on the first event.
    grallow::startgame = false;
    grallow::pausegame = false;
    grallow::mode = CLASSIC;
    grallow::stadiumselect = 1;
    grallow::streetselect = 1;
    grallow::rulesselect = grallow::defaultRules;
    grallow::levelselect = grallow::cpu::defaultLevel;
    grallow::lengthselect = grallow::defaultLength;
    // Events go to the menus from here on; postGuiEvent() puts receiver_ back when the match
    // starts.
    device_->setEventReceiver(&menuReceiver_);
    grallow::Gamemenu.loadStartMenu(grallow::driver, grallow::guienv, grallow::skin, grallow::font, device_);
    menuMusic_ = grallow::startMenuMusic();
    inMenus_ = true;
}

// The element tells its parent, which for a top-level element is the GUI
// environment: it hands the event to the device's receiver, as for a click
// with the mouse.  The caller may be deleted by the receiver (a screen
// change clears the GUI), so it is held until the event is over.
void Simulator::postGuiEvent(gui::IGUIElement* caller, gui::EGUI_EVENT_TYPE type) {
    SEvent event{};
    event.EventType = EET_GUI_EVENT;
    event.GUIEvent.Caller = caller;
    event.GUIEvent.Element = nullptr;
    event.GUIEvent.EventType = type;
    caller->grab();
    caller->getParent()->OnEvent(event);
    caller->drop();

    // The device stops running when a menu closes it. That is a normal end: run() leaves its loop
    // on closed_ and still returns 0.
    if (!device_->run()) {
        closed_ = true;
    } else if (inMenus_ && grallow::startgame) {
        // START: the game leaves the menus and builds the match they chose.
        inMenus_ = false;
        device_->setEventReceiver(&receiver_);
        device_->getCursorControl()->setVisible(false);
        // The choices are copied from the globals into the members, not just used here, because
        // rematch() builds its new match from the members.
        mode_ = grallow::mode;
        ground_ = grallow::stadiumselect;
        rules_ = grallow::rulesselect;
        length_ = grallow::lengthselect;
        match_ = grallow::buildMatch(device_, mode_, ground_, rules_);
        match_->length = length_;
        grallow::stopMenuMusic(menuMusic_);
        ambience_ = grallow::startMatchSounds();
    }
}

void Simulator::click(const std::vector<std::string>& words) {
    needWords(words, 2, 2);
    const long id = whole(words[1], 0, 1000000);
    // The search covers the whole GUI tree from the root, so the button may lie in any window
    // showing at the time. Nothing here requires the menus to be open.
    gui::IGUIElement* button =
        grallow::findElement(device_->getGUIEnvironment()->getRootGUIElement(), s32(id), gui::EGUIET_BUTTON);
    if (!button)
        throw ScriptError("no button with id " + words[1] + " is showing");
    postGuiEvent(button, gui::EGET_BUTTON_CLICKED);
}

void Simulator::select(const std::vector<std::string>& words) {
    needWords(words, 3, 3);
    const long id = whole(words[1], 0, 1000000);
    auto* list = static_cast<gui::IGUIComboBox*>(
        grallow::findElement(device_->getGUIEnvironment()->getRootGUIElement(), s32(id), gui::EGUIET_COMBO_BOX));
    if (!list)
        throw ScriptError("no list with id " + words[1] + " is showing");
    // Items count from 0, so a list of three takes 0 to 2. An empty list gives the range 0 to -1,
    // which no number fits, and the word is refused. Setting the selection sends no event by
    // itself, so the change is posted by hand below.
    list->setSelected(s32(whole(words[2], 0, long(list->getItemCount()) - 1)));
    postGuiEvent(list, gui::EGET_COMBO_BOX_CHANGED);
}

// Chooses who plays each team, anew for each frame, so a command between frames takes effect at
// the next one. A replay comes before everything else; then a controller in computers_, which may
// be a computer or another player given by playTeam(); an empty slot leaves the team to the
// script's own keys or stick. With shared keys team 2 moves from the stick to the keyboard.
grallow::Controls Simulator::controls() {
    if (feed_)
        return {{&feed_->team(0), &feed_->team(1)}, &keyboard_, recorder_.get()};
    grallow::KeyboardController* team1Keys = sharedKeys_ ? &sharedTeam1_ : &keyboard_;
    grallow::TeamController* team2Person = sharedKeys_ ? static_cast<grallow::TeamController*>(&sharedTeam2_) : &pad_;
    return {{computers_[0] ? computers_[0].get() : team1Keys, computers_[1] ? computers_[1].get() : team2Person},
            team1Keys, recorder_.get()};
}

// One frame of ms milliseconds, possibly 0. match() comes first, so that in the menus it throws
// before the clock has moved.
void Simulator::frame(u32 ms) {
    grallow::ShownMatch& m = match();
    // The clock moves by the full length asked for, even where a replay cuts the match's share of
    // it below.
    now_ += ms;
    device_->getTimer()->setTime(now_);
    device_->run();
    grallow::Controls c = controls();
    // A replay's match ends where its recording does.
    if (feed_)
        ms = feed_->over() ? 0 : std::min(ms, feed_->ticksLeft() * grallow::tickMs - m.pendingMs);
    grallow::runFrame(m, c, ms);
    receiver_.frameLooked();
    // This comes before the printing: if the replay parts from its recording, the error is thrown
    // and this frame's events and hashes are not printed.
    checkReplay(m.hashes);
    grallow::writeScene(m);
    // The null driver's own frame rate follows the wall clock; the
    // simulator reports the rate of its frames instead.
    grallow::updateCaption(m, ms ? int(1000 / ms) : 0);
    if (printEvents_) {
        // All of the frame's events come before all of its hashes, however many ticks the frame
        // held.
        for (const grallow::MatchEvent& e : m.events)
            out_ << grallow::eventLine(e) << '\n';
        for (const grallow::TickHash& h : m.hashes)
            out_ << grallow::hashLine(h) << '\n';
    }
}

// The limit is worked out in double, where the product cannot wrap, and before the first frame, so
// a refused command plays nothing. From a clock at 0 with dt 3600000, 1111 frames make 3999600000
// ms and pass, while 1112 are refused. With dt 0 the frames are played but no time passes.
void Simulator::frames(long count) {
    match();
    // The engine's clock is 32-bit milliseconds: a script may not run it round.
    if (double(now_) + double(count) * dt_ > 4.0e9)
        throw ScriptError("the match clock would pass 46 days");
    for (long i = 0; i < count; ++i)
        frame(dt_);
}

// Frames of the script's length, the last one cut short, so that exactly
// `ms` of time pass whatever the frame length.
void Simulator::runFor(long ms) {
    match();
    if (double(now_) + double(ms) > 4.0e9)
        throw ScriptError("the match clock would pass 46 days");
    // With dt 16, `run 50` plays frames of 16, 16, 16 and 2 ms. dt_ must be above 0: a step of 0
    // would leave `left` unchanged and the loop would never end, which is why execute() checks it
    // first.
    for (long left = ms; left > 0;) {
        const u32 step = u32(std::min<long>(left, dt_));
        frame(step);
        left -= step;
    }
}

// The key goes in through the device, so it reaches whichever receiver is set, as a real key
// would.
void Simulator::press(EKEY_CODE key, bool down) {
    SEvent event{};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.PressedDown = down;
    event.KeyInput.Char = 0;
    device_->postEventFromUser(event);
}

// Sends the stick's whole state, not a change. joystick_ keeps the axes and buttons between
// commands, so that setting one does not lose the others. The event is always for stick 0.
void Simulator::postJoystick() {
    SEvent event{};
    event.EventType = EET_JOYSTICK_INPUT_EVENT;
    event.JoystickEvent = joystick_;
    event.JoystickEvent.Joystick = 0;
    device_->postEventFromUser(event);
}

// cpu t1|t2 on|off: the computer takes or gives back a team's controls.
void Simulator::computer(const std::vector<std::string>& words) {
    needWords(words, 3, 4);
    if (words[1] != "t1" && words[1] != "t2")
        throw ScriptError("cpu takes t1 or t2");
    if (words[2] != "on" && words[2] != "off")
        throw ScriptError("expected on or off, got '" + words[2] + "'");
    // All words are checked before match() is called, so a wrong line does not build a match. A
    // level may follow only `on`.
    if (words.size() == 4 && (words[2] != "on" || !grallow::cpu::levelNamed(words[3])))
        throw ScriptError("cpu ... on takes easy, normal or hard, not '" + words[3] + "'");
    grallow::ShownMatch& m = match();
    const int team = words[1] == "t1" ? 1 : 2;
    std::unique_ptr<grallow::TeamController>& computer = computers_[team - 1];
    if (words[2] == "on") {
        // Without a level the default is used, not the team's last one: `cpu t1 on hard` followed
        // by `cpu t1 on` plays at the default.
        levels_[team - 1] = words.size() == 4 ? *grallow::cpu::levelNamed(words[3]) : grallow::cpu::defaultLevel;
        computer = std::make_unique<grallow::cpu::CpuController>(m, team, seed_,
                                                                 grallow::cpu::settingsOf(levels_[team - 1]));
    } else if (computer) {
        // The slot is emptied whatever kind of controller held it; if it was already empty, `off`
        // changes nothing.
        computer.reset();
        releaseComputerInput(team);
        m.state.teams[team - 1].keeper.rushWithin = grallow::KeeperState{}.rushWithin;  // the script's side keeps goal as a person's
    }
}

// Takes over the controller for team 1 or 2 and destroys the one before it. A null controller
// gives the team back to the script's input, as controls() falls back on it for an empty slot.
void Simulator::playTeam(int team, std::unique_ptr<grallow::TeamController> controller) {
    computers_[team - 1] = std::move(controller);
}

// The script's own input comes back: team 1's keys the computer held are let
// go, and team 2's stick is what the script last set.
void Simulator::releaseComputerInput(int team) {
    if (team == 2) {
        postJoystick();
        return;
    }
    // Keys the script itself pressed earlier are let go as well; it has to press them again to
    // hold them.
    for (const EKEY_CODE key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_KEY_S, KEY_KEY_A, KEY_KEY_D})
        press(key, false);
}

// monkey SEED MINUTES: a soak run on random input.  Alone in a script the
// seed also picks the ground (and with it the mode).
void Simulator::monkey(const std::vector<std::string>& words) {
    needWords(words, 3, 3);
    const auto seed = std::uint64_t(whole(words[1], 0, 4294967295L));
    const long minutes = whole(words[2], 1, 1000000);
    if (!match_ && !inMenus_ && !setUpByHand_) {
        // The seed chooses only if no match, menus, mode or ground came before; `rules` and
        // `length` do not count as a choice here. The draw is scaled to an index: 0.6 with 5
        // grounds gives 3.0, so entry 3. The mode follows from the ground, so the two agree.
        grallow::cpu::Random pick(seed);
        ground_ = grallow::groundCatalogue[std::size_t(pick.uniform() * grallow::groundCatalogue.size())].id;
        mode_ = grallow::modeOfGround(ground_);
    }
    const std::optional<Monkey::Breakdown> broken = Monkey(*this, seed).play(minutes);
    if (!broken)
        return;
    grallow::ShownMatch& m = match();
    const std::wstring scoreLine = grallow::scoreLine(m.state);
    const std::string clock(scoreLine.begin(), scoreLine.end());  // ASCII only
    // The report can be run again as a script: history_ holds the lines before this one, and the
    // monkey line, which run() keeps out of history_, is added at its end.
    std::cerr << "monkey " << seed << ": broken in frame " << broken->frame << " (" << clock
              << "): " << broken->problem << "\nstate: " << dumpMatch(m, Json::array()).str()
              << "\nreplay it with grallow-sim and this script:\n"
              << history_ << "monkey " << words[1] << ' ' << words[2] << '\n';
    // This makes run() stop after this line and return 1, as for a failed `expect`.
    expectationFailed_ = true;
}

void Simulator::place(const std::vector<std::string>& words) {
    needWords(words, 5, 6);
    grallow::ShownMatch& m = match();
    if (words[1] == "ball") {
        if (words.size() != 5)
            throw ScriptError("place ball takes X Y Z");
        // A placement is a jump, not a path the referee should judge, nor
        // one to show as a slide.
        m.ball.position = core::vector3df(coordinate(words[2]), coordinate(words[3]), coordinate(words[4]));
        m.ballPathStart = m.previous.ball = m.ball.position;
        return;
    }
    if (words[1] != "t1" && words[1] != "t2")
        throw ScriptError("place what? expected ball, t1 or t2");
    const int team = words[1] == "t1" ? 1 : 2;
    // Players count from 0, so the last one is pn - 1.
    const long index = whole(words[2], 0, m.pn - 1);
    grallow::Player* p = &m.team(team).players[index];
    // The two coordinates given are X and Z; the player keeps its present height. `place t1 3 100
    // -40 90` puts player 3 at X 100, Z -40, facing 90; without the last word it faces as before.
    const core::vector3df at(coordinate(words[3]), p->getPosition().Y, coordinate(words[4]));
    p->setPosition(at);
    if (words.size() == 6) {
        p->facingangle = int(whole(words[5], -100000, 100000));
        p->setRotation(core::vector3df(0, f32(p->facingangle), 0));
    }
    // The label is moved by hand along with its player. The previous position is overwritten too,
    // so the next picture does not show the player sliding over from the old place.
    m.team(team).labels[index].setPosition(core::vector3df(at.X, 120, at.Z));
    m.previous.players[team - 1][index] = at;
}

// kickoff t1|t2: which team kicks the match off, before its first tick.
void Simulator::kickOff(const std::vector<std::string>& words) {
    needWords(words, 2, 2);
    if (words[1] != "t1" && words[1] != "t2")
        throw ScriptError("kickoff t1 or kickoff t2");
    grallow::ShownMatch& m = match();
    if (m.ticks > 0)
        throw ScriptError("'kickoff' must come before the match's first tick");
    m.firstKickOff = words[1] == "t1" ? 1 : 2;
    // The teams are laid out again for the side now kicking off, and only then is the previous
    // state taken, so that it matches the new places.
    grallow::layOutKickOff(m, m.firstKickOff);
    m.previous = grallow::snapshotOf(m);
}

// rematch: the match ends and a new one starts on the same choices, its
// scene built afresh as the game's Rematch builds it; the computers play on
// (from the current seed), a reference person does not.
void Simulator::rematch() {
    if (!match_)
        throw ScriptError("'rematch' needs a match");
    // Which teams the computer plays is noted before anything is destroyed. The controllers go
    // before the match they were made for, and new ones are made once the new match exists.
    bool computerPlays[2];
    for (int team = 0; team < 2; ++team) {
        computerPlays[team] = dynamic_cast<grallow::cpu::CpuController*>(computers_[team].get()) != nullptr;
        computers_[team].reset();
    }
    // match() below starts a new ambience and overwrites ambience_, so the old one has to be
    // stopped first.
    grallow::stopMenuMusic(ambience_);
    // match() builds only when match_ is empty; the old match has to be gone for the next call to
    // make a new one from the same choices.
    grallow::freeMatch(match_);
    grallow::ShownMatch& m = match();
    for (int team = 1; team <= 2; ++team)
        if (computerPlays[team - 1])
            computers_[team - 1] = std::make_unique<grallow::cpu::CpuController>(
                m, team, seed_, grallow::cpu::settingsOf(levels_[team - 1]));
}

// Sets one field of the match state by its name in matchStateFields(), within that field's own
// range from lo to hi. The field's type decides the words: a vector takes three numbers, a bool
// takes true or false, an f32 a number, and the rest a whole number.
void Simulator::set(const std::vector<std::string>& words) {
    needWords(words, 3, 5);
    grallow::ShownMatch& m = match();
    for (const grallow::StateField& f : grallow::matchStateFields(m.state)) {
        if (words[1] != f.name)
            continue;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, core::vector3df>) {
                    needWords(words, 5, 5);
                    *p = core::vector3df(f32(numberIn(words[2], f.lo, f.hi)), f32(numberIn(words[3], f.lo, f.hi)),
                                         f32(numberIn(words[4], f.lo, f.hi)));
                } else {
                    needWords(words, 3, 3);
                    if constexpr (std::is_same_v<T, bool>) {
                        if (words[2] != "true" && words[2] != "false")
                            throw ScriptError("expected true or false, got '" + words[2] + "'");
                        *p = words[2] == "true";
                    } else if constexpr (std::is_same_v<T, f32>) {
                        *p = f32(numberIn(words[2], f.lo, f.hi));
                    } else {
                        *p = T(whole(words[2], long(f.lo), long(f.hi)));
                    }
                }
            },
            f.ref);
        const grallow::MatchState& s = m.state;
        // A field's range alone does not settle this, as the number of players is the match's own.
        // The check comes after the write, but the error ends the script before another frame is
        // played.
        if (s.selectedplayer() < 0 || s.selectedplayer() >= m.pn || s.selectedplayer2() < 0 ||
            s.selectedplayer2() >= m.pn)
            throw ScriptError("a selection must name a player of the team");
        return;
    }
    throw ScriptError("no match variable '" + words[1] + "'");
}

// expect PATH OP VALUE: numbers compare as numbers; anything else compares
// with the JSON text of the value (strings in double quotes).
void Simulator::expect(const std::vector<std::string>& words) {
    needWords(words, 4, 4);
    // The sounds are left as an empty list rather than taken from the recorder, so an `expect`
    // does not use up what the next `dump` reports.
    const Json state = dumpMatch(match(), Json::array());
    const Json* actual = state.find(words[1]);
    if (!actual)
        throw ScriptError("no value at '" + words[1] + "'");
    const std::string& op = words[2];
    const std::string& wanted = words[3];
    bool holds = false;
    if (actual->kind() == Json::Kind::integer || actual->kind() == Json::Kind::real) {
        const double a = actual->number();
        // The wanted word must itself be a number here, or it is an error and not a failed
        // expectation. `~` allows a difference of up to 0.01, so 2.505 ~ 2.5 holds and 2.52 ~ 2.5
        // does not.
        const double b = number(wanted);
        if (op == "==") holds = a == b;
        else if (op == "!=") holds = a != b;
        else if (op == "<") holds = a < b;
        else if (op == ">") holds = a > b;
        else if (op == "<=") holds = a <= b;
        else if (op == ">=") holds = a >= b;
        else if (op == "~") holds = std::fabs(a - b) <= 0.01;
        else throw ScriptError("unknown comparison '" + op + "'");
    } else {
        if (op != "==" && op != "!=")
            throw ScriptError("only == and != compare '" + words[1] + "'");
        // The text comparison is turned round for `!=`: equal texts give true == false, so the
        // expectation fails, and different texts give false == false, so it holds.
        holds = (actual->str() == wanted) == (op == "==");
    }
    if (!holds) {
        std::cerr << "expectation failed: " << words[1] << " " << op << " " << wanted << " (is "
                  << actual->str() << ")\n";
        // No error is thrown: run() sees the flag after the line, adds the line's number and
        // returns 1, where a ScriptError returns 2.
        expectationFailed_ = true;
    }
}

std::string Simulator::dump() {
    grallow::ShownMatch& m = match();
    Json sounds = Json::array();
    for (const sound::PlayCall& played : sounds_->takeStarted()) {
        Json entry = Json::object();
        entry.set("file", played.file);
        entry.set("looped", played.looped);
        entry.set("track", played.track);
        sounds.push(entry);
    }
    return dumpMatch(m, std::move(sounds)).str();
}

// Needs at least one word; run() skips blank and comment lines before calling it.
void Simulator::execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "menu") {
        needWords(w, 1, 1);
        if (match_ || inMenus_ || setUpByHand_)
            throw ScriptError("'menu' must come first, before mode, ground and the match");
        openMenus();
    } else if (cmd == "click") {
        click(w);
    } else if (cmd == "select") {
        select(w);
    } else if (cmd == "mode" || cmd == "ground") {
        needWords(w, 2, 2);
        if (inMenus_)
            throw ScriptError("'" + cmd + "' is chosen in the menus");
        if (match_)
            throw ScriptError("'" + cmd + "' must come before the match starts");
        // From here on `menu` is refused and `monkey` keeps the ground and mode chosen by hand.
        setUpByHand_ = true;
        if (cmd == "mode") {
            if (w[1] != "classic" && w[1] != "street")
                throw ScriptError("mode is classic or street");
            mode_ = w[1] == "street" ? STREET : CLASSIC;
            // The game plays street mode on the street ground only.
            if (!groundGiven_)
                ground_ = mode_ == STREET ? grallow::streetGround : 1;
        } else {
            // A ground given by hand survives a later `mode`, which otherwise picks the ground
            // itself: the street ground for street, 1 for classic.
            groundGiven_ = true;
            ground_ = unsigned(whole(w[1], 0, 100));
            if (!grallow::findGround(ground_))
                throw ScriptError("no ground " + w[1]);
        }
    } else if (cmd == "rules") {
        needWords(w, 2, 2);
        if (inMenus_)
            throw ScriptError("'rules' is chosen in the menus");
        if (match_)
            throw ScriptError("'rules' must come before the match starts");
        if (w[1] != "full" && w[1] != "designed")
            throw ScriptError("rules are full or designed");
        rules_ = w[1] == "full" ? grallow::Rules::full : grallow::Rules::designed;
    } else if (cmd == "length") {
        needWords(w, 2, 2);
        if (inMenus_)
            throw ScriptError("'length' is chosen in the menus");
        // Unlike mode, ground and rules, the length may still change once the match is built, up
        // to its first tick. It is then stored twice: in length_ for a later rematch and in the
        // match itself.
        if (match_ && match_->ticks > 0)
            throw ScriptError("'length' must come before the match's first tick");
        const std::optional<grallow::MatchLength> length = grallow::lengthNamed(w[1]);
        if (!length)
            throw ScriptError("length is endless, 3, 5 or 10");
        length_ = *length;
        if (match_)
            match_->length = length_;
    } else if (cmd == "dt") {
        needWords(w, 2, 2);
        dt_ = u32(whole(w[1], 0, 3600000));
    } else if (cmd == "key") {
        needWords(w, 3, 3);
        const auto key = keyByName(w[1]);
        if (!key)
            throw ScriptError("unknown key '" + w[1] + "'");
        // The match is built, or the menus refuse, before the key is posted, so no key is sent
        // into the menus.
        match();
        press(*key, upOrDown(w[2]));
    } else if (cmd == "joy") {
        needWords(w, 4, 4);
        match();
        if (w[1] == "axis") {
            joystick_.Axis[whole(w[2], 0, SEvent::SJoystickEvent::NUMBER_OF_AXES - 1)] =
                s16(whole(w[3], -32768, 32767));
        } else if (w[1] == "button") {
            // Button 3 is the bit 1 << 3 = 8: down sets it and up clears it, and the other buttons
            // keep their state.
            const u32 bit = 1u << whole(w[2], 0, SEvent::SJoystickEvent::NUMBER_OF_BUTTONS - 1);
            joystick_.ButtonStates = upOrDown(w[3]) ? (joystick_.ButtonStates | bit) : (joystick_.ButtonStates & ~bit);
        } else {
            throw ScriptError("joy takes axis or button");
        }
        postJoystick();
    } else if (cmd == "cpu") {
        computer(w);
    } else if (cmd == "person") {
        person(w);
    } else if (cmd == "seed") {
        needWords(w, 2, 2);
        // The bound is the largest 32-bit number, because a recording and a hosted match store the
        // seed in 32 bits; any seed taken here is kept whole there.
        seed_ = std::uint64_t(whole(w[1], 0, 4294967295L));
        // Computers already playing start again from the new seed (a person stays).
        for (int team = 1; team <= 2; ++team)
            if (dynamic_cast<grallow::cpu::CpuController*>(computers_[team - 1].get()))
                computers_[team - 1] = std::make_unique<grallow::cpu::CpuController>(
                    match(), team, seed_, grallow::cpu::settingsOf(levels_[team - 1]));
    } else if (cmd == "net") {
        net(w);
    } else if (cmd == "netplay") {
        netPlay(w);
    } else if (cmd == "netversion") {
        needWords(w, 2, 2);
        netVersion_ = w[1].substr(0, 32);
    } else if (cmd == "monkey") {
        monkey(w);
    } else if (cmd == "frames") {
        needWords(w, 2, 2);
        frames(whole(w[1], 0, 10000000));
    } else if (cmd == "run") {
        needWords(w, 2, 2);
        const long ms = whole(w[1], 0, 100000000);
        if (dt_ == 0)
            throw ScriptError("run needs a frame length above 0 (dt)");
        runFor(ms);
    } else if (cmd == "ticks") {
        needWords(w, 2, 2);
        const long n = whole(w[1], 0, 10000000);
        match();
        if (double(now_) + double(n) * grallow::tickMs > 4.0e9)
            throw ScriptError("the match clock would pass 46 days");
        // One frame a tick long per tick: no time is left over or cut.
        for (long i = 0; i < n; ++i)
            frame(grallow::tickMs);
    } else if (cmd == "events") {
        needWords(w, 2, 2);
        if (w[1] != "on" && w[1] != "off")
            throw ScriptError("expected on or off, got '" + w[1] + "'");
        printEvents_ = w[1] == "on";
    } else if (cmd == "place") {
        place(w);
    } else if (cmd == "kickoff") {
        kickOff(w);
    } else if (cmd == "record") {
        record(w);
    } else if (cmd == "replay") {
        replay(w);
    } else if (cmd == "keys") {
        needWords(w, 2, 2);
        if (w[1] != "solo" && w[1] != "shared")
            throw ScriptError("keys solo or keys shared");
        // Read by controls() at the next frame, so the keys may change hands in the middle of a
        // match.
        sharedKeys_ = w[1] == "shared";
    } else if (cmd == "rematch") {
        needWords(w, 1, 1);
        rematch();
    } else if (cmd == "set") {
        set(w);
    } else if (cmd == "dump") {
        needWords(w, 1, 1);
        out_ << dump() << '\n';
    } else if (cmd == "expect") {
        expect(w);
    } else {
        throw ScriptError("unknown command '" + cmd + "'");
    }
}

namespace {

// No script line is longer; a longer one is refused without being kept.
constexpr std::size_t longestLine = 64 * 1024;

// The next line of the script, without its newline; false at the end.  A
// line over the bound is read to its end but kept only as far as the bound
// (one byte more, to tell).
bool nextLine(std::istream& in, std::string& line) {
    // Reads the stream's buffer directly, so the stream's own end flag is not set and the caller
    // must go by the result. A last line without a newline still counts, as `any` is true; after a
    // final newline there is no extra empty line. c is an int so that the end stays distinct from
    // every byte.
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n')
            return true;
        // `<=` lets the line grow to longestLine + 1 bytes, 65537, and no further. That extra byte
        // is what run() tests for.
        if (line.size() <= longestLine)
            line += char(c);
    }
    return any;
}

} // namespace

// Runs the script and returns the exit code: 0 when it ran through or a menu closed the game, 1
// for a failed expectation or a broken monkey run, 2 for a line or recording that failed. The
// first failure ends the script.
int Simulator::run(std::istream& script) {
    int lineNumber = 0;
    for (std::string line; nextLine(script, line);) {
        ++lineNumber;
        if (line.size() > longestLine) {
            // The output so far is flushed before the error is written, so that the two appear in
            // order when they go to the same place.
            out_.flush();
            std::cerr << "script line " << lineNumber << ": longer than " << longestLine << " bytes\n";
            return 2;
        }
        try {
            const std::vector<std::string> words = split(line);
            if (words.empty())
                continue;
            if (words[0] != "monkey")
                history_ += line + '\n';
            execute(words);
            if (closed_)
                break;
        } catch (const ScriptError& e) {
            out_.flush();
            std::cerr << "script line " << lineNumber << ": " << grallow::shownText(e.what(), 300) << '\n';
            return 2;
        }
        if (expectationFailed_) {
            out_.flush();
            std::cerr << "  at script line " << lineNumber << '\n';
            return 1;
        }
    }
    try {
        // Reached only if no line failed, so a script that stops early leaves the recording's file
        // unwritten. Writing can fail with a ScriptError of its own, which belongs to no line and
        // is caught here separately.
        writeRecording();
    } catch (const ScriptError& e) {
        std::cerr << grallow::shownText(e.what(), 300) << '\n';
        return 2;
    }
    return 0;
}

} // namespace sim
