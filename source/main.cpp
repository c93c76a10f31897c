// Grallow: opens the window, reports the joysticks, shows the start menu until
// a match is started, builds it and runs the frame loop until the window
// closes, F12 is pressed or the player quits.
#include <irrlicht.h>

#include <cstdio>
#include <future>
#include <iostream>
#include <memory>

#include "cpu/CpuPlayer.h"
#include "input/JoystickController.h"
#include "input/KeyboardController.h"
#include "match/Match.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "pitch/GroundCatalogue.h"
#include "shell/CommandLine.h"
#include "shell/FrameLimit.h"
#include "shell/FrameLog.h"
#include "shell/GameTime.h"
#include "shell/JoystickReport.h"
#include "shell/MatchFrame.h"
#include "shell/MatchSetup.h"
#include "sound/SoundEngine.h"
#include "ui/GUIEventReceiver.h"
#include "ui/Globals.h"
#include "ui/InGameMenu.h"
#include "ui/MenuMusic.h"
#include "ui/UserInterface.h"

using namespace irr;
using namespace grallow;

namespace {

// Returns whether joystick 0 is there.
bool reportJoysticks() {
    core::array<SJoystickInfo> joysticks;
    const bool enabled = device->activateJoysticks(joysticks);
    std::cout << joystickReport(enabled, joysticks) << std::flush;
    return enabled && joysticks.size() > 0;
}

// Draws a menu while `open()` holds and the window is open; `drawn` is told
// when its first frame is on the screen.  A menu only answers clicks and
// keys: it draws no faster than the frame limit allows.
template <typename Open>
void runMenu(gui::IGUIEnvironment* menu, FrameLimit& limit, Open open, FrameLog* drawn = nullptr) {
    while (device->run() && open()) {
        if (device->isWindowActive()) {
            driver->beginScene(true, true, video::SColor(0, 255, 255, 255));
            menu->drawAll();
            driver->endScene();
            if (drawn)
                drawn->mark("menu_drawn");
            drawn = nullptr;
            limit.wait();
        } else {
            device->yield();
        }
    }
}

// Escape: the in-game menu runs until Return To Game, a new press of Escape
// or the window closes.  What was pressed in it was for the menu, not for
// the match.
void pauseMatch(MyEventReceiver& receiver, GUIEventReceiver& menuReceiver, GameTime& gameTime, FrameLimit& limit,
                Controls& controls) {
    gameTime.hold();
    const OpenInGameMenu menu = openInGameMenu(menuReceiver, receiver);
    // The press that opened the menu is counted already; holding it on does
    // not count again.
    const u32 escapes = receiver.pressCount(KEY_ESCAPE);
    runMenu(ingamemenugui, limit, [&] { return pausegame && receiver.pressCount(KEY_ESCAPE) == escapes; });
    pausegame = false;
    closeInGameMenu(menu, receiver);
    for (TeamController* team : controls.teams)
        team->forgetPresses();
    controls.keyboard->forgetPresses();
    gameTime.resume();
}

void logEvents(const Match& m, FrameLog& log) {
    for (const MatchEvent& e : m.events)
        log.event(eventLine(e));
    log.matchTime(m.ticks * tickMs / 1000);
}

} // namespace

