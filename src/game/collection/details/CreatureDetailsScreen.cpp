/*
 * Shows one creature in a panel and lets a sideways drag bring in a neighbour from the storage's
 * list on a second panel. OnBeginDrag fills and places that panel, OnDrag moves both, and
 * OnEndDrag picks the outcome and starts LerpToEnd, which after a completed swipe swaps the two
 * through ExchangePanels, so that detailsPanel goes on naming the one in view. _startedDrag lasts
 * until the panels have settled, and _blockDrag from the release until then. FadeBackground
 * follows the panels' position frame by frame, and ShowEvolve hides them while an evolution plays.
 */
#include "game/collection/details/CreatureDetailsScreen.h"

#include "game/collection/loot/LootController.h"

#include "engine/render/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "game/collection/details/DetailsViews.h"
#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/powerup/EvolveStage.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "protocol/messages/FUserCreature.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

// An index of -1, which Neighbour passes for a creature missing from the list, fails the first
// test and gives 0. With 5 creatures, 3 gives 4, and 4 wraps to 0.
int CreatureSwipe::NextIndex(int index, int count) {
    return index >= 0 && index < count - 1 ? index + 1 : 0;
}

// Both 0 and -1 lead to the last entry, which is 4 of 5 creatures. The count must be at least 1;
// Neighbour returns earlier for an empty list.
int CreatureSwipe::PreviousIndex(int index, int count) {
    return index > 0 ? index - 1 : count - 1;
}

// The offset and the width are in canvas units, the last movement and the screen's width in
// pixels, so each is compared only with its own kind. On a screen 1080 pixels wide the last test
// needs 4.32 pixels: a final movement of 5 completes a slow, short drag, one of 4 does not.
bool CreatureSwipe::Completes(double seconds, float offset, float width, float lastDeltaPixels,
                              float screenWidthPixels) {
    constexpr double flickSeconds = 0.1;
    constexpr float lastDeltaShare = 0.004f;
    return seconds < flickSeconds || std::abs(offset) > width * 0.5f ||
           std::abs(lastDeltaPixels) >= lastDeltaShare * screenWidthPixels;
}

void CreatureDetailsScreen::ShowGained(Ptr<FUserCreature> creature, Ptr<FLoot> loot, Ptr<FLoot> levelUpLoot,
                                       Action onFadeIn) {
    const auto showLoot = [](const Ptr<FLoot>& shown) {
        if (shown && GameContext::i->lootController) GameContext::i->lootController->ShowLootResult(shown);
    };
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::CREATURE_DETAILS],
        [creature, levelUpLoot, onFadeIn, showLoot](GameObject& screen) {
            if (onFadeIn) onFadeIn();
            screen.Get<CreatureDetailsScreen>().OnServerUpdate(
                creature,
                [levelUpLoot, showLoot](Ptr<FUserCreature>) {
                    // Whatever creature the handler gets, null after a transfer included, closing
                    // leads to the map, and the level-up loot is handed over after that.
                    GameContext::i->ShowWorldScreen(true);
                    showLoot(levelUpLoot);
                },
                false);
        },
        nullptr);
    showLoot(loot);
}

void CreatureDetailsScreen::OnEnable() {
    // What a catch or a growth brings shows beside the picture, not over the stats and the moves.
    LootController::SetLifted(*this, true, DetailsPictureFoot());
}

void CreatureDetailsScreen::OnDisable() {
    LootController::SetLifted(*this, false);
}

void CreatureDetailsScreen::OnServerUpdate(Ptr<FUserCreature> creature, CloseHandler onCreatureClose,
                                           bool sendUpdateOnTransfer) {
    _sendUpdateOnTransfer = sendUpdateOnTransfer;
    detailsPanel->ShowDetails(std::move(creature), onCreatureClose, sendUpdateOnTransfer);
    for (const Ref<GameObject>* front : {&CloseButton, &MenuButton, &OptionsPanel})
        if (*front) (*front)->MoveToFront();
    SetOnCreatureClose(std::move(onCreatureClose));
    if (GameContext::i) GameContext::i->Storage().GetCreaturePanel().UpdateData();
}

