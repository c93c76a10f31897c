#include "shell/MatchFrame.h"

#include "match/StateHash.h"

#include "shell/MatchClock.h"
#include "shell/MatchSounds.h"
#include "shell/OnScreenTexts.h"
#include "shell/MatchTick.h"
#include "shell/RestartHintBox.h"
#include "shell/SelectionMarker.h"
#include "shell/StatsPanel.h"

namespace grallow {

using namespace irr;

namespace {

// Between the last two ticks; a jump (a restart's layout, a goal) is shown
// where it lands, not slid across the pitch.
core::vector3df between(const core::vector3df& before, const core::vector3df& after, f32 part) {
    if (before.getDistanceFromSQ(after) > 300.f * 300.f)
        return after;
    return before + (after - before) * part;
}

void showPlayer(scene::IAnimatedMeshSceneNode* node, int (&loop)[2], scene::ITextSceneNode* label,
                const Player& p, const NameLabel& name, const core::vector3df& at) {
    if (node) {
        node->setPosition(at);
        node->setRotation(p.getRotation());
        node->setAnimationSpeed(f32(p.getAnimationSpeed()));
        if (loop[0] != p.getLoopStart() || loop[1] != p.getLoopEnd()) {
            node->setFrameLoop(p.getLoopStart(), p.getLoopEnd());
            loop[0] = p.getLoopStart();
            loop[1] = p.getLoopEnd();
        }
    }
    if (label) {
        label->setPosition(core::vector3df(at.X, 120, at.Z));
        label->setText(name.getText());
    }
}

} // namespace

u32 runFrame(Match& m, Controls& controls, u32 elapsedMs) {
    m.events.clear();
    m.hashes.clear();
    m.sounds.clear();
    m.pendingMs += elapsedMs;
    u32 due = m.pendingMs / tickMs;
    m.pendingMs %= tickMs;
    if (due > maxTicksPerFrame)
        due = maxTicksPerFrame;
    for (u32 i = 0; i < due; ++i) {
        m.previous = snapshotOf(m);
        for (int team = 0; team < 2; ++team)
            m.commands[team] = controls.teams[team]->command();
        m.cameraKey = controls.keyboard->camera();
        if (controls.recorder)
            controls.recorder->tick(m.commands);
        tick(m);
        if (m.ticks * tickMs / 1000 != (m.ticks - 1) * tickMs / 1000)
            m.hashes.push_back({m.ticks, stateHash(m)});
        if (controls.poses)
            controls.poses->push(m);
    }
    if (controls.recorder)
        controls.recorder->hashes(m.hashes);
    return due;
}

void writeScene(ShownMatch& m) {
    MatchScene& sc = m.scene;
    const f32 part = f32(m.pendingMs) / f32(tickMs);
    const Snapshot now = snapshotOf(m);
    for (int i = 0; i < m.pn; ++i) {
        showPlayer(sc.t1nodes[i], sc.t1loops[i], sc.t1labelNodes[i], m.t1players[i], m.playernames[i],
                   between(m.previous.t1[i], now.t1[i], part));
        showPlayer(sc.t2nodes[i], sc.t2loops[i], sc.t2labelNodes[i], m.t2players[i], m.playernames2[i],
                   between(m.previous.t2[i], now.t2[i], part));
    }
    const int selected[2] = {m.state.selectedplayer, m.state.selectedplayer2};
    placeSelectionMarker(sc, 1, between(m.previous.t1[selected[0]], now.t1[selected[0]], part));
    placeSelectionMarker(sc, 2, between(m.previous.t2[selected[1]], now.t2[selected[1]], part));
    sc.ballNode->setPosition(between(m.previous.ball, now.ball, part));
    sc.node2->setPosition(between(m.previous.camera.position, now.camera.position, part));
    sc.node2->setTarget(between(m.previous.camera.target, now.camera.target, part));
    updateRestartHint(m);
    showHalfTimePanel(m);
    updateTextBoxes(m);
    playMatchSounds(m);
}

void writePose(ShownMatch& m, const TickPicture& pose, const CameraView& camera) {
    MatchScene& sc = m.scene;
    for (int i = 0; i < m.pn; ++i) {
        showPlayer(sc.t1nodes[i], sc.t1loops[i], sc.t1labelNodes[i], pose.t1[i], m.playernames[i],
                   pose.t1[i].getPosition());
        showPlayer(sc.t2nodes[i], sc.t2loops[i], sc.t2labelNodes[i], pose.t2[i], m.playernames2[i],
                   pose.t2[i].getPosition());
    }
    placeSelectionMarker(sc, 1, pose.t1[m.state.selectedplayer].getPosition());
    placeSelectionMarker(sc, 2, pose.t2[m.state.selectedplayer2].getPosition());
    sc.ballNode->setPosition(pose.ball);
    sc.node2->setPosition(camera.position);
    sc.node2->setTarget(camera.target);
}

void drawFrame(ShownMatch& m, OverGui overGui) {
    writeScene(m);
    drawScene(m, overGui);
}

void drawScene(ShownMatch& m, OverGui overGui) {
    video::IVideoDriver* driver = m.scene.driver;
    driver->beginScene(true, true, video::SColor(255, 200, 200, 200));
    m.scene.smgr->drawAll();
    m.scene.guienv->drawAll();
    if (overGui)
        overGui(m.scene.guienv, driver);
    driver->endScene();
}

void updateCaption(ShownMatch& m, int fps) {
    if (fps == m.scene.lastFPS)
        return;
    m.scene.caption = captionText(m.scene.driver->getName(), fps);
    m.scene.device->setWindowCaption(m.scene.caption.c_str());
    m.scene.lastFPS = fps;
}

} // namespace grallow