int main(int argc, char** argv) {
    const FrameLog::Clock::time_point programStart = FrameLog::Clock::now();
    const CommandLine options = parseCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "grallow: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? helpText() : "grallow " GRALLOW_VERSION "\n", stdout);
        return 0;
    }
    std::vector<std::string> tried;
    if (!locateMedia(executablePath(argv[0]), tried)) {
        std::fprintf(stderr, "grallow: %s\n", missingMediaMessage(tried).c_str());
        return 1;
    }

    FrameLog frameLog(options.frameLog, programStart);
    if (!frameLog.problem().empty())
        std::fprintf(stderr, "grallow: %s\n", frameLog.problem().c_str());

    // Opening the sound device mostly waits on the system: it runs beside
    // the window's and the menu's start.
    std::future<std::unique_ptr<sound::SoundEngine>> soundStart =
        std::async(std::launch::async, sound::createSoundEngine);
    // So does checking the start menu's pictures (most of it decoding the
    // menu art), when the menus are to show.
    std::future<void> menuPicturesChecked;
    if (!options.ground)
        menuPicturesChecked = std::async(std::launch::async, checkStartMenuPictures);

    MyEventReceiver receiver;
    GUIEventReceiver menuReceiver;
    FrameLimit frameLimit(options.maxFps);
    // No stencil buffer: nothing draws shadows, and without one the software
    // renderer's depth test is a tenth of the frame cheaper.
    device = createDevice(video::EDT_OPENGL, core::dimension2d<u32>(1280, 768), 32, options.fullscreen,
                          false, false, &receiver);
    if (!device)
        return 1;
    const bool joystickPresent = reportJoysticks();
    std::fprintf(stderr, "grallow: %s\n", team2Line(options.team2, joystickPresent).c_str());

    driver = device->getVideoDriver();
    guienv = device->getGUIEnvironment();
    skin = guienv->getSkin();
    font = media::loadFont(guienv, mediaFile(menuFontFile));

    std::unique_ptr<sound::SoundEngine> soundEngine;
    const auto soundReady = [&] {
        soundEngine = soundStart.get();
        engine = soundEngine.get();
    };
    sound::Sound* music = nullptr;
    device->setEventReceiver(&menuReceiver);
    if (options.ground) {
        soundReady();
        // Straight into the match, as if the menus had chosen it.
        stadiumselect = *options.ground;
        mode = modeOfGround(stadiumselect);
        startgame = true;
    } else {
        Gamemenu.loadStartMenu(driver, guienv, skin, font, device);
        soundReady();
        music = startMenuMusic();
        // A window closed in the menus leaves startgame false: the match is
        // still built, and the frame loop below ends at once.
        runMenu(guienv, frameLimit, [] { return !startgame; }, &frameLog);
    }
    const FrameLog::Clock::time_point matchStart = FrameLog::Clock::now();
    device->setEventReceiver(&receiver);
    device->getCursorControl()->setVisible(false);

    std::unique_ptr<Match> match = buildMatch(device, mode, stadiumselect, options.rules.value_or(rulesselect));
    stopMenuMusic(music);
    startMatchSounds();

    // Each team's controller: the keyboard, joystick 0 or the computer.
    // The same seed gives the computers the same dice, so the same match.
    const u32 seed = options.seed ? *options.seed : device->getTimer()->getRealTime();
    KeyboardController keyboard(receiver);
    JoystickController joystick(receiver);
    std::unique_ptr<TeamController> computers[2];
    const cpu::CpuSettings level = cpu::settingsOf(options.difficulty.value_or(levelselect));
    if (options.team1Computer)
        computers[0] = std::make_unique<cpu::CpuController>(*match, 1, seed, level);
    if (computerPlaysTeam2(options.team2, joystickPresent))
        computers[1] = std::make_unique<cpu::CpuController>(*match, 2, seed, level);
    Controls controls{{computers[0] ? computers[0].get() : &keyboard, computers[1] ? computers[1].get() : &joystick},
                      &keyboard};

    ITimer* timer = device->getTimer();
    GameTime gameTime(timer);
    u32 last = timer->getTime();
    bool matchDrawn = false;
    while (device->run()) {
        if (!device->isWindowActive()) {
            gameTime.hold();
            device->yield();
            continue;
        }
        gameTime.resume();
        // Game time stands still while the match is paused or the window
        // inactive, so those stretches play no ticks.
        const u32 now = timer->getTime();
        runFrame(*match, controls, now - last);
        last = now;
        logEvents(*match, frameLog);
        const bool quit = keyboard.quitPressed(), pause = keyboard.pausePressed();
        receiver.frameLooked();
        if (quit)
            break;
        if (pause) {
            pauseMatch(receiver, menuReceiver, gameTime, frameLimit, controls);
            last = timer->getTime();
        }
        drawFrame(*match);
        updateCaption(*match, driver->getFPS());
        if (!matchDrawn)
            frameLog.mark("match_start", matchStart);
        else
            frameLog.frame();
        matchDrawn = true;
        frameLimit.wait();
    }

    // The match goes before the device that owns its scene, and the
    // computers before the match they read.
    for (std::unique_ptr<TeamController>& computer : computers)
        computer.reset();
    match.reset();
    device->drop();
    engine = nullptr;
    return 0;
}
