/*
 * Builds a match in two layers: setUpMatch fills the plain state without touching the engine, and
 * buildMatch then creates the nodes and texts that show it. The state comes first because the
 * figures and the camera are made from it. freeMatch undoes both layers, and startMatchSounds is a
 * separate step for the caller.
 */
#include "shell/MatchSetup.h"

#include "control/RulesBook.h"
#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "pitch/Squads.h"
#include "shell/OnScreenTexts.h"
#include "shell/SelectionMarker.h"
#include "shell/SkyBehind.h"
#include "sound/SoundEngine.h"

namespace grallow {

using namespace irr;

namespace {

void createBall(MatchScene& sc) {
    scene::IAnimatedMeshSceneNode* ball = sc.smgr->addAnimatedMeshSceneNode(
        media::loadMesh(sc.smgr, mediaFile("balls/orvenda.3ds")), nullptr, -1, core::vector3df(0, 0, 0),
        core::vector3df(0, 0, 0), core::vector3df(1, 1, 1));
    // The engine returns no node for a null mesh, so a failed load ends in the empty node below.
    if (ball) {
        ball->setMaterialFlag(video::EMF_LIGHTING, false);
        ball->setPosition(core::vector3df(0, 0, 0));
        sc.ballNode = ball;
    } else {
        sc.ballNode = sc.smgr->addEmptySceneNode();
    }
}

// Each player's figure, playing the loop he starts with; team 1 first.
void createPlayerNodes(ShownMatch& m) {
    MatchScene& sc = m.scene;
    // Records the starting loop as the figure is made, so that showPlayer finds it unchanged in
    // the first frame and does not set it again.
    auto figure = [&](const Player& p, bool redKit, int (&loop)[2]) {
        loop[0] = p.getLoopStart();
        loop[1] = p.getLoopEnd();
        return createPlayerNode(sc.smgr, sc.driver, p, redKit);
    };
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < m.pn; ++i)
            sc.teams[t].figures[i] = figure(m.state.teams[t].players[i], t == 1, sc.teams[t].loops[i]);
}

// Reads the camera's far value, so the camera must exist and have its final range before this is
// called.
void createSky(MatchScene& sc, const Ground& ground) {
    video::ITexture* sky = media::loadPicture(sc.driver, mediaFile("skydome.jpg"), media::MipMaps::skip);
    // The scene manager keeps the node; this reference is not needed.
    (new SkyBehind(sc.smgr->getRootSceneNode(), sc.smgr, sky, sc.node2->getFarValue(), ground))->drop();
}

} // namespace

void setUpMatch(Match& m, gamemode mode, unsigned stadiumselect, Rules rules) {
    m.rules = rules;
    m.mode = mode;
    m.ground = stadiumselect;
    m.stat = Stadium(*findGround(stadiumselect));
    m.pn = playersPerTeam(mode);
    loadPlayers(m.t1players(), m.t2players(), m.stat, mode, rulesBook(rules).mirroredSides);
    const wchar_t* const* names[2] = {team1Names, team2Names};
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < m.pn; ++i) {
            TeamState& team = m.state.teams[t];
            team.names[i] = names[t][i];
            const core::vector3df at = team.players[i].getPosition();
            team.labels[i].setPosition(core::vector3df(at.X, 120, at.Z));
        }

    MatchState& s = m.state;
    // Match time counts from 0 at kick-off, whenever the match was built:
    // two copies of one match agree field for field.
    s.then = s.timekeeper = 0;
    // Old and new position start equal, so the ball has no movement behind it at kick-off.
    s.newballPosition = s.oldballPosition = m.ball.position;
    for (TeamState& t : s.teams)
        t.node2Position = t.selectedPlayer().getPosition();
    m.ballPathStart = m.ball.position;
    m.camera = CameraView{};
    // Comes last, so that it captures the finished setup. A frame drawn before the first tick then
    // blends two equal snapshots and shows everyone standing in place.
    m.previous = snapshotOf(m);
}

std::unique_ptr<ShownMatch> buildMatch(IrrlichtDevice* device, gamemode mode, unsigned stadiumselect, Rules rules) {
    auto match = std::make_unique<ShownMatch>();
    // Must precede the node calls below: createPlayerNodes loops up to m.pn and reads each
    // player's loop from the state.
    setUpMatch(*match, mode, stadiumselect, rules);
    MatchScene& sc = match->scene;
    sc.device = device;
    sc.driver = device->getVideoDriver();
    sc.smgr = device->getSceneManager();
    sc.guienv = device->getGUIEnvironment();

    sc.groundNode = addGroundModel(*findGround(stadiumselect), sc.smgr);
    createPlayerNodes(*match);
    createNameLabels(*match);
    createSelectionMarkers(sc);
    createBall(sc);

    sc.node2 = sc.smgr->addCameraSceneNode(nullptr, match->camera.position, match->camera.target, -1, true);
    // Set before createSky, which takes the sky's range from it.
    sc.node2->setFarValue(8000);
    device->getCursorControl()->setVisible(false);
    createSky(sc, *findGround(stadiumselect));
    createTextBoxes(*match);
    return match;
}

void freeMatch(std::unique_ptr<ShownMatch>& match) {
    if (!match)
        return;
    // Copied out first, because the scene holding these pointers goes with the reset, while the
    // engine objects it only pointed at still have to be cleared. An already empty match is left
    // alone, so a second call does nothing.
    scene::ISceneManager* smgr = match->scene.smgr;
    gui::IGUIEnvironment* gui = match->scene.guienv;
    match.reset();
    smgr->clear();
    gui->clear();
}

sound::Sound* startMatchSounds() {
    // Tracked, unlike a kick, since the caller needs the handle to end a loop that does not stop
    // by itself.
    sound::Sound* ambience = engine->play2D(mediaFile("stad.wav").c_str(), true, false, true);
    sound::playAndForget(engine, mediaFile("duduk.wav").c_str());
    return ambience;
}

} // namespace grallow