// The argument is copied before it is moved on. The other way round the screen would keep an
// emptied handler, and ExchangePanels would give that to the panel of the next swipe.
void CreatureDetailsScreen::SetOnCreatureClose(CloseHandler callback) {
    _onCreatureClose = callback;
    detailsPanel->SetCloseHandler(std::move(callback));
}

CreatureWrapper& CreatureDetailsScreen::SetCreatureModel(const FUserCreature& creature, GameObject& container,
                                                         GameObject* effect, std::string_view layerName) {
    GameObjectEx::ClearChildren(container);
    // The load callback may run after this call has returned, when the effect may be gone. A Ref
    // can be tested then; a raw pointer could not.
    const Ref<GameObject> effectRef = effect;
    CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
        creature.name, creature.ancient, container, [effectRef](GameObject& model, bool loaded) {
            if (!loaded) return;
            if (effectRef)
                if (auto* sight = model.FindInChildren<SightPlaceholder>(Search::IncludeInactive))
                    effectRef->Pose().SetPosition(sight->Object().Pose().Position());
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(false);
        });
    wrapper.SetLayersRecursively(layerName);
    return wrapper;
}

// Climbs from the pressed object to the root, so that a press on anything inside the options menu
// or the potion panel starts no swipe. With nothing pressed the answer is true.
bool CreatureDetailsScreen::IsPointerOverScreen(const PointerEvent& event) const {
    for (const GameObject* object = event.pressed.Get(); object; object = object->Parent())
        if (object->TryGet<AdditionalOptionsPanel>() || object->TryGet<UsePotionPanel>()) return false;
    return true;
}

float CreatureDetailsScreen::GetCanvasWidth() const {
    const auto* canvas = detailsPanel->Object().FindInParents<Canvas>();
    return std::ceil(canvas ? canvas->Size().x : Canvas::referenceSize.x);
}

// The answer may come after a swipe to another creature, so the ids are compared, and one for a
// creature no longer shown changes nothing here. `updated` must not be null.
void CreatureDetailsScreen::OnRenamed(const Ptr<FUserCreature>& updated) {
    const Ptr<FUserCreature>& shown = detailsPanel->GetCurrentCreature();
    if (shown && shown->id == updated->id) detailsPanel->UpdateStats(updated);
}

// The options menu is closed when the show starts and stays closed after it. Hiding the panels'
// parent hides the swipe's second panel too.
void CreatureDetailsScreen::SetShowing(bool evolving) {
    _evolving = evolving;
    for (const Ref<GameObject>* front : {&CloseButton, &MenuButton})
        if (*front) (*front)->SetActive(!evolving);
    if (evolving && OptionsPanel) OptionsPanel->SetActive(false);
    detailsPanel->Object().Parent()->SetActive(!evolving);
    // A routine starts only on an active host.
    evolveStage->Object().SetActive(evolving);
}

// The screen may be destroyed during any wait, so it comes as a Ref and is tested again after each
// one.
Routine CreatureDetailsScreen::ShowEvolve(Ref<CreatureDetailsScreen> screen, Ptr<FUserCreature> fromCreature,
                                          Ptr<FUserCreature> toCreature, Ptr<FCreadex> creadex) {
    if (!screen) co_return;
    // Each evolution shows once: handed over again, it is on the stage already; another waits for the stage.
    if (!screen->_evolutionsShown.emplace(toCreature->id, toCreature->name).second) co_return;
    if (screen->_evolving) co_await WaitUntil([screen] { return !screen || !screen->_evolving; });
    if (!screen) co_return;
    screen->SetShowing(true);
    co_await screen->evolveStage->StartRoutine(screen->evolveStage->Play(fromCreature, toCreature));
    if (!screen) co_return;
    screen->SetShowing(false);
    if (!creadex || !GameContext::i) co_return;

    // The close handler of the screen that ran the show, which is gone by the time that the registration closes.
    const CloseHandler onClose = screen->_onCreatureClose;
    // Needs the screen no more, as it holds its own copy of the handler. It also goes to the
    // details opened after the registration, so closing those does what closing the first ones
    // would have done.
    const auto closeStep = [onClose](Ptr<FUserCreature> creature) {
        if (onClose) return onClose(std::move(creature));
        GameContext::i->ShowWorldScreen(false); // at once, under the storage, which keeps the back key
        StorageControllerMain::ShowAgain();
    };
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::REGISTER_CREATURE],
        [toCreature, creadex, closeStep](GameObject& registration) {
            registration.Get<RegisterCreatureScreen>().Prepare(
                toCreature->name, toCreature->ancient, creadex, [toCreature, closeStep] {
                    GameContext::i->ShowScreen<CreatureDetailsScreen>(Prefabs::screens[ClientScreen::CREATURE_DETAILS])
                        .OnServerUpdate(toCreature, closeStep, true);
                });
        },
        nullptr);
}

