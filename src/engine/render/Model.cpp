/*
 * Turns binary glTF into a Model and a Model into game objects. Load looks in its cache, then goes
 * through Decode to Read, which reports a fault as text instead of throwing; Decode logs that
 * text. BuildInto makes the objects in one pass and their renderers in a second, then adds the
 * animator if there are clips.
 */
#include "engine/render/Model.h"

#include "engine/animation/Animator.h"
#include "engine/core/Logger.h"
#include "engine/render/GltfReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

constexpr std::string_view restingClip = "Idle";

GameObject& AddNode(GameObject& parent, const ModelData::Node& node) {
    GameObject& object = parent.AddChild(node.name);
    object.Pose().SetLocalPosition(node.position);
    object.Pose().SetLocalRotation(node.rotation);
    object.Pose().SetLocalScale(node.scale);
    // Extras without a "tag" give an empty text, which is set as the tag all the same.
    if (node.extras) object.SetTag(std::string(object.Add<ModelExtras>(node.extras).GetText("tag")));
    return object;
}

void Attach(MeshRenderer& renderer, const ModelData::Skin& skin, const std::vector<GameObject*>& objects) {
    std::vector<Ref<GameObject>> bones;
    bones.reserve(skin.bones.size());
    for (const size_t bone : skin.bones)
        bones.emplace_back(objects.at(bone));
    renderer.SetSkin(std::move(bones), skin.inverseBindPoses);
}

} // namespace

ModelPtr Model::Load(std::string_view path) {
    // Keeps each model it loaded until the program ends. Failures are not kept, so a later call
    // tries the path again.
    static std::map<std::string, ModelPtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const std::optional<Bytes> bytes = Resources::ReadBytes(fmt::format("{}.glb", path));
    // "props/crate" gives the name "crate". Without a slash, rfind gives npos, and adding 1 wraps
    // it to 0, so the whole path is the name.
    ModelPtr model = bytes ? Decode(*bytes, std::string(path.substr(path.rfind('/') + 1))) : nullptr;
    if (model) loaded.emplace(path, model);
    return model;
}

ModelPtr Model::Decode(std::span<const uint8_t> bytes, std::string name) {
    std::string fault;
    ModelPtr model = Read(bytes, std::move(name), fault);
    if (!model) Logger::Warning(fault);
    return model;
}

ModelPtr Model::Read(std::span<const uint8_t> bytes, std::string name, std::string& fault) {
    auto model = std::make_shared<Model>();
    model->_name = std::move(name);
    try {
        model->_data = ReadGltf(bytes);
    } catch (const std::exception& exception) {
        const std::string_view reason = exception.what();
        // Only the first line of the reason is kept; without a line break, find gives npos and
        // substr takes it all.
        fault = fmt::format("The model {} cannot be read: {}", model->_name, reason.substr(0, reason.find('\n')));
        return nullptr;
    }
    return model;
}

void Model::BuildInto(GameObject& root) const {
    std::vector<GameObject*> objects;
    objects.reserve(_data.nodes.size());
    // A parent has to come before its children, because at() throws for an object that is not made
    // yet.
    for (const ModelData::Node& node : _data.nodes)
        objects.push_back(&AddNode(node.parent ? *objects.at(*node.parent) : root, node));

    // A skin may name bones that come later than its own node, so this waits until all objects
    // exist.
    for (size_t i = 0; i < objects.size(); ++i) {
        const ModelData::Node& node = _data.nodes[i];
        for (const ModelData::Part& part : node.parts) {
            auto& renderer = objects[i]->Add<MeshRenderer>(part.mesh, part.material);
            if (node.skin) Attach(renderer, _data.skins.at(*node.skin), objects);
        }
    }
    if (!_data.clips.empty()) AddAnimator(root);
    root.GetOrAdd<BuiltModel>();
}

void Model::AddAnimator(GameObject& root) const {
    auto& animator = root.GetOrAdd<Animator>();
    const auto resting = std::ranges::find(_data.clips, restingClip, &AnimationClip::name);
    const bool rests = resting != _data.clips.end();
    const auto add = [&](const AnimationClipPtr& clip) {
        // With an "Idle" clip, a "Jump" that does not loop goes back to it, while a looping "Run"
        // has no next state. Idle itself never gets one.
        const bool returns = rests && !clip->loop && clip != *resting;
        animator.AddState({.name = clip->name, .clips = {clip}, .next = std::string(returns ? restingClip : "")});
        animator.AddTransition({.to = clip->name, .parameter = clip->name});
    };
    // The resting clip goes in ahead of the others, whatever its place in the model.
    if (rests) add(*resting);
    // Compared by name, so a second clip called "Idle" adds no state.
    for (const AnimationClipPtr& clip : _data.clips)
        if (clip->name != restingClip) add(clip);
}

} // namespace engine
