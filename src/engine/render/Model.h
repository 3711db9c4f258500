// A tree of meshes with its bones and clips, read from binary glTF.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ModelData.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine {

class Model;
using ModelPtr = std::shared_ptr<const Model>;

class Model {
public:
    /// The resource at a path without its extension; null when there is none. One path gives one model.
    static ModelPtr Load(std::string_view path);
    /// Null for bytes that are no sound model, whatever they hold.
    static ModelPtr Decode(std::span<const uint8_t> bytes, std::string name);
    /// Decode for any thread: it logs nothing, and for bytes that are no sound model says why in `fault`.
    static ModelPtr Read(std::span<const uint8_t> bytes, std::string name, std::string& fault);

    const std::string& Name() const { return _name; }
    /// Adds the model's nodes under `root`. Meshes and materials are shared between copies; a node has a MeshRenderer
    /// for each of its materials. A node with extras gets a ModelExtras, and the extra "tag" is its tag.
    ///
    /// With clips, `root` gets an Animator that has a state and a trigger for each. It starts in "Idle", if there is
    /// one, and returns there after a clip that does not loop.
    void BuildInto(GameObject& root) const;

private:
    void AddAnimator(GameObject& root) const;

    std::string _name;
    ModelData _data;
};

/// On the object that a model was built into.
class BuiltModel final : public Component {};

} // namespace engine
