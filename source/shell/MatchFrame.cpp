/*
 * Turns real time into whole ticks, then shows the match between the last two of them. runFrame
 * plays the ticks and leaves the unused milliseconds in pendingMs; writeScene reads them as the
 * fraction of a tick to blend by, so it belongs after runFrame. drawFrame joins writeScene and
 * drawScene, while a goal replay pairs writePose with drawScene and so leaves the match's state
 * alone.
 */
#include "shell/MatchFrame.h"

#include "match/StateHash.h"

#include "shell/MatchClock.h"
#include "shell/MatchSounds.h"
#include "shell/OnScreenTexts.h"
#include "shell/MatchTick.h"
#include "shell/NameLabelLayer.h"
#include "shell/RestartHintBox.h"
#include "shell/SelectionMarker.h"
#include "shell/StatsPanel.h"

namespace grallow {

using namespace irr;

namespace {

// Between the last two ticks; a jump (a restart's layout, a goal) is shown
// where it lands, not slid across the pitch.
core::vector3df between(const core::vector3df& before, const core::vector3df& after, f32 part) {
    // Squared distances spare a square root. With part 0.25, a move from x 0 to 200 is shown at
    // 50, but one from 0 to 400 is shown at 400 at once.
    if (before.getDistanceFromSQ(after) > 300.f * 300.f)
        return after;
    return before + (after - before) * part;
}

// Player i of a team, shown at `at`.
void showPlayer(TeamNodes& nodes, int i, const Player& p, const NameLabel& name, const core::vector3df& at) {
    scene::IAnimatedMeshSceneNode* node = nodes.figures[i];
    int(&loop)[2] = nodes.loops[i];
    scene::ITextSceneNode* label = nodes.labels[i];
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
        // The name keeps a fixed height of 120, whatever the player's own height.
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
    // The cap comes after the remainder is taken, so the surplus ticks are dropped, not owed: with
    // 40 due, 25 are played and 15 are lost. pendingMs stays below tickMs either way.
    if (due > maxTicksPerFrame)
        due = maxTicksPerFrame;
    for (u32 i = 0; i < due; ++i) {
        // Taken before every tick, so after the loop it holds the state just before the last one.
        // When no tick is due it stays as it was, and only the blend moves on.
        m.previous = snapshotOf(m);
        for (int team = 0; team < 2; ++team)
            m.commands[team] = controls.teams[team]->command();
        m.cameraKey = controls.keyboard ? controls.keyboard->camera() : Press{};
        if (controls.recorder)
            controls.recorder->tick(m.commands);
        tick(m);
        // True for the tick that completes a whole second of match time, which gives one hash a
        // second. tick() has already raised m.ticks, so it is at least 1 here and the subtraction
        // cannot wrap.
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
    // Below 1 after runFrame, so the picture trails the newest tick slightly and never runs ahead
    // of it.
    const f32 part = f32(m.pendingMs) / f32(tickMs);
    const Snapshot now = snapshotOf(m);
    for (int t = 0; t < 2; ++t) {
        const TeamState& team = m.state.teams[t];
        const auto& before = m.previous.players[t];
        for (int i = 0; i < m.pn; ++i)
            showPlayer(sc.teams[t], i, team.players[i], team.labels[i], between(before[i], now.players[t][i], part));
        // Both positions are those of the player selected now, so when the selection changes the
        // ring appears under the new player instead of sliding over from the old one.
        placeSelectionMarker(sc, t + 1, between(before[team.selected], now.players[t][team.selected], part));
    }
    sc.ballNode->setPosition(between(m.previous.ball, now.ball, part));
    sc.node2->setPosition(between(m.previous.camera.position, now.camera.position, part));
    sc.node2->setTarget(between(m.previous.camera.target, now.camera.target, part));
    updateRestartHint(m);
    showHalfTimePanel(m);
    updateTextBoxes(m);
    playMatchSounds(m);
}

// Positions, rotations and animation come from the pose, but names and the selected player from
// the match as it stands. Nothing is blended, and the next writeScene puts the current state back.
void writePose(ShownMatch& m, const TickPicture& pose, const CameraView& camera) {
    MatchScene& sc = m.scene;
    for (int t = 0; t < 2; ++t) {
        const TeamState& team = m.state.teams[t];
        for (int i = 0; i < m.pn; ++i)
            showPlayer(sc.teams[t], i, pose.players[t][i], team.labels[i], pose.players[t][i].getPosition());
        placeSelectionMarker(sc, t + 1, pose.players[t][team.selected].getPosition());
    }
    sc.ballNode->setPosition(pose.ball);
    sc.node2->setPosition(camera.position);
    sc.node2->setTarget(camera.target);
}

void drawFrame(ShownMatch& m, OverGui overGui) {
    writeScene(m);
    drawScene(m, overGui);
}

void drawScene(ShownMatch& m, OverGui overGui) {
    MatchScene& sc = m.scene;
    video::IVideoDriver* driver = sc.driver;
    const bool smaller = sc.target.begin(driver, sc.renderShare, video::SColor(255, 200, 200, 200));
    // Names drawn into the smaller picture would be scaled up blurred: they
    // are drawn after it, at the window's size, where they would come.
    if (sc.names)
        sc.names->drawAfterScene(smaller);
    sc.smgr->drawAll();
    if (smaller) {
        // The smaller picture must be finished before the names and the GUI are drawn, or they
        // would land in it and be scaled with it.
        sc.target.finish();
        if (sc.names)
            sc.names->render();
    }
    sc.guienv->drawAll();
    if (overGui)
        overGui(m.scene.guienv, driver);
    driver->endScene();
}

void updateCaption(ShownMatch& m, int fps) {
    // lastFPS starts at -1, so the first real rate always sets a caption.
    if (fps == m.scene.lastFPS)
        return;
    m.scene.caption = captionText(m.scene.driver->getName(), fps);
    m.scene.device->setWindowCaption(m.scene.caption.c_str());
    m.scene.lastFPS = fps;
}

} // namespace grallow
