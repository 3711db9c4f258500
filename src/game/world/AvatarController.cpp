/*
 * Turns the player's appearance number into a figure under CharacterContainer and keeps its
 * surroundings current. UpdateView stores the number and the type derived from it; a new model is
 * built only when that type changes, while the style is applied each time. The ring and the
 * incense follow the values passed in. Level-ups run in a static routine with static state, so
 * they can wait beyond the life of one controller, and the highest one waiting is shown.
 */
#include "game/world/AvatarController.h"

#include "engine/render/MeshRenderer.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "game/world/levelup/LevelUpPanelController.h"
#include "game/world/player/LvlUpFxActivator.h"
#include "game/world/player/MoveAvatar.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserInfo.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

constexpr Vec3 figureOffset{0, 0.6f, 0};
constexpr float figureScale = 10;
constexpr double lvlUpShownSeconds = 8;

} // namespace

Vec3 AvatarController::GetCurrentPosition() const {
    // Reads the container without a test, so callers must first ask IsActive, which tells whether
    // it is set.
    return CharacterContainer->Pose().Position();
}

void AvatarController::OnEnable() {
    // Taken from the profile at each enabling, so a look changed while the screen was off is
    // picked up. The profile's user info must exist by then.
    UpdateView(UserProfile::userInfo->avatarAppearanceDetails);
}

void AvatarController::OnDisable() {
    // Switches the effect off at once instead of leaving it to the delayed call in PlayLevelUp.
    if (lvlUp) lvlUp->SetActive(false);
}

void AvatarController::UpdateView(int appearance) {
    _avatarAppearanceDetails = appearance;
    _userAvatar = FUserInfo::GetAvatarAppearType(appearance);
    UpdateFigure();
    // Needed when the type stays the same: UpdateFigure then builds nothing, and only this call
    // brings in the new details.
    if (_character) AvatarItemSetup::Of(*_character).UpdateStyle(appearance);
}

void AvatarController::UpdateFigure() {
    if (_currentAvatar != _userAvatar) {
        CreateAvatarByType(_userAvatar);
        _currentAvatar = _userAvatar;
    }
    // Passed on even when no model was built, and may be null while there is no figure.
    moveAvatar->UpdateAvatarFigure(_character.Get());
}

GameObject* AvatarController::GetCurrentCharacter() {
    if (_currentAvatar != _userAvatar) UpdateFigure();
    return _character.Get();
}

void AvatarController::CreateAvatarByType(AvatarAppearType type) {
    ClientTracking::CreateAvatarByType(type).Fire();
    GameObject* made = Creatures::InstantiateAvatarByType(type, nullptr);
    // Leaving here keeps the old figure in place, because the container is emptied only after a
    // new model exists.
    if (!made) return;
    _character = made;
    AvatarItemSetup::Of(*made).UpdateStyle(_avatarAppearanceDetails);
    // Must come before SetParent, or the new figure would be cleared along with the old one.
    GameObjectEx::ClearChildren(*CharacterContainer);
    made->SetParent(CharacterContainer.Get());
    made->Pose().SetLocalPosition(figureOffset);
    made->Pose().SetLocalScale(figureScale);
}

void AvatarController::UpdateRadius(double activationRadius, bool radiusIncreased) {
    // The model measures 82 at scale 1, so the scale is the wanted radius over 82: a radius of 41
    // gives 0.5 and 164 gives 2.
    radarRadius->Pose().SetLocalScale(float(activationRadius / ringRadius));
    radiusInnerRenderer->OwnMaterial().SetColor("_ColorMain", radiusIncreased ? RADIUS_INNER_COLOR_INCREASED
                                                                              : RADIUS_INNER_COLOR_DEFAULT);
    radiusOuterRenderer->OwnMaterial().SetColor("_ColorMain", radiusIncreased ? RADIUS_OUTER_COLOR_INCREASED
                                                                              : RADIUS_OUTER_COLOR_DEFAULT);
    // Our shaders tint with "_Color".
    radiusInnerRenderer->OwnMaterial().SetColor(
        "_Color", (radiusIncreased ? RADIUS_INNER_COLOR_INCREASED : RADIUS_INNER_COLOR_DEFAULT).WithAlpha(0.14f));
    radiusOuterRenderer->OwnMaterial().SetColor("_Color", colors::white.WithAlpha(0.8f));
}

