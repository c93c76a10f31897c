/*
 * Draws the players' names in one pass, moving the first two apart on the screen. render()
 * collects the children that carry text, measures the first two where they belong, lets
 * placeApart() choose their positions and draws with the resulting shifts. The arrangement chosen
 * is kept and handed to placeApart() in the next frame.
 */
#include "shell/NameLabelLayer.h"

#include "shell/OutlinedLabel.h"

namespace grallow {

using namespace irr;

NameLabelLayer::NameLabelLayer(scene::ISceneNode* parent, scene::ISceneManager* smgr)
    // The transparent nodes, the rings among them, are all drawn by the
    // time this pass comes: none can be painted over a name.
    : DrawnInOrder(parent, smgr, scene::ESNRP_TRANSPARENT_EFFECT) {}

void NameLabelLayer::OnRegisterSceneNode() {
    if (!afterScene_)
        DrawnInOrder::OnRegisterSceneNode();
}

std::vector<OutlinedLabel*> NameLabelLayer::shownLabels() const {
    std::vector<OutlinedLabel*> labels;
    for (scene::ISceneNode* child : shownChildren())
        if (child->getType() == outlinedLabelType) {
            auto* label = static_cast<OutlinedLabel*>(child);
            if (!label->getText().empty())
                labels.push_back(label);
        }
    return labels;
}

void NameLabelLayer::render() {
    const std::vector<OutlinedLabel*> labels = shownLabels();
    // Shifts outlive a frame, so they are cleared first: a name now shown alone would otherwise
    // stay where its former neighbour pushed it.
    for (OutlinedLabel* label : labels)
        label->setScreenShift({0, 0});
    if (labels.size() >= 2) {
        const core::recti first = labels[0]->screenBox(), second = labels[1]->screenBox();
        const LabelPlacement placed = placeApart(first, second, arrangement_);
        // The shift is the placed corner minus the name's own: a box moved from (100, 50) to (100,
        // 42) gets (0, -8).
        labels[0]->setScreenShift(placed.first.UpperLeftCorner - first.UpperLeftCorner);
        labels[1]->setScreenShift(placed.second.UpperLeftCorner - second.UpperLeftCorner);
        arrangement_ = placed.arrangement;
    } else {
        arrangement_ = LabelArrangement::apart;
    }
    for (OutlinedLabel* label : labels)
        label->render();
}

NameLabelLayer* addNameLabelLayer(scene::ISceneManager* smgr) {
    auto* layer = new NameLabelLayer(smgr->getRootSceneNode(), smgr);
    layer->drop();  // the root node holds it
    return layer;
}

} // namespace grallow
