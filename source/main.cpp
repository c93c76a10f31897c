// Grallow: opens the window, reports the joysticks, then shows the start menu
// and plays the match it sets up, again and again (a rematch, back to the
// menu) until the window closes, F12 is pressed or the player quits.
#include <irrlicht.h>

#include <cstdio>
#include <ctime>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "cpu/CpuPlayer.h"
#include "input/GamePads.h"
#include "input/JoystickController.h"
#include "input/KeyboardController.h"
#include "input/PadController.h"
#include "input/PadMenuKeys.h"
#include "match/Match.h"
#include "match/StateHash.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "net/NetMatch.h"
#include "pitch/GroundCatalogue.h"
#include "replay/ReplayFiles.h"
#include "rules/Halves.h"
#include "settings/SettingsFile.h"
#include "shell/AutoRenderScale.h"
#include "shell/CommandLine.h"
#include "shell/FrameLimit.h"
#include "shell/FrameLog.h"
#include "shell/GameTime.h"
#include "shell/JoystickReport.h"
#include "shell/MatchFrame.h"
#include "shell/MatchSetup.h"
#include "shell/MenuRedraw.h"
#include "shell/ReplayViewer.h"
#include "shell/ShownText.h"
#include "shell/RestartHintBox.h"
#include "shell/SceneTarget.h"
#include "shell/StatsPanel.h"
#include "shell/StopSignals.h"
#include "shell/WindowEvents.h"
#include "sound/SoundEngine.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/InGameMenu.h"
#include "ui/FindElement.h"
#include "ui/FocusFrame.h"
#include "ui/MenuIds.h"
#include "ui/MenuKeys.h"
#include "ui/MenuMusic.h"
#include "ui/UserInterface.h"

using namespace irr;
using namespace grallow;

