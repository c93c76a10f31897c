#pragma once
// The players' names, drawn together after the whole 3D scene (the rings,
// the sky and anything see-through included), once per frame placed so
// that the two shown never cover each other.
#include "shell/DrawnInOrder.h"
#include "shell/LabelsApart.h"

namespace grallow {

class OutlinedLabel;

class NameLabelLayer : public DrawnInOrder {
public:
    NameLabelLayer(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr);

    // The names with text and in view, in order; the first two are kept
    // apart (a match shows one per team), each drawn outlined.
    void render() override;

    // How the two names last drawn stood.
    LabelArrangement arrangement() const { return arrangement_; }

    // Left out of the scene's drawing, to be drawn after it by render():
    // a scene drawn smaller and scaled up would blur the names.  Hidden
    // instead, the names would stop following their players, since the
    // engine moves only what is visible.
    void drawAfterScene(bool after) { afterScene_ = after; }
    void OnRegisterSceneNode() override;

private:
    std::vector<OutlinedLabel*> shownLabels() const;

    LabelArrangement arrangement_ = LabelArrangement::apart;
    bool afterScene_ = false;
};

// A new, empty layer under the scene's root, kept by the scene manager.
NameLabelLayer* addNameLabelLayer(irr::scene::ISceneManager* smgr);

} // namespace grallow
