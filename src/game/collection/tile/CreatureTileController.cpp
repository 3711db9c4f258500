/*
 * Puts one creature, either the player's own or one in a fight, on a tile that is used again for
 * others. Each SetModel keeps the model, resets the tile through SetEmpty and then fills in texts,
 * health and pictures, so nothing of the previous creature stays. SetNull blanks the cell and
 * drops its press handlers. The heal animation moves only the bar; the model's health changes in
 * RefreshHp.
 */
#include "game/collection/tile/CreatureTileController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FUserCreature.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/LongPress.h"
#include "util/SmartCoroutine.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

float HealthFraction(float hp, float totalHp) {
    return totalHp > 0 ? hp / totalHp : 0; // an unknown total shows an empty bar
}

void Show(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->Object().SetActive(shown);
}

} // namespace

void CreatureTileController::OnCreate() {
    // Kept so that SetEmpty can put the tile's own picture back once a creature's icon has
    // replaced it.
    if (creatureImg) _initialImage = creatureImg->GetTexture();
}

void CreatureTileController::Configure(bool battleMode, bool showBorder) {
    _battleMode = battleMode;
    _showBorder = showBorder;
}

void CreatureTileController::SetModel(Ptr<FUserCreature> model) {
    // The CP text stands for the whole set of parts: without it the call shows nothing and does
    // not store the model.
    if (!cp) return;
    _userCreature = model;
    // Must come before the rest: it shows all the parts, the heal button included, and clears the
    // tier light. Run later, it would undo the choices made below.
    SetEmpty(false);
    creatureName->SetText(model->GetDisplayName());
    cp->SetText(fmt::format("{}", model->cp));
    cp->SetColor(model->cp == model->baseCp ? CpBaseColor : CpBuffColor);
    hpFiller->SetFillAmount(HealthFraction(model->hp, model->totalHp));
    Show(healBtn, _battleMode && model->IsDamaged());
    Show(swapBtn, false);
    creatureImg->SetTexture(Prefabs::creatures().GetIconByName(model->name, model->ancient));
    elementType->SetTexture(Sprites::GetElementSmall(model->elementType));
    attackerType->SetTexture(Sprites::GetAttackerTypeSmall(model->isAttacker));
    attackerType->SetColor(Sprites::GroupColor(model->group));
    // Tier 1 needs no branch, as SetEmpty has already made the light transparent.
    if (model->tier > 1) {
        tierBg->SetTexture(Sprites::GetTierLight(model->tier));
        tierBg->SetColor(colors::white);
    }
    // Hides the element again outside battle mode and sets the border back, so a selected tile
    // loses its mark here and must be selected again.
    ApplyModeParts();
}

void CreatureTileController::SetModel(Ptr<FFightCreature> model) {
    if (!cp) return;
    _fightCreature = model;
    SetEmpty(false);
    creatureName->SetText(model->GetDisplayName());
    cp->SetText(fmt::format("{}", model->cp));
    // Equality is tested first, so the artifact flag counts only when CP differs from its base:
    // 120 over a base of 100 takes the artifact colour if the flag is set, else the buff colour.
    cp->SetColor(model->cp == model->baseCp     ? CpBaseColor
                 : model->increasedCpByArtifact ? CpArtifactColor
                                                : CpBuffColor);
    hpFiller->SetFillAmount(HealthFraction(model->hp, model->totalHp));
    Show(healBtn, _battleMode && model->hp < model->totalHp);
    Show(swapBtn, false);
    creatureImg->SetTexture(Prefabs::creatures().GetIconByName(model->name, model->ancient));
    elementType->SetTexture(Sprites::GetElementSmall(model->type));
    attackerType->SetTexture(Sprites::GetAttackerTypeSmall(model->attacker));
    attackerType->SetColor(Sprites::GroupColor(0));
    ApplyModeParts();
    if (model->tier > 1) {
        tierBg->SetTexture(Sprites::GetTierLight(model->tier));
        tierBg->SetColor(colors::white);
    }
}

void CreatureTileController::ApplyModeParts() {
    Show(Border, _showBorder);
    Show(elementType, _battleMode);
    Show(attackerType, true);
}

