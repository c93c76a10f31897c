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

private:
    std::vector<OutlinedLabel*> shownLabels() const;

    LabelArrangement arrangement_ = LabelArrangement::apart;
};

// A new, empty layer under the scene's root, kept by the scene manager.
NameLabelLayer* addNameLabelLayer(irr::scene::ISceneManager* smgr);

} // namespace grallow
