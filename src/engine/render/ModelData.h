// The contents of a model, checked and in the engine's space.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelExtras.h"

namespace engine {

struct ModelData {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
    };
    struct Skin {
        std::vector<size_t> bones; ///< places among the nodes
        std::vector<Mat4> inverseBindPoses;
    };
    struct Node {
        std::string name;
        std::optional<size_t> parent; ///< an earlier node
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
        std::vector<Part> parts;
        std::optional<size_t> skin;
        std::shared_ptr<const ModelExtras::Values> extras;
    };

    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<AnimationClipPtr> clips;
};

} // namespace engine
