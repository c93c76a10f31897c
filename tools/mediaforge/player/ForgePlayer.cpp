// trovik.b3d, the footballer every player of both teams is drawn with, and
// his two kits: tskinbl.jpg, which the model names (team 1), and tskinrd.jpg
// (team 2), the same layout in red.
#include "Forge.h"

#include "common/MeshB3d.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerBody.h"
#include "player/PlayerKit.h"

#include <cstdio>

namespace forge {
namespace {

using namespace player;

// The engine turns a joint by the inverse of the quaternion it reads (it
// builds the transposed matrix), so the file holds the conjugate.
std::array<float, 4> fileRotation(Quat q) {
    return {float(q.w), float(-q.x), float(-q.y), float(-q.z)};
}

std::array<float, 3> floats(Vec3 v) { return {float(v.x), float(v.y), float(v.z)}; }

// A bone's bind position relative to its parent's joint.
Vec3 offsetFromParent(int bone) {
    const BoneInfo& info = kSkeleton[std::size_t(bone)];
    return info.parent < 0 ? info.joint : info.joint - kSkeleton[std::size_t(info.parent)].joint;
}

b3d::SkinnedMesh buildPlayerMesh() {
    const Body body = buildBody();
    b3d::SkinnedMesh mesh;
    mesh.name = "trovik";
    // A bare name: the engine's loader, failing to find it in the working
    // directory, looks beside the model, so "../../media/trovik.b3d" finds
    // ../../media/tskinbl.jpg with no help from the game.
    mesh.texture = "tskinbl.jpg";
    mesh.vertices = body.vertices;
    mesh.triangles = body.triangles;
    mesh.frames = kLastFrame + 1;
    mesh.framesPerSecond = 30;
    for (int b = 0; b < BoneCount; ++b) {
        b3d::Bone bone;
        bone.name = kSkeleton[std::size_t(b)].name;
        bone.parent = kSkeleton[std::size_t(b)].parent;
        bone.position = floats(offsetFromParent(b));
        mesh.bones.push_back(bone);
    }
    for (std::size_t v = 0; v < body.vertices.size(); ++v)
        mesh.bones[std::size_t(body.vertexBone[v])].weights.push_back({int(v), 1.0f});
    for (const KeyedPose& keyed : keyedPoses(body))
        for (int b = 0; b < BoneCount; ++b) {
            // Only the pelvis, hanging from the root, moves; the rest only turn.
            const Vec3 lift = kSkeleton[std::size_t(b)].parent < 0 ? keyed.pose.lift : Vec3{};
            const Vec3 offset = offsetFromParent(b) + lift;
            mesh.bones[std::size_t(b)].keys.push_back(
                {keyed.frame + 1, floats(offset), fileRotation(keyed.pose.local[std::size_t(b)])});
        }
    return mesh;
}

bool writeFile(bool ok, const std::string& path) {
    if (!ok)
        std::fprintf(stderr, "mediaforge: cannot write %s\n", path.c_str());
    return ok;
}

} // namespace

bool forgePlayer(const std::string& dir) {
    bool ok = writeFile(b3d::write(buildPlayerMesh(), dir + "/trovik.b3d"), dir + "/trovik.b3d");
    ok = writeFile(writeJpeg(paintKit(kBlueKit), dir + "/tskinbl.jpg", 92), dir + "/tskinbl.jpg") && ok;
    ok = writeFile(writeJpeg(paintKit(kRedKit), dir + "/tskinrd.jpg", 92), dir + "/tskinrd.jpg") && ok;
    return ok;
}

} // namespace forge
