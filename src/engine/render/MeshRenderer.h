// Draws a mesh at its object's pose, while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

    const MeshPtr& GetMesh() const;
    void SetMesh(MeshPtr mesh);
    /// Changing it changes every object that draws with it.
    const MaterialPtr& SharedMaterial() const;
    void SetMaterial(MaterialPtr material);
    /// A copy for this object alone, made at the first call.
    Material& OwnMaterial();

    /// Bends the mesh by these objects' poses.
    void SetSkin(std::vector<Ref<GameObject>> bones, std::vector<Mat4> inverseBindPoses);
    bool IsSkinned() const;
    /// Turns it towards whichever camera draws it.
    void SetBillboard(bool billboard);
    Bounds WorldBounds() const;
};

} // namespace engine