namespace {

using Request = GUIEventReceiver::Request;

// The sound device, opening on a thread of its own until what needs it
// waits for it.
struct SoundStart {
    std::future<std::unique_ptr<sound::SoundEngine>> opening;
    std::unique_ptr<sound::SoundEngine> engine{};
};

// What every screen and match of the run shares.
struct Session {
    const CommandLine& options;
    FrameLimit& limit;
    FrameLog& frameLog;
    MyEventReceiver& receiver;
    GUIEventReceiver& menuReceiver;
    Settings& settings;
    std::string settingsFile;
    bool joystickPresent;
    GamePads& pads;
    SoundStart& sound;
    u32 matchesPlayed = 0;
    // Where every match's replay is kept; a folder that cannot be written
    // is told of once.
    std::string replayFolder = replayFolderFromEnvironment();
    bool replayWarned = false;
    // A pad that joined or left is told of on screen for a while.
    std::wstring notice{};
    u32 noticeUntil = 0;
    // Whether the GL draws on the processor, where Auto scales the scene.
    bool softwareRenderer = false;
    AutoRenderScale autoScale{};
};

// Returns whether joystick 0 is there.
bool reportJoysticks() {
    core::array<SJoystickInfo> joysticks;
    const bool enabled = device->activateJoysticks(joysticks);
    std::cout << joystickReport(enabled, joysticks) << std::flush;
    return enabled && joysticks.size() > 0;
}

// Once, before anything plays a sound: the sound engine in place at the
// settings' volumes, then the pads, whose SDL start is not safe beside the
// sound's.
void finishSoundStart(Session& s) {
    if (!s.sound.opening.valid())
        return;
    s.sound.engine = s.sound.opening.get();
    engine = s.sound.engine.get();
    applyVolumes(s.settings);
    if (!s.pads.start())
        std::fprintf(stderr, "grallow: no game pads: %s\n", s.pads.failure().c_str());
}

// A setting changed in a menu is saved at once, whole or not at all.
void saveChangedSettings(Session& s) {
    if (!s.menuReceiver.takeSettingsChanged() || s.settingsFile.empty())
        return;
    std::string error;
    if (!writeSettings(s.settingsFile, s.settings, error))
        std::fprintf(stderr, "%s\n", error.c_str());
}

// Reads the pads, once a frame; a pad joining or leaving is told of at the
// top of the screen for three seconds, over a match or a menu alike.
// Returns whether the notice came, changed or went.
bool updatePads(Session& s) {
    const u32 now = device->getTimer()->getRealTime();
    for (const PadChange& change : s.pads.poll()) {
        s.notice = padChangeText(change);
        s.noticeUntil = now + 3000;
    }
    gui::IGUIElement* root = device->getGUIEnvironment()->getRootGUIElement();
    gui::IGUIElement* shown = findElement(root, GUI_ID_PAD_NOTICE, gui::EGUIET_STATIC_TEXT);
    if (now >= s.noticeUntil) {
        if (shown)
            shown->remove();
        return shown;
    }
    const bool fresh = !shown || s.notice != shown->getText();
    if (!shown) {
        auto* text = device->getGUIEnvironment()->addStaticText(L"", core::rect<s32>(440, 70, 840, 100), true, false,
                                                               nullptr, GUI_ID_PAD_NOTICE, true);
        text->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
        shown = text;
    }
    shown->setText(s.notice.c_str());
    root->bringToFront(shown);
    return fresh;
}

// A pad drives the menus as the arrow keys, Enter and Escape do.
void padKeysToMenus(Session& s, PadMenuState& state) {
    for (const EKEY_CODE key : padMenuKeys(s.pads, state))
        for (const bool down : {true, false}) {
            SEvent e{};
            e.EventType = EET_KEY_INPUT_EVENT;
            e.KeyInput.Key = key;
            e.KeyInput.PressedDown = down;
            device->postEventFromUser(e);
        }
}

// The window's X connection, which a menu at rest waits on; null when the
// window is no X11 one.
void* windowDisplay() {
    return driver->getDriverType() == video::EDT_OPENGL ? driver->getExposedVideoData().OpenGLLinux.X11Display
                                                        : nullptr;
}

// Tells `redraw` what changed since the menu was last looked at.
void noteMenuChanges(Session& s, MenuRedraw& redraw, bool padsChanged) {
    const u32 now = device->getTimer()->getRealTime();
    MenuActivity& activity = s.menuReceiver.activity();
    if (activity.takeFresh() || padsChanged)
        redraw.changed(now);
    if (now < s.noticeUntil)
        redraw.wakeAt(s.noticeUntil);
    redraw.held(activity.buttonHeld());
    redraw.blinking(cursorBlinks(device->getGUIEnvironment()));
    redraw.windowActive(device->isWindowActive());
}

// Draws a menu while `open()` holds and the window is open; `drawn` is told
// when its first frame is on the screen, and `firstLook` is called once the
// menu has had its first look (its first frame drawn, or none while the
// window is not active).  A menu only answers clicks and keys: it is drawn
// again only when something changed, no faster than the frame limit
// allows, and between those the loop sleeps until the window has input,
// looking at the pads a few times a second.
template <typename Draw, typename Open, typename FirstLook = void (*)()>
void runMenu(Session& s, Draw draw, Open open, FrameLog* drawn = nullptr, FirstLook firstLook = [] {}) {
    PadMenuState padMenu;
    MenuRedraw redraw;
    bool looked = false;
    while (!stopSignalled() && device->run() && open()) {
        s.menuReceiver.afterEvents();
        saveChangedSettings(s);
        const bool padsChanged = updatePads(s);
        padKeysToMenus(s, padMenu);
        noteMenuChanges(s, redraw, padsChanged);
        const u32 now = device->getTimer()->getRealTime();
        const bool due = redraw.due(now);
        if (due) {
            draw();
            redraw.drawn(now);
            if (drawn)
                drawn->mark("menu_drawn");
            drawn = nullptr;
        }
        if (!std::exchange(looked, true))
            firstLook();
        if (due)
            s.limit.wait();
        else
            waitForWindowEvents(windowDisplay(), redraw.sleepMs(now));
    }
    saveChangedSettings(s);
}

void drawMenu(gui::IGUIEnvironment* menu) {
    driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
    menu->drawAll();
    drawFocusFrame(menu, driver);
    driver->endScene();
}

// The start menu and the set-up screens, until START, Watch on the Replays
// screen or the window closes.  Returns whether a match is to be played or
// a replay watched (the receiver's request says which).
bool runStartMenus(Session& s, sound::Sound*& music, FrameLog* drawn) {
    startgame = false;
    guienv->clear();
    device->setEventReceiver(&s.menuReceiver);
    device->getCursorControl()->setVisible(true);
    Gamemenu.loadStartMenu(driver, guienv, skin, font, device);
    focusFirst(guienv);
    const auto leaves = [&] {
        const Request r = s.menuReceiver.request();
        return startgame || r == Request::watchReplay || r == Request::hostMatch || r == Request::joinMatch;
    };
    // The music begins once the menu shows: the first start waits on the
    // sound device no longer than it must.
    const auto startMusic = [&] {
        finishSoundStart(s);
        if (!music)
            music = startMenuMusic();
    };
    runMenu(s, [] { drawMenu(guienv); }, [&] { return !leaves(); }, drawn, startMusic);
    return leaves();
}

// Escape: the in-game menu runs until Return To Game (Escape on the menu
// itself), Main Menu or Quit To Linux confirmed, or the window closes; its
// Options and Controls screens take the buttons' place while they show,
// and Escape on them goes back to the menu.  What was pressed in it was for
// the menu, not for the match.  Returns Request::mainMenu when the match is
// to end.
Request pauseMatch(Session& s, GameTime& gameTime, Controls& controls) {
    gameTime.hold();
    s.menuReceiver.takeRequest();
    const OpenInGameMenu menu = openInGameMenu(s.menuReceiver, s.receiver);
    s.menuReceiver.useScreenClearer([&menu] { clearInGameMenu(menu); });
    s.menuReceiver.escapeHeld(s.receiver.IsKeyDown(KEY_ESCAPE));
    focusFirst(ingamemenugui);
    runMenu(s, [] { drawMenu(ingamemenugui); },
            [&] { return pausegame && s.menuReceiver.request() == Request::none; });
    const Request request = s.menuReceiver.takeRequest();
    s.menuReceiver.useScreenClearer({});
    pausegame = false;
    closeInGameMenu(menu, s.receiver);
    device->getCursorControl()->setVisible(false);
    for (TeamController* team : controls.teams)
        team->forgetPresses();
    controls.keyboard->forgetPresses();
    gameTime.resume();
    return request;
}

// The final score and figures over the last picture of the match, until
// Rematch, Main Menu or Quit To Linux.
// A network match's result has no Rematch: that takes both games.
Request showResult(Session& s, ShownMatch& m, const std::wstring& title = {}, bool rematch = true) {
    device->setEventReceiver(&s.menuReceiver);
    device->getCursorControl()->setVisible(true);
    gui::IGUIEnvironment* gui = m.scene.guienv;
    addStatsPanel(gui, statsPanelArea, title.empty() ? periodTitle(m) : title, m.stats);
    Gamemenu.loadResultButtons(gui);
    if (!rematch)
        if (gui::IGUIElement* button = findElement(gui->getRootGUIElement(), GUI_ID_REMATCH, gui::EGUIET_BUTTON))
            button->remove();
    focusFirst(gui);
    s.menuReceiver.takeRequest();
    s.frameLog.mark("result_shown");
    runMenu(s, [&] { drawFrame(m, drawFocusFrame); }, [&] { return s.menuReceiver.request() == Request::none; });
    return s.menuReceiver.takeRequest();
}

void logEvents(const Match& m, FrameLog& log) {
    for (const std::string& line : tickLines(m.events, m.hashes))
        log.event(line);
    log.matchTime(m.ticks * tickMs / 1000);
}

// A goal shown again after its celebration, while it shows: the match
// waits meanwhile.
struct GoalReplayShow {
    std::vector<TickPicture> poses;  // the last six seconds before the goal
    bool due = false;         // a goal waits for its celebration to end
    bool showing = false;
    u32 startedAt = 0;        // the real time it began
    gui::IGUIElement* caption = nullptr;
};

// The keys that skip a goal replay: any team's S, A or D, Space or Enter.
bool skipsGoalReplay(const Session& s) {
    for (EKEY_CODE key : {KEY_SPACE, KEY_RETURN, KEY_ESCAPE})
        if (s.receiver.WasKeyPressed(key))
            return true;
    const Bindings& b = s.settings.bindings;
    for (const KeySet* keys : {&b.solo, &b.shared1, &b.shared2})
        for (EKEY_CODE key : {keys->s, keys->a, keys->d})
            if (s.receiver.WasKeyPressed(key))
                return true;
    return false;
}

// Shows the goal replay's picture for this frame; false once it is over
// (run out or skipped), when its caption is gone and the match goes on.
bool showGoalReplay(Session& s, ShownMatch& m, GoalReplayShow& show) {
    const u32 ms = (device->getTimer()->getTime() - show.startedAt) * s.options.speed;
    const std::optional<std::size_t> pose = goalReplayPose(show.poses.size(), ms);
    if (!pose || skipsGoalReplay(s)) {
        show.showing = false;
        show.caption->remove();
        show.caption = nullptr;
        s.frameLog.event("goal_replay_end tick " + std::to_string(m.ticks));
        return false;
    }
    const TickPicture& p = show.poses[*pose];
    writePose(m, p, goalReplayCamera(m.stat, goalEnd(show.poses), p.ball));
    drawScene(m);
    return true;
}

// While the window is not active, game time stands still and the frame
// plays and draws nothing; true then.
bool heldWhileInactive(GameTime& gameTime) {
    if (device->isWindowActive()) {
        gameTime.resume();
        return false;
    }
    gameTime.hold();
    device->yield();
    return true;
}

// The share of the window the next frame's scene is drawn at: the one
// chosen, or on a software renderer what this frame's work says Auto
// should take (a graphics card draws it whole).
void chooseRenderShare(Session& s, ShownMatch& m) {
    const RenderScaleChoice choice = s.options.renderScale.value_or(s.settings.renderScale);
    float share = choice.share;
    if (choice.automatic) {
        share = 1.0f;
        if (s.softwareRenderer) {
            s.autoScale.frame(s.limit.workMs(), s.limit.periodMs());
            share = s.autoScale.share();
        }
    }
    if (share != m.scene.renderShare) {
        char line[32];
        std::snprintf(line, sizeof line, "render_scale %.3f", double(share));
        s.frameLog.event(line);
    }
    m.scene.renderShare = share;
}

// After a match's frame is drawn: the caption, the frame log (the first
// frame marks the match's start), the next frame's render scale and the
// wait the frame limit asks for.
void endMatchFrame(Session& s, ShownMatch& m, bool& drawn, FrameLog::Clock::time_point matchStart) {
    updateCaption(m, driver->getFPS());
    if (!drawn)
        s.frameLog.mark("match_start", matchStart);
    else
        s.frameLog.frame();
    drawn = true;
    chooseRenderShare(s, m);
    s.limit.wait();
}

// The match's replay goes whole into the replays' folder, named by when it
// ended, its ground and its score.
void keepReplay(Session& s, const Replay& r, const Match& m) {
    const std::string name = replayFileName(std::time(nullptr), m.ground, m.state.t2score(), m.state.t1score());
    const std::optional<std::string> problem = saveReplay(s.replayFolder, name, r);
    if (problem && !std::exchange(s.replayWarned, true))
        std::fprintf(stderr, "%s\n", problem->c_str());
}

// One match on what the menus (or the command line) chose, from its first
// frame to its end.  Returns Request::rematch or Request::mainMenu for what
// comes next; Request::none when the game is to end.
Request playMatch(Session& s) {
    const FrameLog::Clock::time_point matchStart = FrameLog::Clock::now();
    device->setEventReceiver(&s.receiver);
    device->getCursorControl()->setVisible(false);

    std::unique_ptr<ShownMatch> match = buildMatch(device, mode, stadiumselect, rulesselect);
    match->length = lengthselect;
    match->state.camera = s.settings.cameraView;
    sound::Sound* ambience = startMatchSounds();

    // Each team's controller: the keyboard, joystick 0 or the computer.
    // The same seed gives the computers the same dice, so the same match;
    // a rematch plays on the next seed.
    const u32 seed = (s.options.seed ? *s.options.seed : device->getTimer()->getRealTime()) + s.matchesPlayed++;
    // Two people on one keyboard take a half of it each.
    const Team2Choice team2 = team2select;
    const bool team1Pad = team1select == Team1Choice::pad;
    const Bindings& keys = s.settings.bindings;
    KeyboardController keyboard(s.receiver, team2 == Team2Choice::keyboard ? keys.shared1 : keys.solo);
    KeyboardController secondKeys(s.receiver, keys.shared2);
    JoystickController joystick(s.receiver);
    std::unique_ptr<TeamController> computers[2];
    const cpu::CpuSettings level = cpu::settingsOf(levelselect);
    if (team1select == Team1Choice::cpu)
        computers[0] = std::make_unique<cpu::CpuController>(*match, 1, seed, level);
    // The computer plays team 2 when asked, and stands in for a pad that
    // is not there (or joystick 0, when that is there).
    const bool team2OnPad = team2 == Team2Choice::pad || team2 == Team2Choice::automatic;
    if (team2 == Team2Choice::pad || computerPlaysTeam2(team2, s.joystickPresent))
        computers[1] = std::make_unique<cpu::CpuController>(*match, 2, seed, level);
    TeamController* players[2] = {computers[0] ? computers[0].get() : &keyboard,
                                  team2 == Team2Choice::keyboard ? static_cast<TeamController*>(&secondKeys)
                                  : computers[1]                 ? computers[1].get()
                                                                 : &joystick};
    // A team on a pad: the first pad plays team 2 unless team 1 asked for
    // it; while its pad is away, the team's other player has it.
    std::unique_ptr<PadController> onPads[2];
    if (team1Pad)
        onPads[0] = std::make_unique<PadController>(s.pads, 1, *players[0], keys.pad);
    if (team2OnPad)
        onPads[1] = std::make_unique<PadController>(s.pads, team1Pad ? 2 : 1, *players[1], keys.pad);
    for (int team = 0; team < 2; ++team)
        if (onPads[team])
            players[team] = onPads[team].get();
    // Every tick's commands are kept for the match's replay.
    ReplayRecorder recorder;
    recorder.replay.version = GRALLOW_VERSION;
    recorder.replay.setup = {mode, stadiumselect, rulesselect, {computers[0] ? 1 + int(levelselect) : 0,
                             computers[1] ? 1 + int(levelselect) : 0}, lengthselect, seed, match->firstKickOff};
    Controls controls{{players[0], players[1]}, &keyboard, &recorder};
    // Each goal is shown again once its celebration is over.
    const bool goalReplays = s.options.goalReplays.value_or(s.settings.goalReplays);
    PictureRing poses;
    if (goalReplays)
        controls.poses = &poses;
    GoalReplayShow goalReplay;
    // What the restart hint names for each team: what its player presses
    // now (a pad that leaves hands its team back to its stand-in), nothing
    // for a team the computer plays.
    const auto hintKeys = [&](int team) -> std::optional<RestartKeys> {
        if (onPads[team] && onPads[team]->padPlaying())
            return padKeys(keys.pad);
        if (computers[team])
            return std::nullopt;
        if (team == 0)
            return keyboardKeys(team2 == Team2Choice::keyboard ? keys.shared1 : keys.solo);
        if (team2 == Team2Choice::keyboard)
            return keyboardKeys(keys.shared2);
        return s.joystickPresent ? std::optional(joystickKeys()) : std::nullopt;
    };

    ITimer* timer = device->getTimer();
    GameTime gameTime(timer);
    u32 last = timer->getTime();
    bool matchDrawn = false;
    Request next = Request::none;
    while (!stopSignalled() && device->run()) {
        if (heldWhileInactive(gameTime))
            continue;
        updatePads(s);
        // While a goal shows again no tick is played, and the time it takes
        // is none of the match's.
        if (goalReplay.showing) {
            const bool quit = keyboard.quitPressed();
            const bool shown = !quit && showGoalReplay(s, *match, goalReplay);
            s.receiver.frameLooked();
            if (quit)
                break;
            if (shown) {
                s.frameLog.frame();
                s.limit.wait();
                continue;
            }
            for (TeamController* team : controls.teams)
                team->forgetPresses();
            last = timer->getTime();
        }
        // Game time stands still while the match is paused or the window
        // inactive, so those stretches play no ticks.
        const u32 now = timer->getTime();
        runFrame(*match, controls, (now - last) * s.options.speed);
        last = now;
        logEvents(*match, s.frameLog);
        for (const MatchEvent& e : match->events)
            if (goalReplays && e.kind == MatchEvent::Kind::goal) {
                goalReplay.poses = poses.before(e.tick);
                goalReplay.due = !goalReplay.poses.empty();
            }
        if (goalReplay.due && !match->state.t1scored() && !match->state.t2scored()) {
            goalReplay.due = false;
            goalReplay.showing = true;
            goalReplay.startedAt = timer->getTime();
            auto* caption = match->scene.guienv->addStaticText(L"REPLAY", core::rect<s32>(560, 60, 720, 100), true,
                                                               false, nullptr, -1, true);
            caption->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
            caption->setOverrideColor(video::SColor(255, 200, 30, 30));
            goalReplay.caption = caption;
            s.frameLog.event("goal_replay tick " + std::to_string(match->ticks));
        }
        const bool quit = keyboard.quitPressed(), pause = keyboard.pausePressed();
        s.receiver.frameLooked();
        if (quit)
            break;
        if (pause) {
            next = pauseMatch(s, gameTime, controls);
            if (next == Request::mainMenu)
                break;
            last = timer->getTime();
        }
        if (matchOver(*match)) {
            next = showResult(s, *match);
            break;
        }
        if (RestartHintBox* hint = restartHint(match->scene))
            for (int team = 0; team < 2; ++team)
                hint->setKeys(team + 1, hintKeys(team));
        drawFrame(*match);
        endMatchFrame(s, *match, matchDrawn, matchStart);
    }

    // The pads' and computers' controllers go before the match they read; the match's nodes and
    // texts go with it, so that the next match starts from an empty scene.
    stopMenuMusic(ambience);
    keepReplay(s, recorder.replay, *match);
    for (std::unique_ptr<PadController>& pad : onPads)
        pad.reset();
    for (std::unique_ptr<TeamController>& computer : computers)
        computer.reset();
    freeMatch(match);
    return !stopSignalled() && device->run() ? next : Request::none;
}

// A replay in the window: its match set up as it was recorded and its
// commands playing both teams, until its end (then the result screen, as
// the match showed it), Escape, F12 or the window closing.  A replay that
// plays differently here stops where it parts, said on standard error and
// on the screen.  Returns what comes next; Request::rematch watches again.
Request watchReplay(Session& s, const Replay& r, const std::string& path) {
    device->setEventReceiver(&s.receiver);
    device->getCursorControl()->setVisible(false);
    const ReplaySetup& setup = r.setup;
    std::unique_ptr<ShownMatch> match = buildMatch(device, setup.mode, setup.ground, setup.rules);
    applySetup(*match, setup);
    match->state.camera = s.settings.cameraView;
    sound::Sound* ambience = startMatchSounds();
    KeyboardController keyboard(s.receiver, s.settings.bindings.solo);
    ReplayViewer viewer(r, *match, keyboard);
    gui::IGUIStaticText* line =
        match->scene.guienv->addStaticText(L"", core::rect<s32>(190, 12, 790, 40), true, false, nullptr, -1, true);
    line->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);

