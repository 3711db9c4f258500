// The creatures' models, icons and silhouettes, and the players' figures. Reach it as Prefabs::creatures().
#pragma once

#include "engine/render/Texture.h"
#include "protocol/AvatarAppearType.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/resources/Asset.h"
#include "shell/resources/BaseLoadingResources.h"

#include <set>

namespace KorvelithGo {

/// Knows the few models that ship with the client.
class CreaturesInitializer final : public Component {
public:
    bool Contains(CreatureType type) const;
    /// No template for one that does not.
    Template GetCreature(CreatureType type) const;
};

class Creatures final : public BaseLoadingResources {
public:
    static constexpr GameObjectAsset mageMale{"Avatar/mageMale"}, mageFemale{"Avatar/mageFemale"};
    static constexpr GameObjectAsset assasinMale{"Avatar/assasinMale"}, assasinFemale{"Avatar/assasinFemale"};
    static constexpr GameObjectAsset assasinBlue{"Avatar/assasinBlue"}, assasinRed{"Avatar/assasinRed"};

    /// Also reads the placeholder that stands in for a model on its way, and the models that ship.
    void Init() override;

    /// Shows the creature under `parent` at once, as a placeholder while its model downloads. `init` runs when the real
    /// model is in place: inside this call if it is there already, and never if it cannot be had.
    CreatureWrapper& InstantiateCreature(CreatureType type, bool ancient, GameObject& parent,
                                         CreatureWrapper::Init init = nullptr);
    bool IsModelLoaded(CreatureType type) const;
    /// No bundle holds it.
    bool IsModelMissing(CreatureType type) const { return MissingModels.contains(type); }

    /// A missing one logs an error and gives the default icon.
    TexturePtr GetIconByName(std::string_view name, bool ancient);
    TexturePtr GetIconByName(CreatureType type, bool ancient);
    TexturePtr GetSilhouetteByName(std::string_view name);
    TexturePtr GetSilhouetteByName(CreatureType type);
    /// "MONSTER_WATER_1" is of WATER. Throws for a name with no element in it.
    static ElementType GetElementTypeByName(std::string_view name);

    /// Each gives a figure with materials of its own; the first two give null for a value that names none.
    static GameObject* InstantiateAvatarByType(AvatarAppearType type, GameObject* parent);
    static GameObject* InstantiateAvatarByAlliance(int appearance, GameObject* parent);
    static GameObject& InstantiateAvatar(GameObjectAsset figure, GameObject* parent);

private:
    Decoder Decoding() override;
    void ShowDownloaded(CreatureWrapper& wrapper, const CreatureWrapper::Init& init);
    TexturePtr ComposeAncientIcon(std::string_view name);

    std::map<CreatureType, Template> _models;
    std::map<std::string, TexturePtr> _icons, _silhouettes;
    std::set<CreatureType> MissingModels;
};

} // namespace KorvelithGo
