// The full screen of one creature's details. A sideways drag brings the next or the previous creature of the storage
// on a second panel, and the element's background fades across while it moves.
#pragma once

#include "engine/input/PointerEvents.h"
#include "game/collection/details/CreatureDetailsPanel.h"
#include "shell/dialogs/ScreenBehavior.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace KorvelithGo {

class CreatureWrapper;
class EvolveStage;

namespace CreatureSwipe {

/// The neighbours in a list that wraps round; one missing from it has the first as next and the last as previous.
int NextIndex(int index, int count);
int PreviousIndex(int index, int count);
/// Whether a drag that ends here brings the other creature in: a quick flick, more than half the width, or a last
/// movement of at least 0.4 % of the screen.
bool Completes(double seconds, float offset, float width, float lastDeltaPixels, float screenWidthPixels);

} // namespace CreatureSwipe

class CreatureDetailsScreen final : public ScreenBehavior, public DragHandler {
public:
    using CloseHandler = CreatureDetailsPanel::CloseHandler;

    static constexpr float settleFactor = 0.25f;

    bool IsDestroyable() const override { return true; }

    void OnServerUpdate(Ptr<FUserCreature> creature, CloseHandler onCreatureClose, bool sendUpdateOnTransfer);
    /// A creature just gained: its details, with `loot` in the loot feed; closing them returns to the map and shows
    /// `levelUpLoot`. `onFadeIn` runs once the screen is in place, before the details fill it.
    static void ShowGained(Ptr<FUserCreature> creature, Ptr<FLoot> loot, Ptr<FLoot> levelUpLoot,
                           Action onFadeIn = nullptr);
    /// Also the shown panel's. The resistance change replaces it.
    void SetOnCreatureClose(CloseHandler callback);
    /// Clears the container and shows the creature in it on that layer, placed for this screen.
    static CreatureWrapper& SetCreatureModel(const FUserCreature& creature, GameObject& container, GameObject* effect,
                                             std::string_view layerName);
    bool IsPointerOverScreen(const PointerEvent& event) const;
    float GetCanvasWidth() const;
    /// A rename's answer for whichever creature the screen shows now.
    void OnRenamed(const Ptr<FUserCreature>& updated);
    /// The evolution's show from the creature before to the one after, on the process's host, so that it ends its
    /// course whatever becomes of the screen. A new bestiary entry then leads through the registration back here.
    static Routine ShowEvolve(Ref<CreatureDetailsScreen> screen, Ptr<FUserCreature> fromCreature,
                              Ptr<FUserCreature> toCreature, Ptr<FCreadex> creadex);
    bool IsShowingEvolve() const { return _evolving; }

    // What the screen's own buttons do: always to the creature shown.
    void OnCloseClick() { detailsPanel->OnCloseClick(); }
    void OnMenuClick() { detailsPanel->OnMenuClick(); }
    void OnTransfer() { detailsPanel->OnTransfer(); }
    void OnCreadex() { detailsPanel->OnCreadex(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnFrame() override;

    Ref<CreatureDetailsPanel> detailsPanel;
    Ref<GameObject> CloseButton, MenuButton, OptionsPanel;
    Ref<EvolveStage> evolveStage;
    /// Builds a panel under the parent, for the swipe's second one.
    Callback<CreatureDetailsPanel*(GameObject& parent)> buildPanel;

    bool IsDragging() const { return _startedDrag; }

private:
    const std::vector<Ptr<FUserCreature>>* StorageList() const;
    Ptr<FUserCreature> Neighbour(bool next) const;
    void UpdateSwipe(bool isNext);
    static void ShowBackground(CreatureDetailsPanel& panel, ElementType element);
    static float LeftOffset(const CreatureDetailsPanel& panel);
    static void SetOffset(CreatureDetailsPanel& panel, float x);
    Routine LerpToEnd(bool complete, float endPoint);
    void ExchangePanels(float endPoint);
    void FadeBackground();

    void SetShowing(bool evolving);

    CloseHandler _onCreatureClose;
    bool _sendUpdateOnTransfer = false;
    bool _evolving = false;
    /// Each by the creature's id and the species it became.
    std::set<std::pair<std::string, CreatureType>> _evolutionsShown;
    Ref<CreatureDetailsPanel> _swipingPanel;
    bool _blockDrag = false;
    bool _startedDrag = false;
    double _startedTime = 0;
    std::optional<ElementType> _targetBg;
    ElementType _currentBg = ElementType::WIND, _prevBg = ElementType::WIND;
    double _startBgChangeTime = 0;
};

/// Turns a model by sideways drags; a tap that did not drag clicks it.
class RotateCreatureComponent final : public Component, public PressHandler, public DragHandler {
public:
    Ref<GameObject> creatureContainer;
    Event<> onClick;
    /// Degrees a pixel.
    float orbitSpeed = 0.2f;
    float additionalAngle = 0;
    bool clickHandlingEnabled = false;

    void SetAngle(float value) { additionalAngle = value; }
    float CurrentAngle() const { return _currentAngle; }

    void OnEnable() override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    void Turn(float angle);

    float _currentAngle = 195;
};

} // namespace KorvelithGo