void AvatarController::UpdateEffects(const FAvaUpdate& avaUpdate) {
    // Zero or less ends the incense. The reference is emptied so that a later update with time
    // left builds a new effect.
    if (avaUpdate.incenseLeftTime <= 0) {
        if (_incenseEffect) _incenseEffect->Destroy();
        _incenseEffect = nullptr;
        return;
    }
    // Updates keep arriving while the incense burns; the running effect is kept and not stacked.
    if (_incenseEffect) return;
    const Template effect = Prefabs::particles.incenseEffect.Get();
    if (!effect) return; // the effects catalogue has no incense yet: the figure goes without
    GameObject& made = effect.Instantiate(&Object());
    made.SetActive(true);
    made.Pose().SetLocalPosition({0, 9, 0});
    made.Pose().SetLocalScale(11);
    _incenseEffect = made;
}

void AvatarController::ForgetLevelUps() {
    _nextLevelUp = 0;
    _prevLevelShown = -1;
    // Routines still waiting hold the old number and end when they compare it.
    ++_levelUpSession;
}

// Finds the last layer whose level was crossed on the way from the previous level to the new one.
// With layers 5, 10 and 20, going from 4 to 10 crosses 5 and 10 and gives index 1; going from 10
// to 11 crosses none and gives -1.
int AvatarController::LayerIndex(const std::vector<int>& layerLevels, int prevLevelShown, int newLevel) {
    int layer = -1;
    for (size_t i = 0; i < layerLevels.size(); ++i)
        if (prevLevelShown < layerLevels[i] && newLevel >= layerLevels[i]) layer = int(i);
    return layer;
}

Routine AvatarController::PlayLevelUp(int prevLevel, int newLevel) {
    // Keeps the lowest starting level among the waiting level-ups. If 4 to 5 and 5 to 6 both wait,
    // the start stays 4, so a layer at level 5 is not lost when only the second is shown.
    if (_prevLevelShown == -1 || prevLevel < _prevLevelShown) _prevLevelShown = prevLevel;
    _nextLevelUp = newLevel;
    const int session = _levelUpSession;
    while (!GameContext::i || !GameContext::i->CanShowSuddenDialog())
        co_await NextFrame();
    if (session != _levelUpSession) co_return; // the account that reached it has signed out meanwhile
    // With 5 and 6 both waiting, the routine for 5 ends here and the one for 6 goes on.
    if (newLevel < _nextLevelUp) co_return;    // a newer level-up shows instead
    // Looked up only after the wait, during which the world may have been replaced or closed.
    WorldContext* world = WorldContext::i.Get();
    AvatarController* avatar = world && world->avatarController ? world->avatarController.Get() : nullptr;
    if (avatar && avatar->lvlUp) {
        avatar->lvlUp->SetActive(true);
        avatar->lvlUp->Play();
    }
    const std::vector<int>& levels = UserProfile::config->congratulationLayerLevels;
    if (levels.empty()) co_return; // no layers configured: no panel
    const int layer = LayerIndex(levels, _prevLevelShown, newLevel);
    if (!world) co_return;
    world->GetPanel<LevelUpPanelController>(Prefabs::ui.levelUpPanel).Show(newLevel, layer);
    // The panel has covered the levels so far, so the next level-up brings its own starting level.
    _prevLevelShown = -1;
    const Ref<LvlUpFxActivator> effect = avatar ? avatar->lvlUp : Ref<LvlUpFxActivator>();
    // Runs apart from the controller, which may go before the time is over; the reference is
    // therefore tested inside.
    SmartCoroutine::DelayedExecuteGlobal(
        [effect] {
            if (effect) effect->SetActive(false);
        },
        float(lvlUpShownSeconds));
}

} // namespace KorvelithGo