    ITimer* timer = device->getTimer();
    GameTime gameTime(timer);
    u32 last = timer->getTime();
    Request next = Request::mainMenu;
    const auto pressed = [&](EKEY_CODE key) { return s.receiver.WasKeyPressed(key); };
    u32 noGoalUntil = 0;
    while (!stopSignalled() && device->run()) {
        if (heldWhileInactive(gameTime))
            continue;
        updatePads(s);
        if (pressed(KEY_SPACE))
            viewer.paused = !viewer.paused;
        if (pressed(KEY_KEY_F))
            viewer.speed = viewer.speed == ReplaySpeed::fast ? ReplaySpeed::normal : ReplaySpeed::fast;
        if (pressed(KEY_KEY_S))
            viewer.speed = viewer.speed == ReplaySpeed::slow ? ReplaySpeed::normal : ReplaySpeed::slow;
        if (pressed(KEY_KEY_B))
            viewer.back();
        // N with no goal left ahead stays put, and says so for a moment.
        if (pressed(KEY_KEY_N) && !viewer.nextGoal())
            noGoalUntil = timer->getRealTime() + 2000;
        const bool quit = keyboard.quitPressed(), leave = pressed(KEY_ESCAPE);
        const u32 now = timer->getTime();
        viewer.play((now - last) * s.options.speed);
        last = now;
        for (const MatchEvent& e : viewer.takeFreshEvents())
            s.frameLog.event(eventLine(e));
        for (const TickHash& h : viewer.takeFreshHashes())
            s.frameLog.event(hashLine(h));
        s.frameLog.matchTime(match->ticks * tickMs / 1000);
        s.receiver.frameLooked();
        if (const std::optional<u32> tick = viewer.parted()) {
            const std::string said = "grallow: " + path +
                                     ": plays differently here from where it was recorded (another version of the "
                                     "game?), from tick " + std::to_string(*tick) + "; the replay stops there";
            std::fprintf(stderr, "%s\n", shownText(said, 400).c_str());
            s.notice = L"This replay plays differently here from tick " + std::to_wstring(*tick) + L": stopped";
            s.noticeUntil = device->getTimer()->getRealTime() + 5000;
            break;
        }
        if (quit || leave) {
            next = quit ? Request::none : Request::mainMenu;
            break;
        }
        if (viewer.over()) {
            next = showResult(s, *match);
            break;
        }
        const std::wstring said =
            timer->getRealTime() < noGoalUntil ? L"REPLAY   No goal left ahead" : replayLine(viewer);
        line->setText(said.c_str());
        drawFrame(*match);
        updateCaption(*match, driver->getFPS());
        s.frameLog.frame();
        chooseRenderShare(s, *match);
        s.limit.wait();
    }
    stopMenuMusic(ambience);
    freeMatch(match);
    return !stopSignalled() && device->run() ? next : Request::none;
}

