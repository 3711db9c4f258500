// The bestiary's page of one species: its number, name, element, tier and model, how many the player has caught,
// and its line of evolution, whose cells lead to the pages of the other members.
#pragma once

#include "engine/Forward.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "protocol/Forward.h"
#include "shell/dialogs/ScreenBehavior.h"

namespace KorvelithGo {

class CreatureTierController;
class CreatureWrapper;

/// A member of an evolution line.
class CreadexEvolveChain final : public RegisterCreatureItem {
public:
    static constexpr Color Transparent = Color(1, 1, 1, 0.3f);

    Color GetTransColor() const override { return Transparent; }
    void OnCreatureClick();

    Ref<Image> tierBg;
    Ref<GameObject> arrow;
    Action onClick;
    Ref<Text> label;
};

namespace CreadexModels {

/// What the page adds to a placed model's position, for the species whose models stand low.
Vec3 Offset(CreatureType creature);

} // namespace CreadexModels

class CreadexDetailsController final : public ScreenBehavior {
public:
    bool IsDestroyable() const override { return true; }

    /// `index` counts from 1. Without `onClose`, closing goes back to the world.
    void Prepare(Ptr<FCreadexEntry> entry, int index, Ptr<FCreadex> creadex, Action onClose);
    void OnCreatureClick();
    void Close();

    Ref<Text> indexLabel, title, caught;
    Ref<Image> elementImg;
    Ref<GameObject> creatureContainer;
    Template tempalte;
    Ref<GameObject> chainContainer, chainScroll;
    std::vector<Ref<GameObject>> evolutionObjects;
    Ref<GameObject> silhouettePanel;
    Ref<CreatureTierController> tierController;

    /// The cells of the chain shown, in order.
    std::vector<CreadexEvolveChain*> ChainCells() const;

private:
    void FillChain(const FCreadexEntry& entry, const Ptr<FCreadex>& creadex);
    void OnModelLoaded(GameObject& model, bool loaded);

    Ref<Animator> _animator;
    Ref<CreatureWrapper> _model;
    CreatureType _shown{};
    Action _onClose;
};

} // namespace KorvelithGo
