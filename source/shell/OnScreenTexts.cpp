#include "shell/OnScreenTexts.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"
#include "shell/MatchClock.h"
#include "shell/NameLabelLayer.h"
#include "shell/OutlinedLabel.h"
#include "shell/RestartHintBox.h"

namespace grallow {

using namespace irr;

namespace {

// The font of the match's texts, names and boxes alike; null when its file
// is missing or damaged.  The engine keeps a font once loaded, so asking
// again costs nothing.
gui::IGUIFont* loadMatchFont(gui::IGUIEnvironment* guienv) {
    return media::loadFont(guienv, mediaFile("fontlucida.png"));
}

gui::IGUIStaticText* createBox(MatchScene& sc, const wchar_t* text, core::rect<s32> area) {
    gui::IGUIStaticText* box = sc.guienv->addStaticText(text, area, true, true, nullptr, -1, true);
    box->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
    return box;
}

void showSelectedName(NameLabel* labels, const wchar_t* const* names, int count, int selected) {
    for (int i = 0; i < count; ++i)
        labels[i].setText(i == selected ? names[i] : L"");
}

} // namespace

void createNameLabels(ShownMatch& m) {
    MatchScene& sc = m.scene;
    // Loaded here, not left to the text boxes made later: the engine's own
    // 8-pixel font is too small to read from the broadcast view.
    gui::IGUIFont* font = loadMatchFont(sc.guienv);
    if (!font)
        font = sc.guienv->getBuiltInFont();
    NameLabelLayer* layer = addNameLabelLayer(sc.smgr);
    sc.names = layer;
    auto label = [&](const Player& p, NameLabel& name, scene::ITextSceneNode*& node, int team) {
        const core::vector3df at = p.getPosition();
        const core::vector3df above(at.X, 120, at.Z);
        node = addOutlinedLabel(layer, font, above);
        node->setTextColor(video::SColor(nameColours[team - 1]));
        name.setPosition(above);
    };
    // Team 1's first: where the two names stand alike, team 1's goes above.
    for (int t = 1; t <= 2; ++t)
        for (int i = 0; i < m.pn; ++i)
            label(m.team(t).players[i], m.team(t).labels[i], sc.teams[t - 1].labels[i], t);
}

void createTextBoxes(ShownMatch& m) {
    MatchScene& sc = m.scene;
    if (gui::IGUIFont* font = loadMatchFont(sc.guienv))
        sc.guienv->getSkin()->setFont(font);
    sc.playerlabel2 = createBox(sc, m.namearray2()[0], core::rect<s32>(100, 600, 260, 640));
    sc.playerlabel2->setOverrideColor(video::SColor(200, 255, 0, 0));
    sc.playerlabel = createBox(sc, m.namearray1()[0], core::rect<s32>(800, 600, 960, 640));
    sc.playerlabel->setOverrideColor(video::SColor(200, 0, 0, 255));
    sc.scoretable = createBox(sc, scoreLine(m.state).c_str(), core::rect<s32>(800, 10, 960, 60));
    createRestartHint(sc);
}

void loadNames(Match& m) {
    for (TeamState& t : m.state.teams)
        showSelectedName(t.labels, t.names, m.pn, t.selected);
}

void updateTextBoxes(ShownMatch& m) {
    MatchScene& sc = m.scene;
    sc.playerlabel->setText(m.namearray1()[m.state.selectedplayer()]);
    sc.playerlabel2->setText(m.namearray2()[m.state.selectedplayer2()]);
    sc.scoretable->setText(scoreLine(m.state).c_str());
}

} // namespace grallow
