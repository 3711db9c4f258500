// The chests that the server lays on the map. A report reconciles those shown at once and adds the new ones after the
// same delay as wild creatures; a tap asks to open one, flies the camera to it and opens the chest panel.
#pragma once

#include "engine/core/Template.h"
#include "game/world/ZoomInData.h"
#include "map/Coordinates.h"
#include "protocol/Forward.h"

#include <set>

namespace KorvelithGo {

class ChestData;

class ChestController final : public Component {
public:
    Template chestPrefab, appearEffect;

    void ServerUpdate(Ptr<FChestUpdate> update);
    /// Nothing for the chest being opened, or while another start is on its way.
    void EnterPickMode(GameObject& chest, Action onStarted);
    void ExitPickMode();
    void ClearState();

    GameObject* CurrentPickModeChest() const { return currentPickModeChest.Get(); }

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowChests(const FChestUpdate& update);
    void vibrateOnNewChests();
    void OnOriginSet(const maps::Coordinates& origin);
    void OnStartAnswered(Ref<GameObject> chest, Action onStarted);
    void OnStartRefused(Ptr<FServiceError> error);

    Ref<GameObject> currentPickModeChest;
    Ptr<FChestUpdate> _pendingUpdate;
    std::set<std::string> _skipped; ///< ids of the pending report that are shown already
    double _chestsShowTime = 0;
    std::set<std::string> _pendingVibrateOnNewChestIds, _vibratedOnChestIds;
    bool _starting = false;
};

class ChestData final : public ZoomInData {
public:
    Ptr<FChest> chest;
    bool isZooming = false;
    bool isFirstTime = true;

    void OnPointerClick(const PointerEvent& eventData) override;
    Routine StartZoomIn();

    void OnEnable() override;
    /// Hidden by a lost signal or destroyed in flight, it gives the camera back and ends the pick.
    void OnDisable() override;
};

} // namespace KorvelithGo
