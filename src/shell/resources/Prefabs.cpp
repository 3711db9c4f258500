#include "shell/resources/Prefabs.h"

#include "engine/core/Scene.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/TextureResources.h"

namespace KorvelithGo {

Creatures& Prefabs::creatures() {
    return Scene::Current().Service<Creatures>();
}

TextureResources& Prefabs::textures() {
    return Scene::Current().Service<TextureResources>();
}

void Prefabs::Init() {
    creatures().Init();
    textures().Init();
}

GameObjectAsset Screens::operator[](ClientScreen screen) const {
    switch (screen) {
    case ClientScreen::LOADING: return {"Screens/LoadingScreen"};
    case ClientScreen::WORLD: return {"Screens/WorldScreen"};
    case ClientScreen::AVATAR: return {"Screens/AvatarCustomizationScreen"};
    case ClientScreen::BATTLE: return {"Screens/BattleScreen"};
    case ClientScreen::GOTCHA: return {"Screens/GotchaScreen"};
    case ClientScreen::CREATURE_DETAILS: return {"Screens/CreatureDetailsScreen"};
    case ClientScreen::ACCOUNT: return {"Screens/AccountScreen"};
    case ClientScreen::CREADEX: return {"Screens/CreadexScreen"};
    case ClientScreen::REGISTER_CREATURE: return {"Screens/RegisterCreatureScreen"};
    case ClientScreen::WIZARD: return {"Screens/WizardBattlesScreen"};
    }
    return {};
}

GameObjectAsset AncientMapEffects::operator[](ElementType element) const {
    switch (element) {
    case ElementType::DUNGEON: return {"Particles/FX_creature_unique_dungeon"};
    case ElementType::EARTH: return {"Particles/FX_creature_unique_earth"};
    case ElementType::FIRE: return {"Particles/FX_creature_unique_fire"};
    case ElementType::WATER: return {"Particles/FX_creature_unique_water"};
    case ElementType::WIND: return {"Particles/FX_creature_unique_wind"};
    }
    return {};
}

} // namespace KorvelithGo