const std::vector<Ptr<FUserCreature>>* CreatureDetailsScreen::StorageList() const {
    return GameContext::i ? GameContext::i->Storage().GetCreaturePanel().GetCreatureList() : nullptr;
}

// Creatures are matched by id, not by pointer. If the shown one is missing from the list, or none
// is shown, the index is -1 and the swipe leads to the first or the last entry.
Ptr<FUserCreature> CreatureDetailsScreen::Neighbour(bool next) const {
    const auto* list = StorageList();
    if (!list || list->empty()) return nullptr;
    const Ptr<FUserCreature>& shown = detailsPanel->GetCurrentCreature();
    const auto found =
        std::ranges::find_if(*list, [&](const auto& creature) { return shown && creature->id == shown->id; });
    const int index = found == list->end() ? -1 : int(found - list->begin());
    const int count = int(list->size());
    return (*list)[size_t(next ? CreatureSwipe::NextIndex(index, count) : CreatureSwipe::PreviousIndex(index, count))];
}

void CreatureDetailsScreen::UpdateSwipe(bool isNext) {
    if (!GameContext::i || !_swipingPanel) return;
    const Ptr<FUserCreature> creature = Neighbour(isNext);
    if (!creature) return;
    _swipingPanel->UpdateStatsImpl(creature, false);
    // Each panel carries its own background as it slides; the fade then plays on the one shown.
    ShowBackground(*_swipingPanel, creature->elementType);
}

void CreatureDetailsScreen::ShowBackground(CreatureDetailsPanel& panel, ElementType element) {
    for (const auto& [each, background] : panel.backgrounds)
        if (background) {
            background->Object().SetActive(each == element);
            background->img->SetAlpha(1);
        }
}

float CreatureDetailsScreen::LeftOffset(const CreatureDetailsPanel& panel) {
    return RectTransform::Of(panel.Object()).OffsetMin().x;
}

// Both corners get the same x, so the panel slides without changing its width, and FadeBackground
// can read its position from the other corner.
void CreatureDetailsScreen::SetOffset(CreatureDetailsPanel& panel, float x) {
    RectTransform::Of(panel.Object()).SetOffsets({x, 0}, {x, 0});
}

void CreatureDetailsScreen::OnBeginDrag(const PointerEvent& event) {
    // The panels are hidden while the evolve show runs: a panel built then would never be made ready.
    if (_blockDrag || _startedDrag || _evolving || !detailsPanel->swipingEnabled || !IsPointerOverScreen(event)) return;
    // With nobody beside it, there is nothing to swipe to.
    const auto* list = StorageList();
    if (!list || list->empty()) return;
    _startedDrag = true;
    _startedTime = Time::Real();
    if (!_swipingPanel) {
        _swipingPanel = buildPanel(*detailsPanel->Object().Parent());
        _swipingPanel->Object().SetName("Moving");
        _swipingPanel->Object().SetSiblingIndex(detailsPanel->Object().SiblingIndex());
    }
    _swipingPanel->Object().SetActive(true);
    const float width = GetCanvasWidth();
    // A finger moving right uncovers the left side, so the previous creature waits at -width;
    // otherwise the next one waits at +width. This line and the next must split at zero alike, or
    // a creature would come in from the wrong side.
    SetOffset(*_swipingPanel, event.delta.x > 0 ? -width : width);
    UpdateSwipe(event.delta.x <= 0);
    const Ptr<FUserCreature>& shown = detailsPanel->GetCurrentCreature();
    _currentBg = shown ? shown->elementType : ElementType::WIND;
}

