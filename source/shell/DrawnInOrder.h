#pragma once
// A node that draws its children itself, one after the other in the order
// they were added, all within one render pass.  The engine sorts the nodes
// of a pass by texture or by distance, in an order that can change from
// one frame to the next: two things drawn at the same depth that way take
// turns lying on top.
#include <irrlicht.h>

#include <vector>

namespace grallow {

inline constexpr irr::scene::ESCENE_NODE_TYPE drawnInOrderType =
    irr::scene::ESCENE_NODE_TYPE(MAKE_IRR_ID('o', 'r', 'd', 'r'));

class DrawnInOrder : public irr::scene::ISceneNode {
public:
    DrawnInOrder(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr,
                 irr::scene::E_SCENE_NODE_RENDER_PASS pass);

    irr::scene::E_SCENE_NODE_RENDER_PASS pass() const { return pass_; }

    // Registers this node alone: a child registered on its own would be
    // sorted among the others again.  The children's render() must draw
    // them whatever the pass (the engine's own mesh nodes draw only the
    // part of them that belongs to the pass under way).
    void OnRegisterSceneNode() override;
    // Each shown child, in order.
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return drawnInOrderType; }

protected:
    // The children that are visible and in the camera's view, in order.
    std::vector<irr::scene::ISceneNode*> shownChildren() const;

private:
    irr::scene::E_SCENE_NODE_RENDER_PASS pass_;
    irr::core::aabbox3d<irr::f32> box_{irr::core::vector3df(0, 0, 0)};
};

} // namespace grallow
