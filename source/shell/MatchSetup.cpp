/*
 * Puts a match together in the engine, takes it down again and starts its opening sounds.
 * buildMatch works in an order its steps depend on: the ground and the team size come before the
 * players, the players before their figures, and the camera before the sky. Near the end it copies
 * the starting positions into the state that the ticks and the drawing read. freeMatch undoes this
 * by freeing the match and then emptying the scene and the GUI.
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
    // Without a mesh Irrlicht makes no animated node; the empty one in its place lets writeScene
    // move ballNode without a test.
    if (ball) {
        ball->setMaterialFlag(video::EMF_LIGHTING, false);
        ball->setPosition(core::vector3df(0, 0, 0));
        sc.ballNode = ball;
    } else {
        sc.ballNode = sc.smgr->addEmptySceneNode();
    }
}

// Each player's figure, playing the loop he starts with; team 1 first.
void createPlayerNodes(MatchScene& sc) {
    // Notes the loop in the scene too, since showPlayer sets a new one only when the player's
    // differs from this note.
    auto figure = [&](const Player& p, bool redKit, int (&loop)[2]) {
        loop[0] = p.getLoopStart();
        loop[1] = p.getLoopEnd();
        return createPlayerNode(sc.smgr, sc.driver, p, redKit);
    };
    for (int i = 0; i < sc.pn; ++i)
        sc.t1nodes[i] = figure(*sc.t1players[i], false, sc.t1loops[i]);
    for (int i = 0; i < sc.pn; ++i)
        sc.t2nodes[i] = figure(*sc.t2players[i], true, sc.t2loops[i]);
}

void createSky(MatchScene& sc) {
    video::ITexture* sky = media::loadPicture(sc.driver, mediaFile("skydome.jpg"), media::MipMaps::skip);
    // The scene manager keeps the node; this reference is not needed.
    (new SkyBehind(sc.smgr->getRootSceneNode(), sc.smgr, sky, sc.node2->getFarValue()))->drop();
}

} // namespace

std::unique_ptr<Match> buildMatch(IrrlichtDevice* device, gamemode mode, unsigned stadiumselect, Rules rules) {
    auto match = std::make_unique<Match>();
    match->rules = rules;
    MatchScene& sc = match->scene;
    MatchState& s = match->state;
    sc.device = device;
    sc.driver = device->getVideoDriver();
    sc.smgr = device->getSceneManager();
    sc.guienv = device->getGUIEnvironment();
    sc.mode = mode;
    sc.ground = stadiumselect;

    sc.stat = buildStadium(*findGround(stadiumselect), sc.smgr);
    sc.pn = playersPerTeam(mode);
    loadPlayers(sc.t1players, sc.t2players, sc.stat, mode, rulesBook(rules).mirroredSides);
    createPlayerNodes(sc);
    for (int i = 0; i < sc.pn; ++i) {
        sc.namearray1[i] = team1Names[i];
        sc.namearray2[i] = team2Names[i];
    }
    createNameLabels(sc);
    createSelectionMarkers(sc);
    createBall(sc);

    sc.node2 = sc.smgr->addCameraSceneNode(nullptr, core::vector3df(-2150, 1200, 0), core::vector3df(0, 0, 100),
                                           -1, true);
    // createSky reads this value back from the camera, so it must be set first.
    sc.node2->setFarValue(8000);
    device->getCursorControl()->setVisible(false);
    createSky(sc);

    // Match time counts from 0 at kick-off, whenever the match was built:
    // two copies of one match agree field for field.
    s.then = s.timekeeper = 0;
    s.newballPosition = s.oldballPosition = match->ball.position;
    s.node2Position = sc.t1players[s.selectedplayer]->getPosition();
    s.node2Position2 = sc.t2players[s.selectedplayer2]->getPosition();
    match->ballPathStart = match->ball.position;
    createTextBoxes(*match);
    match->camera = {sc.node2->getPosition(), sc.node2->getTarget()};
    // writeScene blends from previous even before the first tick has filled it, so it must start
    // equal to the present state, or an early frame would show everyone out of place.
    for (int i = 0; i < sc.pn; ++i) {
        match->previous.t1[i] = sc.t1players[i]->getPosition();
        match->previous.t2[i] = sc.t2players[i]->getPosition();
    }
    match->previous.ball = match->ball.position;
    match->previous.camera = match->camera;
    return match;
}

void freeMatch(std::unique_ptr<Match>& match) {
    if (!match)
        return;
    // Copied out because reset() destroys the scene that holds them. The clear calls then remove
    // every node and GUI element these two manage, not only the match's.
    scene::ISceneManager* smgr = match->scene.smgr;
    gui::IGUIEnvironment* gui = match->scene.guienv;
    match.reset();
    smgr->clear();
    gui->clear();
}

// The whistle goes through playAndForget and leaves no handle here; the ambience is the one sound
// the caller gets hold of.
sound::Sound* startMatchSounds() {
    sound::Sound* ambience = engine->play2D(mediaFile("stad.wav").c_str(), true, false, true);
    sound::playAndForget(engine, mediaFile("duduk.wav").c_str());
    return ambience;
}

} // namespace grallow
