/*
 * Puts a single node in the engine's list for one pass and, when that node is rendered, draws its
 * visible, unculled children in the order of the child list.
 */
#include "shell/DrawnInOrder.h"

namespace grallow {

using namespace irr;

DrawnInOrder::DrawnInOrder(scene::ISceneNode* parent, scene::ISceneManager* smgr,
                           scene::E_SCENE_NODE_RENDER_PASS pass)
    : scene::ISceneNode(parent, smgr), pass_(pass) {
    // Its children are culled one by one when drawn.
    setAutomaticCulling(scene::EAC_OFF);
}

void DrawnInOrder::OnRegisterSceneNode() {
    if (IsVisible)
        SceneManager->registerNodeForRendering(this, pass_);
}

void DrawnInOrder::render() {
    for (scene::ISceneNode* child : shownChildren())
        child->render();
}

// Worked out anew at each call, as visibility and the camera can change between frames. The
// pointers are borrowed from Children, with no reference taken.
std::vector<scene::ISceneNode*> DrawnInOrder::shownChildren() const {
    std::vector<scene::ISceneNode*> shown;
    for (scene::ISceneNode* child : Children)
        if (child->isVisible() && !SceneManager->isCulled(child))
            shown.push_back(child);
    return shown;
}

} // namespace grallow