// A line at the top of the screen for a moment: the pads' notice.
void tell(Session& s, const std::wstring& text, u32 forMs) {
    s.notice = text;
    s.noticeUntil = device->getTimer()->getRealTime() + forMs;
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Draws a still screen with one line of text, as the match waits to begin.
void drawWaiting() {
    driver->beginScene(true, true, video::SColor(255, 20, 40, 20));
    guienv->drawAll();
    driver->endScene();
}

// The network match, from waiting for the other game to its end: the host
// plays Blue on its own choices, the joiner Red on the host's.  Nothing
// pauses it (the other side plays on): the in-game menu opens over it, and
// this side's team stands still meanwhile.  Returns Request::mainMenu, or
// Request::none when the game is to end.
Request playNetworkMatch(Session& s, const NetChoice& choice) {
    const bool host = choice.host;
    net::NetOptions o;
    o.host = host;
    o.version = GRALLOW_VERSION;
    if (host) {
        o.port = std::uint16_t(choice.port);
    } else if (!net::splitAddress(choice.address, o.address, o.port)) {
        std::fprintf(stderr, "grallow: cannot join '%s': an address is HOST or HOST:PORT\n",
                     shownText(choice.address, 80).c_str());
        tell(s, L"An address is a host name or numbers with dots, maybe :PORT", 5000);
        return Request::mainMenu;
    }
    const bool computer = host ? team1select == Team1Choice::cpu : team2select == Team2Choice::cpu;
    o.player = computer ? 1 + int(levelselect) : 0;
    const u32 seed = s.options.seed ? *s.options.seed : device->getTimer()->getRealTime();
    o.setup = {mode, stadiumselect, rulesselect, {o.player, 0}, lengthselect, seed, 1};
    std::string error;
    std::unique_ptr<net::NetMatch> net = net::NetMatch::start(o, error);
    if (!net) {
        std::fprintf(stderr, "grallow: %s\n", error.c_str());
        tell(s, wide(error), 5000);
        return Request::mainMenu;
    }

    // Waiting for the other game: Escape (or F12) gives up.
    device->setEventReceiver(&s.receiver);
    guienv->clear();
    const std::wstring waitingText = host ? L"Waiting for a player on port " + std::to_wstring(o.port)
                                          : L"Joining " + wide(o.address) + L":" + std::to_wstring(o.port) + L"...";
    gui::IGUIStaticText* line = guienv->addStaticText(waitingText.c_str(), core::rect<s32>(340, 360, 940, 400), true,
                                                      false, nullptr, -1, true);
    line->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    ITimer* timer = device->getTimer();
    std::string told;
    MenuRedraw redraw;
    while (!net->greet(timer->getRealTime())) {
        if (net->ended() || stopSignalled() || !device->run() || s.receiver.WasKeyPressed(KEY_ESCAPE) ||
            s.receiver.WasKeyPressed(KEY_F12)) {
            if (net->ended()) {
                std::fprintf(stderr, "grallow: %s\n", net->message().c_str());
                tell(s, wide(net->message()), 5000);
            }
            s.receiver.frameLooked();
            guienv->clear();
            return stopSignalled() || !device->run() ? Request::none : Request::mainMenu;
        }
        if (net->message() != told) {
            told = net->message();
            std::fprintf(stderr, "grallow: %s\n", told.c_str());
            tell(s, wide(told), 5000);
        }
        s.receiver.frameLooked();
        // The line stays as it is but for the notices over it: the network
        // is asked at the frame rate, the screen drawn when it changes.
        const bool padsChanged = updatePads(s);
        const u32 now = timer->getRealTime();
        if (padsChanged)
            redraw.changed(now);
        if (redraw.due(now)) {
            drawWaiting();
            redraw.drawn(now);
        }
        s.limit.wait();
    }
    guienv->clear();

    // The match both play, on the host's set-up.
    const ReplaySetup setup = net->setup();
    const FrameLog::Clock::time_point matchStart = FrameLog::Clock::now();
    device->getCursorControl()->setVisible(false);
    std::unique_ptr<ShownMatch> match = buildMatch(device, setup.mode, setup.ground, setup.rules);
    applySetup(*match, setup);
    match->state.camera = s.settings.cameraView;
    sound::Sound* ambience = startMatchSounds();
    const int team = net->localTeam();
    const Bindings& keys = s.settings.bindings;
    KeyboardController keyboard(s.receiver, keys.solo);
    std::unique_ptr<TeamController> computerPlayer;
    if (computer)
        computerPlayer = std::make_unique<cpu::CpuController>(*match, team, seed, cpu::settingsOf(levelselect));
    PadController pad(s.pads, 1, computer ? *computerPlayer : static_cast<TeamController&>(keyboard), keys.pad);
    TeamController* player = computer ? computerPlayer.get() : &pad;
    net->begin(*match, player, &keyboard, timer->getRealTime());
    s.frameLog.event("net_start team " + std::to_string(team) + " input_delay " +
                     std::to_string(net->rollback().inputDelay()));
    // Who plays which side, and on what, for a moment before kick-off.
    tell(s, (team == 1 ? L"You play Blue" : L"You play Red") + std::wstring(L" on ") +
                (setup.mode == STREET ? std::wstring(L"the street") : L"stadium " + std::to_wstring(setup.ground)) +
                L", halves of " + (setup.length == MatchLength::endless ? std::wstring(L"no end")
                                   : std::to_wstring(halfMinutes(setup.length)) + L" minutes"),
         4000);

    u32 last = timer->getRealTime();
    bool matchDrawn = false;
    std::optional<OpenInGameMenu> menu;
    Request next = Request::mainMenu;
    bool quit = false;
    while (!stopSignalled() && device->run()) {
        const u32 now = timer->getRealTime();
        // Real time, whatever --speed says: the other machine keeps its own.
        net->frame(now - last, now, menu.has_value());
        last = now;
        net::Rollback& r = net->rollback();
        for (const std::string& logged : tickLines(r.takeSettledEvents(), r.takeSettledHashes()))
            s.frameLog.event(logged);
        if (const std::string second = net->takeSecondLine(now); !second.empty())
            s.frameLog.event(second);
        s.frameLog.matchTime(r.settled().ticks * tickMs / 1000);
        updatePads(s);
        if (net->waiting())
            tell(s, L"Waiting for the other player...", 300);
        if (net->ended() || matchOver(r.settled()))
            break;
        if (menu) {
            s.menuReceiver.afterEvents();
            saveChangedSettings(s);
            const Request asked = s.menuReceiver.takeRequest();
            if (asked == Request::mainMenu || !pausegame) {
                s.menuReceiver.useScreenClearer({});
                pausegame = false;
                closeInGameMenu(*menu, s.receiver);
                menu.reset();
                device->getCursorControl()->setVisible(false);
                keyboard.forgetPresses();
                player->forgetPresses();
                if (asked == Request::mainMenu) {
                    net->leave();
                    break;
                }
            }
        } else {
            quit = keyboard.quitPressed();
            const bool pause = keyboard.pausePressed();
            s.receiver.frameLooked();
            if (quit) {
                net->leave();
                break;
            }
            if (pause) {
                s.menuReceiver.takeRequest();
                menu = openInGameMenu(s.menuReceiver, s.receiver);
                s.menuReceiver.useScreenClearer([&menu] { clearInGameMenu(*menu); });
                focusFirst(ingamemenugui);
            }
        }
        // The hint names this side's keys; the other side's are its own.
        if (RestartHintBox* hint = restartHint(match->scene))
            for (int t = 1; t <= 2; ++t)
                hint->setKeys(t, t != team || computer ? std::nullopt
                                 : pad.padPlaying()    ? std::optional(padKeys(keys.pad))
                                                       : std::optional(keyboardKeys(keys.solo)));
        writeScene(*match);
        drawScene(*match, menu ? drawFocusFrame : nullptr);
        endMatchFrame(s, *match, matchDrawn, matchStart);
    }
    if (menu) {
        s.menuReceiver.useScreenClearer({});
        pausegame = false;
        closeInGameMenu(*menu, s.receiver);
    }
    net::Rollback& r = net->rollback();
    // The other side may still need this side's last commands.
    if (matchOver(r.settled()) && !net->ended())
        for (const u32 from = timer->getRealTime(); !net->peerHasAll() && timer->getRealTime() - from < 3000;) {
            net->linger(timer->getRealTime());
            device->sleep(5);
        }
    if (!device->run() || stopSignalled())
        net->leave();
    const net::NetEnd end = net->ended().value_or(net::NetEnd::fullTime);
    s.frameLog.event(std::string("net_end ") + net::netEndName(end));
    if (!net->message().empty())
        std::fprintf(stderr, "grallow: %s\n", net->message().c_str());

    // Both machines keep the match they agreed on.
    Replay kept = r.recorder().replay;
    kept.version = GRALLOW_VERSION;
    kept.setup = setup;
    static_cast<Match&>(*match) = r.settled();
    keepReplay(s, kept, *match);
    stopMenuMusic(ambience);
    if (!quit && !stopSignalled() && device->run()) {
        const std::wstring title = end == net::NetEnd::fullTime ? std::wstring()
                                   : end == net::NetEnd::left   ? L"Abandoned  " + periodTitle(*match)
                                                                : wide(net->message());
        writeScene(*match);
        const std::wstring shown = end == net::NetEnd::abandoned ? L"Abandoned: the other player left" : title;
        if (showResult(s, *match, shown, false) == Request::none)
            next = Request::none;
    } else {
        next = Request::none;
    }
    computerPlayer.reset();
    freeMatch(match);
    return !stopSignalled() && device->run() ? next : Request::none;
}

} // namespace

