// A node that draws its children in the order they were added, in its own
// pass, whatever the engine's sorting within that pass would do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/DrawnInOrder.h"

using namespace irr;

namespace {

struct Drawn {
    std::string name;
    scene::E_SCENE_NODE_RENDER_PASS pass;
    bool operator==(const Drawn&) const = default;
};

void PrintTo(const Drawn& d, std::ostream* os) { *os << d.name << " in pass " << int(d.pass); }

// Notes when it is drawn and in which pass; registers itself in `own`
// when it is given one, as an ordinary node would.
class RecordingNode : public scene::ISceneNode {
public:
    RecordingNode(scene::ISceneNode* parent, scene::ISceneManager* smgr, std::string name,
                  std::vector<Drawn>& log, std::optional<scene::E_SCENE_NODE_RENDER_PASS> own,
                  const core::vector3df& at)
        : scene::ISceneNode(parent, smgr, -1, at), name_(std::move(name)), log_(log), own_(own) {
        setAutomaticCulling(scene::EAC_OFF);
        drop();  // the parent holds it
    }
    void OnRegisterSceneNode() override {
        if (IsVisible && own_)
            SceneManager->registerNodeForRendering(this, *own_);
        ISceneNode::OnRegisterSceneNode();
    }
    void render() override { log_.push_back({name_, SceneManager->getSceneNodeRenderPass()}); }
    const core::aabbox3d<f32>& getBoundingBox() const override { return box_; }

private:
    std::string name_;
    std::vector<Drawn>& log_;
    std::optional<scene::E_SCENE_NODE_RENDER_PASS> own_;
    core::aabbox3d<f32> box_{core::vector3df(0, 0, 0)};
};

class DrawnInOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = createDevice(video::EDT_NULL, core::dimension2d<u32>(640, 480));
        ASSERT_NE(device_, nullptr);
        smgr_ = device_->getSceneManager();
        smgr_->addCameraSceneNode(nullptr, core::vector3df(0, 0, -100), core::vector3df(0, 0, 0));
    }
    void TearDown() override {
        if (device_)
            device_->drop();
    }
    std::vector<Drawn> drawFrame() {
        log_.clear();
        device_->getVideoDriver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
        smgr_->drawAll();
        device_->getVideoDriver()->endScene();
        return log_;
    }
    RecordingNode* add(scene::ISceneNode* parent, const char* name,
                       std::optional<scene::E_SCENE_NODE_RENDER_PASS> own = std::nullopt, f32 z = 0) {
        return new RecordingNode(parent ? parent : smgr_->getRootSceneNode(), smgr_, name, log_, own,
                                 core::vector3df(0, 0, z));
    }

    IrrlichtDevice* device_ = nullptr;
    scene::ISceneManager* smgr_ = nullptr;
    std::vector<Drawn> log_;
};

} // namespace

// The children stand at distances from the camera that the engine's own
// sorting of the transparent pass would draw the other way round (farthest
// first); a child that would register itself is still drawn once, by the
// layer; the effect pass comes after every transparent node.
TEST_F(DrawnInOrderTest, DrawsItsChildrenInTheirOrderInItsOwnPassEveryFrame) {
    auto* layer = new grallow::DrawnInOrder(smgr_->getRootSceneNode(), smgr_, scene::ESNRP_TRANSPARENT);
    layer->drop();
    add(layer, "first", std::nullopt, -50);
    add(layer, "second", scene::ESNRP_SOLID, 0);
    add(layer, "third", std::nullopt, 50);
    add(nullptr, "solid", scene::ESNRP_SOLID);
    auto* after = new grallow::DrawnInOrder(smgr_->getRootSceneNode(), smgr_, scene::ESNRP_TRANSPARENT_EFFECT);
    after->drop();
    add(after, "effect");
    EXPECT_EQ(layer->pass(), scene::ESNRP_TRANSPARENT);

    const std::vector<Drawn> expected = {{"solid", scene::ESNRP_SOLID},
                                         {"first", scene::ESNRP_TRANSPARENT},
                                         {"second", scene::ESNRP_TRANSPARENT},
                                         {"third", scene::ESNRP_TRANSPARENT},
                                         {"effect", scene::ESNRP_TRANSPARENT_EFFECT}};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(drawFrame(), expected) << "frame " << frame;
        // Moving the children about changes nothing in the order.
        for (scene::ISceneNode* child : layer->getChildren())
            child->setPosition(child->getPosition() * -1.f);
    }
}

TEST_F(DrawnInOrderTest, LeavesOutHiddenChildrenAndHiddenLayers) {
    auto* layer = new grallow::DrawnInOrder(smgr_->getRootSceneNode(), smgr_, scene::ESNRP_TRANSPARENT);
    layer->drop();
    add(layer, "shown");
    add(layer, "hidden")->setVisible(false);
    EXPECT_EQ(drawFrame(), (std::vector<Drawn>{{"shown", scene::ESNRP_TRANSPARENT}}));
    layer->setVisible(false);
    EXPECT_TRUE(drawFrame().empty());
}
