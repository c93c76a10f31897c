/*
 * Holds one mesh by reference count beside a copy of each of its materials, so changing a node's
 * copy leaves the mesh alone. The read-only switch decides, for lookups and drawing alike, whether
 * the mesh's materials or the copies count.
 */
#include "shell/LayerMeshNode.h"

namespace grallow {

using namespace irr;

LayerMeshNode::LayerMeshNode(scene::ISceneNode* parent, scene::ISceneManager* smgr, scene::IMesh* mesh, s32 id)
    : scene::IMeshSceneNode(parent, smgr, id) {
    setMesh(mesh);
}

LayerMeshNode::~LayerMeshNode() {
    if (mesh_)
        mesh_->drop();
}

void LayerMeshNode::setMesh(scene::IMesh* mesh) {
    if (!mesh)
        return;
    // Taken before the old mesh is let go: given the mesh it already holds, the node could
    // otherwise drop the last reference and destroy it.
    mesh->grab();
    if (mesh_)
        mesh_->drop();
    mesh_ = mesh;
    box_ = mesh->getBoundingBox();
    materials_.clear();
    for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
        materials_.push_back(mesh->getMeshBuffer(i)->getMaterial());
}

video::SMaterial& LayerMeshNode::getMaterial(u32 i) {
    if (readOnly_ && mesh_ && i < mesh_->getMeshBufferCount())
        return mesh_->getMeshBuffer(i)->getMaterial();
    if (i >= materials_.size())
        return ISceneNode::getMaterial(i);
    return materials_[i];
}

u32 LayerMeshNode::getMaterialCount() const {
    return readOnly_ && mesh_ ? mesh_->getMeshBufferCount() : materials_.size();
}

void LayerMeshNode::render() {
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    if (!mesh_ || !driver)
        return;
    driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
    for (u32 i = 0; i < mesh_->getMeshBufferCount(); ++i) {
        scene::IMeshBuffer* buffer = mesh_->getMeshBuffer(i);
        // Index i fits both lists while the mesh keeps the buffer count it had at setMesh.
        driver->setMaterial(readOnly_ ? buffer->getMaterial() : materials_[i]);
        driver->drawMeshBuffer(buffer);
    }
}

} // namespace grallow
