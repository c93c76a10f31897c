#pragma once
// A mesh drawn by the DrawnInOrder node above it, in that node's order and
// pass.  Unlike the engine's mesh node it never registers itself, and it
// draws all of its mesh whatever the pass under way.
#include <irrlicht.h>

namespace grallow {

class LayerMeshNode : public irr::scene::IMeshSceneNode {
public:
    LayerMeshNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::scene::IMesh* mesh,
                  irr::s32 id = -1);
    ~LayerMeshNode() override;

    // Takes the new mesh's materials as its own, as the engine's node does.
    void setMesh(irr::scene::IMesh* mesh) override;
    irr::scene::IMesh* getMesh() override { return mesh_; }
    // Drawn with the mesh's own materials instead of its copies.
    void setReadOnlyMaterials(bool readOnly) override { readOnly_ = readOnly; }
    bool isReadOnlyMaterials() const override { return readOnly_; }
    // Nothing drawn in a layer casts a shadow volume.
    irr::scene::IShadowVolumeSceneNode* addShadowVolumeSceneNode(const irr::scene::IMesh*, irr::s32, bool,
                                                                 irr::f32) override {
        return nullptr;
    }

    irr::video::SMaterial& getMaterial(irr::u32 i) override;
    irr::u32 getMaterialCount() const override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }
    irr::scene::ESCENE_NODE_TYPE getType() const override { return irr::scene::ESNT_MESH; }

private:
    irr::scene::IMesh* mesh_ = nullptr;
    irr::core::array<irr::video::SMaterial> materials_;
    bool readOnly_ = false;
    irr::core::aabbox3d<irr::f32> box_{irr::core::vector3df(0, 0, 0)};
};

} // namespace grallow
