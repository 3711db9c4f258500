// The main screen: the map around the player with all that stands on it, the widgets over it and the panels that open
// from it. At most one exists; other screens only hide it, and the session reset destroys it.
#pragma once

#include "game/world/LocationManager.h"
#include "shell/WorldScreenLink.h"
#include "shell/resources/Asset.h"

#include <map>
#include <string>

namespace maps {
class OrbitCamera;
}

namespace engine {
class Text;
}

namespace KorvelithGo {

class AvatarController;
class BuildingController;
class ChestController;
class CreatureController;
class DungeonController;
class EffectController;
class QuestController;
class RadarController;
class WorldMapClient;

class WorldContext final : public WorldScreenLink {
public:
    static inline Ref<WorldContext> i;

    // The scene, filled by the view.

    Ref<GameObject> map3d; ///< the map client's object, and its tiles
    Ref<WorldMapClient> mapClient;
    Ref<GameObject> clouds;
    Ref<GameObject> avatar;       ///< the player's figure goes below it
    Ref<GameObject> worldObjects; ///< parent of the buildings, chests and wild creatures
    Ref<GameObject> worldCanvas;
    Ref<BuildingController> buildingController;
    Ref<CreatureController> creatureController;
    Ref<GameObject> worldWidgetContainer;
    Ref<GameObject> rightWidgetContainer;
    Ref<GameObject> buffWidget;
    Ref<AvatarController> avatarController;
    Ref<DungeonController> dungeonController;
    Ref<ChestController> chestController;
    Ref<EffectController> effectController;
    Ref<QuestController> questController;
    Ref<RadarController> radar;
    Ref<GameObject> mainMenuButton;
    Ref<maps::OrbitCamera> goOrbit;
    Ref<GameObject> toMachSpeedDialog;
    Ref<engine::Text> mapCredit;

    double lastTimeSpeedWarningShown = 0;

    // Loading

    bool MapLoaded() const { return _mapLoaded; }
    void SetMapLoaded(bool loaded);
    bool UpdateReceived() const { return _updateReceived; }
    void SetUpdateReceived(bool received);
    /// Lets the loading screen go once both flags are set, or the satellite state cannot be played.
    void UpdateLoadingScreen();
    bool IsLoaded() const override;

    // The satellite state

    bool IsGpsAvailable() const;
    bool IsWorldScreenAvailable() const;
    void SetActiveWorld(bool value) override;
    /// The main menu's button and the small avatar panel, once the screen is set up for its session.
    void ShowMainButtons() override;
    /// Shows the map and what stands on it by the state.
    void ApplyGpsState(LocationManager::GpsState state);

    // Panels

    template <class T>
    T& GetPanel(GameObjectAsset asset, GameObject* parent = nullptr) {
        return GetPanelObject(asset, parent).Get<T>();
    }
    bool IsPanelVisible(GameObjectAsset asset) const;
    /// No world panel is open.
    bool IsMapVisible() const;
    bool IsAnyAdditionalWindowOpened() const override;
    void SetWidgetActive(bool isActive);
    void UpdateRightWidgetContainer();
    /// The figure now shown; null while there is none.
    GameObject* Character() const;

    // Too fast

    void ShowTooHighSpeedDialog();
    void CloseToMachSpeedDialog();

    /// The server's credit for the map data, in a corner; hidden while it has none.
    void ShowMapCredit();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    GameObject& GetPanelObject(GameObjectAsset asset, GameObject* parent);

    bool _mapLoaded = false;
    bool _destroyingLoadingScreen = false;
    bool _updateReceived = false;
    bool _mapWasVisible = true;
    std::map<std::string, Ref<GameObject>, std::less<>> _panels;
};

} // namespace KorvelithGo
