// Draws a mesh at its object's pose, while it is enabled.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    /// Changing it changes every object that draws with it.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material);
    /// A copy for this object alone, made at the first call.
    Material& OwnMaterial();

    /// Bends the mesh by these objects' poses. Throws for more than Shader::maxBones, or unequal numbers.
    void SetSkin(std::vector<Ref<GameObject>> bones, std::vector<Mat4> inverseBindPoses);
    bool IsSkinned() const { return !_bones.empty(); }
    /// Turns it towards whichever camera draws it.
    void SetBillboard(bool billboard) { _billboard = billboard; }
    /// Of a skinned mesh, as it is at rest.
    Bounds WorldBounds() const;

    void Submit(const View& view, DrawList& list) override;

private:
    void SubmitSkinned(const View& view, DrawList& list);

    MeshPtr _mesh;
    MaterialPtr _material;
    std::vector<Ref<GameObject>> _bones;
    std::vector<Mat4> _inverseBindPoses, _skin;
    bool _ownsMaterial = false;
    bool _billboard = false;
};

} // namespace engine