int main(int argc, char** argv) {
    // First of all: a stop signal during start-up ends the game as F12
    // does, and a reader that goes away (`| head`) costs the lines it
    // missed, not the game.
    catchStopSignals();
    const FrameLog::Clock::time_point programStart = FrameLog::Clock::now();
    const CommandLine options = parseCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "grallow: %s\n", options.error.c_str());
        return 2;
    }
    if (options.version) {
        std::fputs("grallow " GRALLOW_VERSION "\n", stdout);
        return 0;
    }
    if (options.help) {
        // The keys as this player has set them, not only as they come.
        const Settings kept = readSettings(settingsPathFromEnvironment()).settings;
        std::fputs(helpText(), stdout);
        std::fputs(keysInForce(kept.bindings).c_str(), stdout);
        return 0;
    }
    // A replay named on the command line is read before anything opens: a
    // file that is no sound replay ends the game with the reason.
    std::optional<Replay> replay;
    if (!options.replay.empty()) {
        ReplayFileRead read = readReplayFile(options.replay);
        if (!read.replay) {
            std::fprintf(stderr, "%s\n", read.error.c_str());
            return 2;
        }
        replay = std::move(read.replay);
    }
    std::vector<std::string> tried;
    if (!locateMedia(executablePath(argv[0]), tried)) {
        std::fprintf(stderr, "grallow: %s\n", missingMediaMessage(tried).c_str());
        return 1;
    }

    FrameLog frameLog(options.frameLog, programStart);
    if (!frameLog.problem().empty())
        std::fprintf(stderr, "grallow: %s\n", frameLog.problem().c_str());

    // The settings kept from the last run; an option given here wins for
    // this run and is not saved.
    const std::string settingsFile = settingsPathFromEnvironment();
    SettingsRead kept = readSettings(settingsFile);
    if (!kept.message.empty())
        std::fprintf(stderr, "%s\n", kept.message.c_str());
    Settings settings = kept.settings;
    rulesselect = options.rules.value_or(settings.rules);
    levelselect = options.difficulty.value_or(settings.level);
    lengthselect = options.length.value_or(settings.length);
    team1select = options.team1Computer ? Team1Choice::cpu : options.team1Pad ? Team1Choice::pad : Team1Choice::keyboard;
    team2select = options.team2;

    // Opening the sound device mostly waits on the system: it runs beside
    // the window's and the menu's start, and the menu's first frame does not
    // wait for it.
    SoundStart soundStart{std::async(std::launch::async, sound::createSoundEngine)};
    // So does checking the start menu's pictures (most of it decoding the
    // menu art), when the menus are to show.
    std::future<void> menuPicturesChecked;
    if (!options.ground)
        menuPicturesChecked = std::async(std::launch::async, checkStartMenuPictures);

    MyEventReceiver receiver;
    GUIEventReceiver menuReceiver;
    menuReceiver.useSettings(&settings);
    menuReceiver.useReplayFolder(replayFolderFromEnvironment());
    FrameLimit frameLimit(options.maxFps);
    // No stencil buffer: nothing draws shadows, and without one the software
    // renderer's depth test is a tenth of the frame cheaper.
    device = createDevice(video::EDT_OPENGL, core::dimension2d<u32>(1280, 768), 32,
                          options.fullscreen || settings.fullscreen, false, false, &receiver);
    if (!device)
        return 1;
    // Named from the start: a match begun from the command line shows no
    // menu to name it while it loads.
    device->setWindowCaption(L"Grallow by Vintrel");
    const bool joystickPresent = reportJoysticks();
    std::fprintf(stderr, "grallow: %s\n", team2Line(options.team2, joystickPresent).c_str());

    driver = device->getVideoDriver();
    guienv = device->getGUIEnvironment();
    skin = guienv->getSkin();
    makeListsOpaque(skin);
    font = media::loadFont(guienv, mediaFile(menuFontFile));

    GamePads pads;
    Session session{options,  frameLimit,   frameLog,        receiver, menuReceiver,
                    settings, settingsFile, joystickPresent, pads,     soundStart};
    session.softwareRenderer = isSoftwareRenderer(rendererName(driver));
    // A match, a replay or a network game straight from the command line
    // has sound from its start.
    if (options.ground || options.host || !options.join.empty() || replay)
        finishSoundStart(session);
    sound::Sound* music = nullptr;
    // With --ground the first match starts at once, as if the menus had
    // chosen it; after it, the menus show as always.
    bool straightIn = options.ground.has_value();
    if (straightIn) {
        stadiumselect = *options.ground;
        mode = modeOfGround(stadiumselect);
    }
    FrameLog* firstMenuDrawn = &frameLog;
    if (options.host || !options.join.empty()) {
        const NetChoice asked{options.host.has_value(), options.host.value_or(net::defaultPort), options.join};
        if (playNetworkMatch(session, asked) != Request::mainMenu) {
            device->drop();
            engine = nullptr;
            return 0;
        }
    }
    if (replay) {
        Request next = Request::rematch;
        while (next == Request::rematch)
            next = watchReplay(session, *replay, options.replay);
        if (next != Request::mainMenu) {
            device->drop();
            engine = nullptr;
            return 0;
        }
    }
    while (!stopSignalled() && device->run()) {
        if (!straightIn && !runStartMenus(session, music, std::exchange(firstMenuDrawn, nullptr)))
            break;
        straightIn = false;
        stopMenuMusic(music);
        if (const Request r = session.menuReceiver.request(); r == Request::hostMatch || r == Request::joinMatch) {
            session.menuReceiver.takeRequest();
            if (playNetworkMatch(session, session.menuReceiver.takeNetChoice()) != Request::mainMenu)
                break;
            continue;
        }
        if (session.menuReceiver.request() == Request::watchReplay) {
            session.menuReceiver.takeRequest();
            const std::string path = session.menuReceiver.takeReplayToWatch();
            ReplayFileRead read = readReplayFile(path);
            Request next = read.replay ? Request::rematch : Request::mainMenu;
            while (next == Request::rematch)
                next = watchReplay(session, *read.replay, path);
            if (next != Request::mainMenu)
                break;
            continue;
        }
        Request next = Request::rematch;
        while (next == Request::rematch)
            next = playMatch(session);
        if (next != Request::mainMenu)
            break;
    }

    stopMenuMusic(music);
    device->drop();
    engine = nullptr;
    return 0;
}