void CreatureDetailsScreen::OnDrag(const PointerEvent& event) {
    if (!_startedDrag || _blockDrag) return;
    const float width = GetCanvasWidth();
    const float current = LeftOffset(*detailsPanel), other = LeftOffset(*_swipingPanel);
    // The finger has gone back past its start, so the second panel is on the wrong side. With a
    // width of 1000 and a drag begun leftwards, offsets of 5 and 1005 send it to -1000 with the
    // previous creature.
    if (current > 0 && other > width) {
        SetOffset(*_swipingPanel, -width);
        UpdateSwipe(false);
    } else if (current < 0 && other < -width) {
        SetOffset(*_swipingPanel, width);
        UpdateSwipe(true);
    }
    // Pixels become canvas units: 10 pixels on a screen 540 wide, with a canvas of 1080, move both
    // panels by 20.
    const float units = event.delta.x * width / Screen::Width();
    SetOffset(*detailsPanel, LeftOffset(*detailsPanel) + units);
    SetOffset(*_swipingPanel, LeftOffset(*_swipingPanel) + units);
}

void CreatureDetailsScreen::OnEndDrag(const PointerEvent& event) {
    if (!_startedDrag || _blockDrag) return;
    // Keeps new drags out while the panels settle. _startedDrag stays set until LerpToEnd is done,
    // so the background goes on following them.
    _blockDrag = true;
    const float width = GetCanvasWidth();
    const float offset = LeftOffset(*detailsPanel);
    const bool complete =
        CreatureSwipe::Completes(Time::Real() - _startedTime, offset, width, event.delta.x, Screen::Width());
    StartRoutine(LerpToEnd(complete, offset > 0 ? width : -width));
}

// Each frame covers a quarter of the way left, 400 becoming 300 and then 225, so the end itself is
// not reached. The loops stop at a limit, and the exact offsets are set after them. A completed
// swipe stops at 5 % of the width, 54 of 1080; one that springs back stops at 5 units.
Routine CreatureDetailsScreen::LerpToEnd(bool complete, float endPoint) {
    const float screenWidth = GetCanvasWidth();
    if (complete) {
        while (std::abs(LeftOffset(*_swipingPanel)) > 0.05f * screenWidth) {
            SetOffset(*_swipingPanel, Lerp(LeftOffset(*_swipingPanel), 0.f, settleFactor));
            SetOffset(*detailsPanel, Lerp(LeftOffset(*detailsPanel), endPoint, settleFactor));
            co_await NextFrame();
        }
        ExchangePanels(endPoint);
    } else {
        while (std::abs(LeftOffset(*detailsPanel)) > 5) {
            SetOffset(*_swipingPanel, Lerp(LeftOffset(*_swipingPanel), -endPoint, settleFactor));
            SetOffset(*detailsPanel, Lerp(LeftOffset(*detailsPanel), 0.f, settleFactor));
            co_await NextFrame();
        }
        SetOffset(*_swipingPanel, -endPoint);
        SetOffset(*detailsPanel, 0);
    }
    _swipingPanel->Object().SetActive(false);
    _blockDrag = _startedDrag = false;
}

void CreatureDetailsScreen::ExchangePanels(float endPoint) {
    SetOffset(*_swipingPanel, 0);
    SetOffset(*detailsPanel, endPoint);
    // From here on detailsPanel means the creature that has just come in, and _swipingPanel the
    // one that LerpToEnd then hides.
    std::swap(detailsPanel, _swipingPanel);
    _swipingPanel->Object().SetName("MovingEnd");
    detailsPanel->Object().SetName("CreatureDetailsPanel");
    // Each panel has a stage of its own, so the models stay where they are. What the screen's buttons act on moves
    // to the incoming creature, with the screen's close handler and transfer flag.
    detailsPanel->SetCloseHandler(_onCreatureClose);
    detailsPanel->SetSendUpdateOnTransfer(_sendUpdateOnTransfer);
    if (const Ptr<FUserCreature> shown = detailsPanel->GetCurrentCreature())
        ShowBackground(*detailsPanel, shown->elementType);
    // A fade still running would carry on with the new panel's pictures, which ShowBackground has
    // just put in their final state.
    _targetBg.reset();
}

