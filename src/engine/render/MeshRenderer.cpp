/*
 * Hands a mesh and its material to the draw list when the view may see them. Submit places a rigid
 * mesh by one matrix and passes a skinned one to SubmitSkinned, which works out a matrix for each
 * bone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

#include <stdexcept>

namespace engine {

void MeshRenderer::SetMaterial(MaterialPtr material) {
    _material = std::move(material);
    // The new material may be shared, so the next OwnMaterial has to copy again.
    _ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial() {
    // The exchange sets the flag and tells whether it was set before, so later calls return the
    // same copy. Without a material, a new "Unlit" one takes its place.
    if (!std::exchange(_ownsMaterial, true)) _material = _material ? _material->Clone() : Material::Create("Unlit");
    return *_material;
}

void MeshRenderer::SetSkin(std::vector<Ref<GameObject>> bones, std::vector<Mat4> inverseBindPoses) {
    if (bones.size() != inverseBindPoses.size() || bones.size() > Shader::maxBones)
        throw std::invalid_argument("a skin has too many bones, or not one pose for each");
    _bones = std::move(bones);
    _inverseBindPoses = std::move(inverseBindPoses);
    _skin.resize(_bones.size());
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->GetBounds().Transformed(Pose().LocalToWorld()) : Bounds();
}

void MeshRenderer::Submit(const View& view, DrawList& list) {
    if (!_mesh || !_material) return;
    // A mesh without joints cannot be bent, so it is drawn rigid even when bones are set.
    if (IsSkinned() && !_mesh->Data().joints.empty()) return SubmitSkinned(view, list);
    const Mat4 model =
        _billboard ? Compose(Pose().Position(), view.rotation, Pose().WorldScale()) : Pose().LocalToWorld();
    const Bounds bounds = _mesh->GetBounds().Transformed(model);
    // A sky is listed wherever its bounds are.
    if (view.MaySee(bounds) || _material->GetShader().Source().sky)
        list.AddMesh(*_mesh, *_material, model, view.DepthOf(bounds.Center()));
}

void MeshRenderer::SubmitSkinned(const View& view, DrawList& list) {
    const Mat4& model = Pose().LocalToWorld();
    // The flesh stays within about half the body's size of its bones, wherever a clip takes them.
    Bounds reach = WorldBounds();
    // Taken before the bones widen the box, so the depth follows the resting body.
    const Vec3 center = reach.Center();
    // Half the box's diagonal: a body of 1 x 2 x 2 gets a margin of 1.5.
    const float margin = glm::length(reach.Size()) / 2;
    for (const Ref<GameObject>& bone : _bones)
        if (bone) reach.Include(bone->Pose().Position());
    if (!view.MaySee({reach.min - margin, reach.max + margin})) return;

    for (size_t i = 0; i < _bones.size(); ++i)
        _skin[i] = _bones[i] ? _bones[i]->Pose().LocalToWorld() * _inverseBindPoses[i] : model;
    list.AddMesh(*_mesh, *_material, model, view.DepthOf(center), _skin);
}

} // namespace engine
