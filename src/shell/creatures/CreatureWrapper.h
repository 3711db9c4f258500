// One shown creature: a steady object to position, under which the placeholder gives way to the real model.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

/// Set layers and triggers here rather than on the model, so that they survive the change.
class CreatureWrapper final : public Component {
public:
    /// It may run after its asker has gone, so Bind it.
    using Init = Callback<void(GameObject& model, bool loaded)>;

    explicit CreatureWrapper(CreatureType creatureType) : type(creatureType) {}

    void ChangeModel(const Template& model, bool loaded, const Init& init);
    void SetLayersRecursively(std::string_view layer);
    void TriggerAnimation(std::string trigger);
    /// The placeholder, until the real one has come. Null if its user has destroyed it.
    GameObject* CurrentModel() const { return _modelGameObject.Get(); }

    const CreatureType type;

private:
    void ApplyLayer() const;
    void ApplyTrigger() const;

    Ref<GameObject> _modelGameObject;
    std::optional<Layer> _layer;
    std::optional<std::string> _anim;
};

} // namespace KorvelithGo