void CreatureDetailsScreen::OnFrame() {
    FadeBackground();
}

// Beyond half the width to the right the previous creature's element is wanted, to the left the
// next one's, and in between the shown one's. With a width of 1000, wind shown and water before
// it, an offset of 501 starts a fade to water, and going back to 499 starts one to wind.
void CreatureDetailsScreen::FadeBackground() {
    if (!detailsPanel) return;
    const Ptr<FUserCreature>& shown = detailsPanel->GetCurrentCreature();
    if (_startedDrag && shown) {
        const Ptr<FUserCreature> next = Neighbour(true), previous = Neighbour(false);
        const float x = RectTransform::Of(detailsPanel->Object()).OffsetMax().x, half = GetCanvasWidth() * 0.5f;
        std::optional<ElementType> target;
        if (x > half && previous && previous->elementType != _currentBg)
            target = previous->elementType;
        else if (x < -half && next && next->elementType != _currentBg)
            target = next->elementType;
        else if (std::abs(x) <= half && shown->elementType != _currentBg)
            target = shown->elementType;
        if (target && target != _targetBg) {
            _prevBg = _currentBg;
            _targetBg = target;
            _startBgChangeTime = Time::Real();
        }
    }
    if (!_targetBg) return;
    // Taken over at once, not when the fade ends. Only so do the tests above see a return to the
    // old element in the middle of a fade as a change, and turn it round.
    _currentBg = *_targetBg;
    const float t = float(Time::Real() - _startBgChangeTime);
    const auto& backgrounds = detailsPanel->backgrounds;
    // at() throws for an element without an entry, so the map must hold each element that a shown
    // creature can have.
    const Ref<CreatureDetailBackground>& current = backgrounds.at(_currentBg);
    const Ref<CreatureDetailBackground>& previous = backgrounds.at(_prevBg);
    // The pictures keep their own colours, and fade by their opacity.
    constexpr float transparent = 1.f / 255;
    // The fade lasts one second. After a quarter of it the new picture stands at about 0.25 and
    // the old one at about 0.75. The effects do not fade: they are switched over after the half.
    if (t <= 1) {
        current->Object().SetActive(true);
        for (const Ref<GameObject>& effect : current->effects)
            effect->SetActive(true);
        current->img->SetAlpha(Lerp(transparent, 1.f, Clamp01(t)));
        if (previous != current) previous->img->SetAlpha(Lerp(1.f, transparent, Clamp01(t)));
        if (t > 0.5f)
            for (const auto& [element, background] : backgrounds)
                for (const Ref<GameObject>& effect : background->effects)
                    effect->SetActive(element == *_targetBg);
        return;
    }
    current->img->SetAlpha(1);
    for (const auto& [element, background] : backgrounds)
        background->Object().SetActive(element == *_targetBg);
    _targetBg.reset();
}

// The angle that the player has turned the model to outlasts hiding it; only the extra angle set
// from outside is dropped.
void RotateCreatureComponent::OnEnable() {
    additionalAngle = 0;
    Turn(_currentAngle);
}

// Only a mostly sideways movement turns the model: 50 pixels to the right take it from 195 degrees
// to 185. An upright drag turns nothing but still cancels the click.
void RotateCreatureComponent::OnDrag(const PointerEvent& event) {
    if (std::abs(event.delta.x) > std::abs(event.delta.y)) _currentAngle -= event.delta.x * orbitSpeed;
    clickHandlingEnabled = false;
}

void RotateCreatureComponent::OnPointerDown(const PointerEvent&) {
    clickHandlingEnabled = true;
}

void RotateCreatureComponent::OnPointerClick(const PointerEvent&) {
    if (clickHandlingEnabled) onClick.Invoke();
}

void RotateCreatureComponent::OnLateFrame() {
    Turn(_currentAngle + additionalAngle);
}

void RotateCreatureComponent::Turn(float angle) {
    if (creatureContainer) creatureContainer->Pose().SetLocalEuler({0, angle, 0});
}

} // namespace KorvelithGo