void CreatureTileController::SetEmpty(bool empty) {
    // Only emptying drops the models and the selection; with false they stay, since SetModel has
    // just stored one.
    if (empty) {
        if (creatureImg) creatureImg->SetTexture(_initialImage);
        _userCreature = nullptr;
        _fightCreature = nullptr;
        SetSelected(false);
    }
    if (tierBg) {
        tierBg->SetColor(colors::white.WithAlpha(0));
        tierBg->SetTexture(nullptr);
    }
    if (!creatureImg) return;
    // SetNull hides the picture, and this line brings it back when the cell is filled again.
    Show(creatureImg, true);
    ShowParts(!empty);
    Show(swapBtn, false);
}

void CreatureTileController::ShowParts(bool filled) {
    Show(creatureName, filled);
    // Switches the parent, so that the caption beside the number goes with it.
    if (cp && cp->Object().Parent()) cp->Object().Parent()->SetActive(filled);
    Show(healthBar, filled);
    Show(healBtn, filled);
    Show(elementType, filled);
    Show(attackerType, filled);
}

void CreatureTileController::SetNull() {
    if (!cp) return;
    SetEmpty(true);
    // Has to follow SetEmpty, which shows the picture.
    Show(creatureImg, false);
    // SetModel does not undo this: whoever fills the cell again must make it interactable and add
    // its handlers.
    Listener->SetInteractable(false);
    Listener->onClick.RemoveAllListeners();
    // A held blank cell would otherwise still run the long press of the creature it showed last.
    Listener->onSelected = nullptr;
    healBtn->onClick.RemoveAllListeners();
    swapBtn->onClick.RemoveAllListeners();
    MarkTile(nullptr);
}

void CreatureTileController::Refresh() {
    // Does nothing for a tile that holds only a fight creature.
    if (_userCreature) SetModel(_userCreature);
}

void CreatureTileController::RefreshHp(float newHp) {
    if (!_userCreature) return;
    // Writes to the shared model, not to a copy, so other holders of this creature see the new
    // health too.
    _userCreature->hp = newHp;
    SetModel(_userCreature);
}

void CreatureTileController::MarkTile(const char* textureName) {
    if (!MarkIcon) return;
    Show(MarkIcon, textureName != nullptr);
    if (textureName) MarkIcon->SetTexture(Sprites::GetCommonTexture(textureName));
    if (creatureName) creatureName->SetColor(textureName ? MarkedColor : DefaultColor);
}

void CreatureTileController::SetSelected(bool value) {
    Show(Border, value);
}

bool CreatureTileController::IsSelected() const {
    return Border && Border->IsActiveSelf();
}

bool CreatureTileController::ToggleSelected() {
    SetSelected(!IsSelected());
    return IsSelected();
}

std::string CreatureTileController::GetId() const {
    if (_userCreature) return _userCreature->id;
    if (_fightCreature) return _fightCreature->id;
    return {};
}

void CreatureTileController::PlayHealAnim(ItemType itemType, bool anim, float newHp, Action onHealed) {
    GameObjectAsset effect;
    if (ItemTypeEx::IsHeal(itemType))
        effect = Prefabs::sprites.healEffect;
    else if (ItemTypeEx::IsResurrection(itemType))
        effect = Prefabs::sprites.resurectionEffect;
    else
        return;
    // Without anim only the effect is left out; the bar still fills and onHealed still follows.
    if (anim)
        if (const Template made = effect.Get())
            if (auto* animator = made.Instantiate(&Object()).FindInChildren<Animator>()) animator->SetTrigger("Start");
    // A second potion replaces a fill still under way, whose onHealed is then never called.
    _healAnim.Stop();
    // Capped at a full bar: 150 of 120 would be 1.25 and becomes 1.
    const float to = std::min(HealthFraction(newHp, _userCreature ? _userCreature->totalHp : 0), 1.f);
    _healAnim = SmartCoroutine::Start(this, HealAnim(hpFiller->FillAmount(), to, std::move(onHealed)));
}

Routine CreatureTileController::HealAnim(float from, float to, Action onHealed) {
    // Progress follows the clock, not the number of frames. From 0.2 to 0.8, the bar stands at 0.5
    // after 0.25 seconds.
    const double start = Time::Real();
    for (double elapsed = 0; elapsed < HealAnimSeconds; elapsed = Time::Real() - start) {
        hpFiller->SetFillAmount(from + float(elapsed / HealAnimSeconds) * (to - from));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full time, so the end value is set here
    // exactly.
    hpFiller->SetFillAmount(to);
    co_await WaitForSeconds(HealAnimSeconds);
    // Cleared before the callback, so that a heal started from onHealed does not stop the routine
    // that is calling it.
    _healAnim = {};
    onHealed();
}

} // namespace KorvelithGo
