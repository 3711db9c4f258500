/*
 * Swaps the model under a steady object and repeats on the new one the layer and trigger last
 * asked for. Both are remembered even while there is no model.
 */
#include "shell/creatures/CreatureWrapper.h"

#include "engine/animation/Animator.h"

namespace KorvelithGo {

void CreatureWrapper::ChangeModel(const Template& model, bool loaded, const Init& init) {
    if (_modelGameObject) {
        // Detached as well as destroyed, so that a search from the wrapper, such as init may make,
        // meets the new model alone.
        _modelGameObject->Destroy();
        _modelGameObject->SetActive(false);
        _modelGameObject->SetParent(nullptr);
    }
    _modelGameObject = model.Instantiate(&Object());
    init(*_modelGameObject, loaded);
    ApplyLayer();
    ApplyTrigger();
}

void CreatureWrapper::SetLayersRecursively(std::string_view layer) {
    _layer = Layer(layer);
    ApplyLayer();
}

void CreatureWrapper::TriggerAnimation(std::string trigger) {
    _anim = std::move(trigger);
    ApplyTrigger();
}

void CreatureWrapper::ApplyLayer() const {
    if (_layer && _modelGameObject) _modelGameObject->SetLayerOfTree(*_layer);
}

void CreatureWrapper::ApplyTrigger() const {
    if (auto* animator = _anim && _modelGameObject ? _modelGameObject->TryGet<Animator>() : nullptr)
        animator->SetTrigger(*_anim);
}

} // namespace KorvelithGo
