// The stop panel: with the camera close to a picked stop, the player spins its crystal for loot, and sees its place,
// its lure, its personalization and a warning while too far. It is a world panel, not a dialog.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"
#include "util/SavableValue.h"

namespace KorvelithGo {

class DropAnimComponent;
class GemGlowController;
class InteractiveButton;
class RotateStopCrystal;
class TextTimer;

class ActivePointPanel final : public Component {
public:
    static constexpr std::string_view firstSpinKey = "Pavmire.ActivePointPanel.isFirstSpin";

    /// The warning's distance: kilometres with at most one decimal, never under 0.1.
    static std::string TooFarKilometres(double metres);
    /// Coordinates as the panel shows them.
    static std::string CoordinateText(double degrees);

    Ref<Text> positionLatitude, positionLongitude, lureBy, errorText;
    Ref<TextTimer> lureTimeLeftText;
    Ref<GameObject> personalizationBtn, lureGroup, personalizationGroup, errorContainer, hintUsage;
    Ref<RectTransform> personalizationRect;
    Ref<Image> personalizationImage;
    Ref<Button> insertLureBtn, bonusSpinBtn, personalizationButton;
    Ref<DropAnimComponent> dropAnim;
    Ref<RotateStopCrystal> rotateCrystal;
    Template gemGlowFx;

    Ref<GameObject> buildingObj;

    void ShowPitstop(GameObject& stop, Callback<void(GameObject*)> onExit);
    void OnClose();
    void Hide();
    /// Without running the exit.
    void MakeHide();
    /// For every building update: refreshes the panel when it shows that building.
    void TryUpdateBuilding(const Ptr<FBuilding>& building);
    void UpdateInfo(Ptr<FBuilding> building, bool tooFar);
    bool isTooFar() const;
    const Ptr<FBuilding>& Building() const { return _building; }

    /// The spin's request, from the crystal.
    void OnPick();
    void BonusSpin();
    void InsertLure();
    void OpenPersonalizationPanel();
    GameObject* GetCrystalMesh() const;
    void OnRewardedVideoReady(bool ready);
    /// The lure's reply: the map takes it, and the panel only while it shows that stop.
    void OnLureInserted(Ptr<FBuilding> building);
    /// The spin's reply, for the stop of that id: its loot pops out as bubbles only while the panel shows that stop.
    void OnSpun(const std::string& stopId, const Ptr<FUpdate>& update);
    /// Whether picked loot pops out of the stop shown: not when it answers the spin of another stop.
    bool TakesPickedLoot() const;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void onTooFarChanged(bool tooFar);
    void UpdateLabels();
    void ShowError(std::optional<std::string> text);
    void HidePersonalization();
    void HideWorld(bool hide);
    void OnLureChosen(ItemType type);
    GemGlowController* StopGlow() const;

    std::unique_ptr<SavableValue<bool>> isFirstSpin;
    Ptr<FBuilding> _building;
    Callback<void(GameObject*)> _onExit;
    bool prevIsTooFar = false;
    bool videoIsReady = false;
    /// The stop whose spin's reply is being applied.
    std::optional<std::string> _spunStop;
};

} // namespace KorvelithGo
