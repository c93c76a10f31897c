#include "shell/MatchFrame.h"

#include "control/DirectionControl.h"
#include "control/GroundPass.h"
#include "control/LoftedPass.h"
#include "control/LongKick.h"
#include "control/Possession.h"
#include "rules/Corners.h"
#include "rules/GoalKicks.h"
#include "rules/Goals.h"
#include "rules/ThrowIns.h"
#include "shell/Camera.h"
#include "shell/MatchClock.h"
#include "shell/OnScreenTexts.h"
#include "teamlogic/TeamLogic.h"

namespace grallow {

using namespace irr;

namespace {

// The selected players' working copies, reloaded from their nodes.
void readWorkingCopies(Match& m) {
    MatchState& s = m.state;
    s.nodePosition = m.scene.t1players[s.selectedplayer]->getPosition();
    s.ballPosition = m.scene.ball->getPosition();
    s.nodePosition2 = m.scene.t2players[s.selectedplayer2]->getPosition();
}

void writeBack(Match& m) {
    MatchState& s = m.state;
    Player* p1 = m.scene.t1players[s.selectedplayer];
    p1->setAnimationSpeed(30);
    p1->setPosition(s.nodePosition);
    m.scene.ball->setPosition(s.ballPosition);
    Player* p2 = m.scene.t2players[s.selectedplayer2];
    p2->setAnimationSpeed(30);
    p2->setPosition(s.nodePosition2);
}

// A once-per-press key let go since the last frame ends its press, even if
// it is down again now: that is a new press.
void forgetReleasedPresses(Match& m) {
    const MyEventReceiver& r = *m.receiver;
    MatchState& s = m.state;
    const struct {
        EKEY_CODE key;
        bool& pressed;
    } keys[] = {{KEY_KEY_S, s.presseds}, {KEY_KEY_A, s.presseda}, {KEY_KEY_D, s.pressedd}, {KEY_KEY_0, s.pressedcam}};
    for (const auto& k : keys)
        if (r.WasKeyReleased(k.key))
            k.pressed = false;
    const struct {
        u32 button;
        bool& pressed;
    } buttons[] = {{2, s.presseds2}, {3, s.presseda2}, {1, s.pressedd2}};
    for (const auto& b : buttons)
        if (r.WasButtonReleased(b.button))
            b.pressed = false;
}

void readStick(Match& m) {
    const SEvent::SJoystickEvent& joy = m.receiver->GetJoystickState();
    m.state.moveHorizontal = f32(joy.Axis[SEvent::SJoystickEvent::AXIS_X] / 32767.0);
    m.state.moveVertical = f32(joy.Axis[SEvent::SJoystickEvent::AXIS_Y] / -32767.0);
}

} // namespace

void runFrame(Match& m, u32 now) {
    MatchState& s = m.state;
    MatchScene& sc = m.scene;

    s.now = now;
    s.frameDeltaTime = f32(u32(now - s.then) / 1000.0);
    s.then = now;
    forgetReleasedPresses(m);
    readWorkingCopies(m);

    // The frame's calls, in their fixed order.
    checkCamera(m);
    setCamera(m);
    checkDirectionTeam1(m);
    readStick(m);
    checkDirectionTeam2(m);
    sc.t1players[s.selectedplayer]->setAnimationSpeed(1);
    sc.t2players[s.selectedplayer2]->setAnimationSpeed(1);
    checkButtonSTeam1(m);
    checkButtonSTeam2(m);
    checkButtonDTeam1(m);
    checkButtonDTeam2(m);
    checkButtonATeam1(m);
    checkButtonATeam2(m);
    checkFreeBall(m);
    checkGoalLineLeft(m);
    checkGoalLineRight(m);
    checkOutLineLeft(m);
    checkOutLineRight(m);
    checkCornerLineLeft(m);
    checkCornerLineRight(m);
    checkThrowinLineUp(m);
    checkThrowinLineDown(m);
    m.ballPathStart = sc.ball->getPosition();
    for (int i = 0; i < maxPlayers; ++i)
        m.t1targets[i] = m.t2targets[i] = std::nullopt;
    vuvuzella(m);
    vuvuzellastreet(m);
    loadNames(m);

    t1show(m);
    t2show(m);

    writeBack(m);
    updateTextBoxes(m);
    applyCornerRule(s);
    tickClock(s, now);
    sc.scoretable->setText(scoreLine(s).c_str());
}

void drawFrame(Match& m) {
    video::IVideoDriver* driver = m.scene.driver;
    driver->beginScene(true, true, video::SColor(255, 200, 200, 200));
    m.scene.smgr->drawAll();
    m.scene.guienv->drawAll();
    driver->endScene();
}

void animateFrame(Match& m) {
    const u32 now = m.scene.device->getTimer()->getTime();
    for (scene::ISceneNode* node : m.scene.smgr->getRootSceneNode()->getChildren())
        if (!node->getAnimators().empty())
            node->OnAnimate(now);
}

void updateCaption(Match& m, int fps) {
    if (fps == m.state.lastFPS)
        return;
    m.scene.caption = captionText(m.scene.driver->getName(), fps);
    m.scene.device->setWindowCaption(m.scene.caption.c_str());
    m.state.lastFPS = fps;
}

} // namespace grallow
