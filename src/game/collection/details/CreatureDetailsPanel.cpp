/*
 * Shows one creature's details and carries out what the player does with it: rename, heal, power
 * up, evolve, transfer, group and resistance. _creature is the shared centre: UpdateStatsImpl sets
 * it and redraws every view from it and from the player's state in UserProfile. Actions check
 * their conditions, often ask for confirmation, send a request and then redraw or close. Answers
 * arrive late, when the panel may be gone or show another creature, so callbacks keep the creature
 * or its id and compare before they touch the panel. _growing and _transferring mark requests that
 * are under way.
 */
#include "game/collection/details/CreatureDetailsPanel.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexDetailsController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/favourites/FavoriteGroupSelector.h"
#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/powerup/EnhanceCreatureController.h"
#include "game/collection/powerup/PowerUpRules.h"
#include "game/collection/resistance/ResistDetailsController.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTierController.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FResistModifyDetails.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreatureUpdate.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"
#include "util/StopInvocationException.h"
#include "util/Utils.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

/// The stage of the panel frames a creature standing at its middle, so the model stands there too.
constexpr Vec3 modelPosition{0};

// Never returns: the exception ends the caller's action, so callers need no return after it.
void Refuse(std::string_view key) {
    FadeNotification::ShowError(Localized(key));
    throw StopInvocationException();
}

// A button that the view lacks is skipped, so callers need not check.
void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void Price(const Ref<Text>& text, int price, bool affordable) {
    text->SetText(fmt::format("{}", price));
    text->SetColor(affordable ? CreatureDetailsPanel::AvailablePriceColor : CreatureDetailsPanel::DisabledPriceColor);
}

/// At least one, as the panel never shows a skill as doing nothing.
std::string WholeDps(float dps) {
    // Halves round to the even neighbour in the default rounding mode: 2.5 shows 2 and 3.5 shows
    // 4, while 0.3 rounds to 0 and is lifted to 1.
    return fmt::format("{:.0f}", std::max(std::nearbyint(dps), 1.f));
}

} // namespace

// The two maps let UpdateStatsImpl switch the backgrounds and badges by element in a loop. An
// element added to the game needs an entry in both, or its creatures show neither.
void CreatureDetailsPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    backgrounds = {{ElementType::DUNGEON, backgroundDungeon},
                   {ElementType::WATER, backgroundWater},
                   {ElementType::WIND, backgroundWind},
                   {ElementType::EARTH, backgroundEarth},
                   {ElementType::FIRE, backgroundFire}};
    _elements = {{ElementType::DUNGEON, elementDungeon},
                 {ElementType::WATER, elementWater},
                 {ElementType::WIND, elementWind},
                 {ElementType::EARTH, elementEarth},
                 {ElementType::FIRE, elementFire}};
}

// The close handler is stored even when the creature is null, in which case the redraw only logs
// and keeps the creature from before.
void CreatureDetailsPanel::ShowDetails(Ptr<FUserCreature> creature, CloseHandler closeHandler,
                                       bool sendUpdateOnTransfer) {
    Show();
    UpdateStatsImpl(std::move(creature), true);
    _onClose = std::move(closeHandler);
    _sendUpdateOnTransfer = sendUpdateOnTransfer;
}

// Redraws the current creature, for when its values or the player's may have changed while the
// object stayed the same.
void CreatureDetailsPanel::UpdateStats() {
    UpdateStatsImpl(_creature, true);
}

void CreatureDetailsPanel::UpdateStats(Ptr<FUserCreature> creature) {
    UpdateStatsImpl(std::move(creature), true);
}

// Maps the level linearly onto the range of the bar, starting at MinLevelFiller. Level 10 under a
// cap of 40 lies a quarter of the way to MaxLevelFiller. The result isn't clamped, so a level
// above the cap goes past MaxLevelFiller.
float CreatureDetailsPanel::CalcLevelFiller(const FUserCreature& creature) {
    const int maxLevel = std::max(GetMaxMonsterLevel(), 1); // no level yet: no division by zero
    return float(creature.level) * (MaxLevelFiller - MinLevelFiller) / float(maxLevel) + MinLevelFiller;
}

int CreatureDetailsPanel::GetMaxMonsterLevel() {
    const float perLevel = UserProfile::config ? UserProfile::config->monsterLevelPerUserLevel : 0;
    // The cast drops the fraction: 1.5 per player level at level 7 gives 10.5, thus a cap of 10.
    // Before the config arrives the cap is 0.
    return int(perLevel * float(UserProfile::avaUpdate->level));
}

// Gives the target species and its price in candies. With several evolutions it is the first in
// the container's order, and the price row, the shortfall note and the request all use this one,
// so they agree. Callers must rule out an empty list first, as that throws.
std::pair<CreatureType, int> CreatureDetailsPanel::GetNextEvolution(const FUserCreature& creature) {
    if (creature.possibleEvolutions.empty())
        throw std::logic_error("Not possibleEvolutions for creature " + std::string(EnumName(creature.name)));
    const auto& [type, price] = *creature.possibleEvolutions.begin();
    return {type, price};
}

// A coarse switch for the whole panel. Turning it on ignores the rules of single buttons, so
// UpdateStatsImpl applies those right afterwards.
void CreatureDetailsPanel::EnableInteractablesAndSwiping(bool enable) {
    swipingEnabled = enable;
    for (const Ref<Button>* button : {&creatureNameButton, &healButton, &powerUpButton, &evolveButton,
                                      &resistDetailsButton, &closeButton, &menuButton})
        SetInteractable(*button, enable);
}

// The one place that fills the views. It is also how the controls come back after a power-up or
// evolution request, so both the success and the failure path must reach it.
void CreatureDetailsPanel::UpdateStatsImpl(Ptr<FUserCreature> creature, bool updateBg) {
    if (!creature) return Log::w("Creature is null");
    // Without its views the panel leaves here, before _creature changes.
    if (!cpValue) return Log::w("cpValue is null");
    // Has to come before the finer rules below: it enables all the buttons, and a dead creature's
    // power-up button, for one, is then turned off again.
    EnableInteractablesAndSwiping(!IsEnhancing());
    _creature = creature;
    const FUserCreature& shown = *creature;
    const FAvaUpdate& player = *UserProfile::avaUpdate;
    const int candies = shown.GetCandyCount(player);

    cpValue->SetText(fmt::format("{}", shown.cp));
    // The colour tells whether a buff has changed the CP from its base value.
    cpValue->SetColor(shown.cp == shown.baseCp ? COLOR_CP_BASE_WHITE : COLOR_CP_INCREASED_BY_BUFF);
    cpFiller->SetFillAmount(CalcLevelFiller(shown));
    // The figure stops at 5 and a separate mark stands for anything above: a value of 7 shows 5
    // with the luxury mark lit.
    attackValue->SetText(fmt::format("{}", std::min(5, shown.attackValue)));
    healthValue->SetText(fmt::format("{}", std::min(5, shown.staminaValue)));
    if (tierController) tierController->Init(shown.tier);
    attackLuxury->SetActive(shown.attackValue > 5);
    staminaLuxury->SetActive(shown.staminaValue > 5);

    creatureName->SetText(shown.GetDisplayName());
    candyType->SetText(LocalizedTitles::Candie(shown.candyType));
    hpValue->SetText(fmt::format("{} {} / {}", Localized("key.creature.details.hp"),
                                 Utils::FormatHPValue(shown.hp, shown.totalHp), Utils::FormatHPValue(shown.totalHp)));
    // A total of zero gives an empty bar instead of a division by zero.
    hpFiller->SetFillAmount(shown.totalHp > 0 ? shown.hp / shown.totalHp : 0);
    healButton->Object().SetActive(shown.IsDamaged() || shown.IsDead());
    for (const Ref<Image>* icon : {&candyTotal, &candyPowerUp, &candyEvolve})
        (*icon)->SetTexture(Sprites::GetCandyByName(shown.candyType));

    mainSkillName->SetText(Localized("skill.main." + shown.mainSkill));
    mainSkillDps->SetText(WholeDps(shown.mainSkillDps));
    // Floored like the damage figures, but with one decimal: 0.4 shows as 1.0.
    mainSkillEps->SetText(fmt::format("{:.1f}", std::max(shown.mainSkillEps, 1.f)));
    chargedSkillName->SetText(Localized("skill.charge." + shown.chargedSkill));
    chargedSkillDps->SetText(WholeDps(shown.chargedSkillDps));

    resistElement->SetTexture(Sprites::GetElement(shown.resistFor));
    resistName->SetText(Localized("resist.name"));
    resistValue->SetText(fmt::format("{}%", Utils::roundPercent(shown.resist)));
    // The same three conditions make OnResistDetails refuse, so a change to one belongs in the
    // other.
    SetInteractable(resistDetailsButton, !shown.isArenaDefender && !shown.IsDead() && !shown.hasMaxResist);
    threeCharges->SetActive(shown.chargedSegments == 3);
    twoCharges->SetActive(shown.chargedSegments == 2);

    // Candies and dust must both suffice. The two prices below are coloured separately, so the
    // player sees which of them falls short.
    SetInteractable(powerUpButton, shown.improvable && !shown.isArenaDefender && !shown.IsDead() &&
                                       candies >= shown.improveCandiesCost && player.dust >= shown.improveDustCost);
    Price(powerUpDustPrice, shown.improveDustCost, player.dust >= shown.improveDustCost);
    Price(powerUpCandiesPrice, shown.improveCandiesCost, candies >= shown.improveCandiesCost);

    // The ancient look is a model of its own, so a swipe between the two looks of one species builds anew.
    if (!_creatureModel || _creatureModel->type != shown.name || _modelAncient != shown.ancient) BuildModel(shown);

    totalDustValue->SetText(fmt::format("{}", player.dust));
    totalCandiesValue->SetText(fmt::format("{}", candies));
    if (favoriteSelector)
        favoriteSelector->Init(shown.group, shown.isAttacker, Bind(this, &CreatureDetailsPanel::OnFavoriteClick));

    evolveRow->SetActive(!shown.possibleEvolutions.empty());
    // GetNextEvolution throws on an empty list, so the price is read only for a creature that can
    // evolve.
    if (!shown.possibleEvolutions.empty()) {
        const int price = GetNextEvolution(shown).second;
        Price(evolveCandiesPrice, price, candies >= price);
        SetInteractable(evolveButton, !shown.isArenaDefender && candies >= price && !shown.IsDead());
    }
    if (growthNote) {
        // An empty note hides its object, so that it takes no place in the panel.
        growthNote->SetText(GrowthNote(shown));
        growthNote->Object().SetActive(!growthNote->GetText().empty());
    }

    // Exactly the background whose element matches is active. Badges follow on every redraw,
    // backgrounds only when updateBg asks for it.
    if (updateBg)
        for (const auto& [element, background] : backgrounds)
            if (background) background->Object().SetActive(element == shown.elementType);
    for (const auto& [element, badge] : _elements)
        if (badge) badge->SetActive(element == shown.elementType);
}

// Returns the text key of the reason, or nothing when powering up is allowed. The note and the tap
// both ask here, so they give the same reason.
std::optional<std::string_view> CreatureDetailsPanel::PowerUpRefusal(const FUserCreature& creature) {
    const int levelCap = UserProfile::config ? UserProfile::config->monsterMaxLevel : 0;
    return PowerUpRules::PowerUpRefusal(creature, *UserProfile::avaUpdate, levelCap, GetMaxMonsterLevel());
}

// Picks the single line that explains what holds the creature back. A power-up refusal comes
// first; evolution is looked at only when powering up is possible. An empty string means that
// there is nothing to explain.
std::string CreatureDetailsPanel::GrowthNote(const FUserCreature& creature) {
    const FAvaUpdate& player = *UserProfile::avaUpdate;
    if (const auto refusal = PowerUpRefusal(creature)) {
        const float perLevel = UserProfile::config ? UserProfile::config->monsterLevelPerUserLevel : 0;
        // Reasons are told apart by their text key, so renaming that key in the rules would
        // silently lose this more helpful line. When no player level can be worked out, the
        // general reason below is used.
        if (*refusal == "key.error.creatureHasMaxLevelForUser")
            if (const auto level = PowerUpRules::PlayerLevelToPowerUp(creature.level, perLevel))
                return Localized("key.creature.details.powerUpFromLevel", *level);
        return Localized(*refusal);
    }
    if (creature.possibleEvolutions.empty()) return {};
    const auto refusal = PowerUpRules::EvolveRefusal(creature, player);
    if (!refusal) return {};
    if (*refusal != "key.error.notEnoughResourcesForEnhance") return Localized(*refusal);
    // Names the shortfall instead of the general reason: a price of 50 with 32 candies in hand
    // gives 18.
    return Localized("key.creature.details.evolveCandiesShort",
                     GetNextEvolution(creature).second - creature.GetCandyCount(player));
}

// Replaces the model. The container's position and scale are reset, since they may have been
// changed for the model before, but its rotation is kept.
void CreatureDetailsPanel::BuildModel(const FUserCreature& creature) {
    GameObjectEx::ClearChildren(*creatureContainer);
    creatureContainer->Pose().SetLocalPosition(modelPosition);
    creatureContainer->Pose().SetLocalScale(Vec3(1));
    _modelAncient = creature.ancient;
    // It pointed into the model just removed. It is cleared before the new model is requested, so
    // that OnModelLoaded can set it without being overwritten here.
    sightPlaceholder = nullptr;
    _creatureModel = Prefabs::creatures().InstantiateCreature(creature.name, creature.ancient, *creatureContainer,
                                                              Bind(this, &CreatureDetailsPanel::OnModelLoaded));
    _creatureModel->SetLayersRecursively("CreatureDetails");
}

void CreatureDetailsPanel::OnModelLoaded(GameObject& model, bool loaded) {
    // After a failed load the sight placeholder stays null, so its users must check it.
    if (!loaded) return;
    if (auto* sight = model.FindInChildren<SightPlaceholder>(Search::IncludeInactive))
        sightPlaceholder = sight->Object();
    if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
        placing->SetPosition(false);
}

void CreatureDetailsPanel::OnNameChangeStart() {
    if (IsEnhancing() || !_creature) return;
    // Only the id goes into the dialog's callback, not the panel, so the name is still sent for
    // this creature if the panel has closed or moved on.
    const std::string id = _creature->id;
    GameContext::i->TextInputDialog().Show(Localized("key.alias.enterNewAlias"), _creature->GetDisplayName(),
                                           [id](const std::string& alias) {
                                               Services::userCreature.SetCreatureAlias(id, alias)
                                                   .OnSuccess(&CreatureDetailsPanel::OnRenamedAnywhere)
                                                   .OnFail(FadeNotification::ShowError);
                                           });
}

// Bound to no panel, so it runs wherever the player is when the answer comes. The lists are
// refreshed in either case; the details only if they are still on screen.
void CreatureDetailsPanel::OnRenamedAnywhere(Ptr<FUserCreature> updated) {
    if (!GameContext::i) return;
    const GameObjectAsset details = Prefabs::screens[ClientScreen::CREATURE_DETAILS];
    const auto refreshLists = [updated] {
        Cache::UserCreatures().UpdateCreature(updated);
        GameContext::i->Storage().GetCreaturePanel().UpdateData();
    };
    // Once the player has left the details, a late answer changes only what lists the creature.
    if (!GameContext::i->IsScreenShown(details)) return refreshLists();
    // The details that are shown fade to themselves; they may be left during the fade, and are then not made anew.
    const Ref<GameObject> shown = GameContext::i->FindScreen(details);
    GameContext::i->FlashingPanelChange([updated, refreshLists, shown, details] {
        refreshLists();
        // Checked again inside the fade: the screen must still exist, be the same object as before
        // and be the one shown. A details screen opened since then is left alone.
        if (shown && GameContext::i->FindScreen(details) == shown.Get() && GameContext::i->IsScreenShown(details))
            shown->Get<CreatureDetailsScreen>().OnRenamed(updated);
    });
}

void CreatureDetailsPanel::OnHealStart() {
    if (IsEnhancing() || !_creature) return;
    // Damage leads to the potion chooser, death to the resurrection one. A creature that is
    // neither has nothing to heal and the tap does nothing.
    const bool damaged = _creature->IsDamaged();
    if (!damaged && !_creature->IsDead()) return;
    const auto onShown = Bind(this, [this](BaseUseBottlePanel& chooser) {
        // Turns the chooser's model the way the player had turned this one, so that it doesn't
        // jump as the chooser opens.
        chooser.CreatureModelPos->Pose().SetRotation(creatureContainer->Pose().Rotation());
    });
    const Action onClose = Bind(this, [this] { UpdateStats(); });
    // Over the screen's own buttons, which lie above the panels.
    GameObject& container = *Object().Parent()->Parent();
    if (damaged)
        UsePotionPanel::ShowUsePotionDialog(_creature, container, onClose, onShown);
    else
        UseResurrectionPanel::ShowUseResurrectionDialog(_creature, container, onClose, onShown);
}

void CreatureDetailsPanel::OnCreatureClick() {
    if (_creatureModel) _creatureModel->TriggerAnimation("Exp");
}

void CreatureDetailsPanel::OnMenuClick() {
    optionsPanel->Show();
}

void CreatureDetailsPanel::OnCreadex() {
    // Set before the request, because the cache may answer within the call itself.
    _creadexAsked = true;
    Cache::Creadex().Update(Bind(this, &CreatureDetailsPanel::UpdateCreadex));
}

void CreatureDetailsPanel::UpdateCreadex(Ptr<FCreadex> update) {
    // The cache hands its copy at once and a fresh one later: only the first answers the tap.
    if (!std::exchange(_creadexAsked, false) || !_creature) return;
    const auto entry = std::ranges::find(update->entries, _creature->name, &FCreadexEntry::name);
    if (entry == update->entries.end()) return; // a species the bestiary lacks has no page to open
    // The number is the place in the list counted from one: the entry at index 2 gets 3.
    const int number = int(entry - update->entries.begin()) + 1;
    const Ptr<FCreadexEntry> found = *entry;
    const Ptr<FUserCreature> creature = _creature;
    // The world comes back at once, under the storage, so that the storage stays the one that the back key closes.
    const auto closeStep = [](const Ptr<FUserCreature>&) {
        GameContext::i->ShowWorldScreen(false);
        StorageControllerMain::ShowAgain();
    };
    // Holds the creature and no panel, because the panel may be gone by the time the bestiary
    // closes. The details are then shown anew for that creature.
    const Action onClose = [creature, closeStep] {
        GameContext::i->FlashingPanelChange([creature, closeStep] {
            GameContext::i->ShowScreen<CreatureDetailsScreen>(Prefabs::screens[ClientScreen::CREATURE_DETAILS])
                .OnServerUpdate(creature, closeStep, true);
        });
    };
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::CREADEX],
        [found, number, update, onClose](GameObject& screen) {
            screen.Get<CreadexDetailsController>().Prepare(found, number, update, onClose);
        },
        nullptr);
}

// Checks, asks, sends, and takes the creature out of the lists only once the server has agreed.
void CreatureDetailsPanel::OnTransfer() {
    if (!_creature || _transferring.IsOn()) return;
    if (!_creature->CanBeGivenAway()) {
        optionsPanel->Hide();
        FadeNotification::ShowError(Localized("key.error.cantTransferCreature"));
        return;
    }
    const Ptr<FUserCreature> creature = _creature;
    ModalDialog::Show(Localized("key.modal.doYouWantToTransferSingle", creature->GetDisplayName(), creature->cp),
                      Bind(this, [this, creature] {
                          // Taken at the confirmation, not at the tap, and kept by the request
                          // until it ends. If another transfer already holds it, this one stops
                          // here.
                          const InFlight::Token transferring = _transferring.Begin();
                          if (!transferring) return;
                          // The success handler must do its work on the cache and the player even
                          // without the panel, so it holds a Ref and tests it only before closing.
                          Services::userCreature.ConvertCreaturesToCandies({creature->id}, _sendUpdateOnTransfer)
                              .Keeping(transferring)
                              .OnSuccess([creature, panel = Ref(this)](const Ptr<FUpdate>& update) {
                                  // The storage's list would otherwise keep it until the next full read.
                                  Cache::UserCreatures().RemoveCreature({creature->id});
                                  update->OnServerUpdate();
                                  if (!panel || panel->_creature != creature) return;
                                  // Cleared before closing, so that OnCloseClick hands the close
                                  // handler a null creature instead of one that is no longer
                                  // there. Handlers must therefore accept null.
                                  panel->_creature = nullptr;
                                  panel->OnCloseClick();
                              })
                              .OnFail(FadeNotification::ShowError);
                      }));
}

void CreatureDetailsPanel::OnFavoriteClick(int newGroup) {
    if (!_creature) return;
    const Ptr<FUserCreature> creature = _creature;
    // Group and cache change before the server answers, so the lists follow the tap at once.
    creature->group = newGroup;
    Cache::UserCreatures().UpdateCreature(creature);
    Services::userCreature.AddCreatureToGroup(creature->id, newGroup)
        .OnSuccess([creature, newGroup, panel = Ref(this)](const WireValue&) {
            creature->group = newGroup; // on the creature it was sent for, whichever the panel shows by now
            if (panel && panel->_creature == creature) panel->UpdateStatsImpl(creature, true);
        })
        .OnFail(FadeNotification::ShowError);
}

// The rename dialog goes too, as it would otherwise stay open over whatever comes next.
void CreatureDetailsPanel::OnCloseClick() {
    if (GameContext::i) GameContext::i->TextInputDialog().Hide();
    // Handler and creature are copied before the fade begins: by the time its callback runs, the
    // panel may be gone or hold other values. The panel hides first, then the handler decides what
    // is shown.
    const CloseHandler onClose = _onClose;
    const Ptr<FUserCreature> creature = _creature;
    GameContext::i->FlashingPanelChange([onClose, creature, panel = Ref(this)] {
        if (panel) panel->Hide();
        if (onClose) onClose(creature);
    });
}

// Repeats the button's conditions, this time with a reason for the player. The offer is fetched
// first and the resistance panel opens only with the answer.
void CreatureDetailsPanel::OnResistDetails() {
    if (!_creature) return;
    if (_creature->IsDead()) Refuse("key.error.creatureIsDead");
    if (_creature->isArenaDefender) Refuse("key.error.creatureIsArenaDefender");
    if (_creature->hasMaxResist) Refuse("key.ServiceException.Cause.RESIST_ALREADY_MAX_REACHED");
    const Ptr<FUserCreature> creature = _creature;
    Services::userCreature.GetResistDetails(creature->id)
        .OnSuccess(Bind(this,
                        [this, creature](const Ptr<FResistModifyDetails>& offer) {
                            // Closed, or swiped on to another creature, meanwhile: the offer is for one not shown.
                            if (!IsActive() || !_creature || _creature->id != creature->id) return;
                            GameContext::i->ResistDetailsPanel().ShowWithDetails(
                                creature, offer, Bind(this, [this](Ptr<FUserCreature> changed) {
                                    // A swipe since may show another creature.
                                    if (_creature && _creature->id == changed->id) UpdateStats(changed);
                                }));
                        }))
        .OnFail(FadeNotification::ShowError);
}

void CreatureDetailsPanel::OnCreaturePowerUp() {
    // Stops a second tap both while the enhancement plays and while a power-up or evolution
    // request is under way; the two share _growing.
    if (IsEnhancing() || _growing.IsOn() || !_creature) return;
    if (const auto refusal = PowerUpRefusal(*_creature)) Refuse(*refusal);
    const std::string id = _creature->id;
    ModalDialog::Show(Localized("key.modal.doYouWantToPowerUpThisCreature"), Bind(this, [this, id] {
                          // Locks the controls for the length of the request, so that no swipe
                          // changes the creature before the answer. OnPoweredUp and OnGrowthFailed
                          // unlock them by redrawing.
                          EnableInteractablesAndSwiping(false);
                          Services::userCreature.EnhanceCreature(id)
                              .Keeping(_growing.Begin())
                              .OnSuccess(Bind(this, &CreatureDetailsPanel::OnPoweredUp))
                              .OnFail(Bind(this, &CreatureDetailsPanel::OnGrowthFailed));
                      }));
}

// The player's update is handled before the redraw, which reads dust, candies and level from the
// player's state; the other way round, the prices would be judged by the old amounts. The cache
// and the storage then get the new creature too.
void CreatureDetailsPanel::OnPoweredUp(const Ptr<FUserCreatureUpdate>& reply) {
    UpdateHandlers::Handle(reply->avaUpdate);
    if (GameContext::i->lootController) GameContext::i->lootController->ShowGroupedDelayedLootResult(reply->loot);
    UpdateStatsImpl(reply->creature, true);
    SoundManager::PlaySound(SoundResources::victory_low);
    enhanceController->StartPowerUp();
    Cache::UserCreatures().UpdateCreature(reply->creature);
    GameContext::i->Storage().UpdateCreature(reply->creature);
}

void CreatureDetailsPanel::OnGrowthFailed(const Ptr<FServiceError>& error) {
    // The creature is unchanged; the redraw is there to give back the controls that were locked
    // for the request.
    UpdateStatsImpl(_creature, true);
    FadeNotification::ShowError(error);
}

void CreatureDetailsPanel::OnCreatureEvolve() {
    if (IsEnhancing() || _growing.IsOn() || !_creature) return;
    // Ends without a message, unlike Refuse: the evolve row is hidden for such a creature.
    if (_creature->possibleEvolutions.empty()) throw StopInvocationException();
    if (const auto refusal = PowerUpRules::EvolveRefusal(*_creature, *UserProfile::avaUpdate)) Refuse(*refusal);
    // Creature and target are fixed at the tap, so the confirmation applies to what the player was
    // asked about.
    const Ptr<FUserCreature> before = _creature;
    const CreatureType target = GetNextEvolution(*before).first;
    ModalDialog::Show(
        Localized("key.modal.doYouWantToEvolveThisCreature"), Bind(this, [this, before, target] {
            EnableInteractablesAndSwiping(false);
            Services::userCreature.EvolveCreature(before->id, target)
                .Keeping(_growing.Begin())
                .OnSuccess(
                    Bind(this, [this, before](const Ptr<FUserCreatureUpdate>& reply) { OnEvolved(before, reply); }))
                .OnFail(Bind(this, &CreatureDetailsPanel::OnGrowthFailed));
        }));
}

// Follows OnPoweredUp, but needs the creature from before as well: the redraw replaces _creature
// with the evolved one, and the evolution scene takes both.
void CreatureDetailsPanel::OnEvolved(const Ptr<FUserCreature>& before, const Ptr<FUserCreatureUpdate>& reply) {
    UpdateHandlers::Handle(reply->avaUpdate);
    if (GameContext::i->lootController) GameContext::i->lootController->ShowGroupedDelayedLootResult(reply->loot);
    UpdateStatsImpl(reply->creature, true);
    SoundManager::PlaySound(SoundResources::victory_middle);
    SmartCoroutine::StartGlobal(
        CreatureDetailsScreen::ShowEvolve(detailsScreen, before, reply->creature, reply->creadex));
    GameContext::i->Storage().UpdateCreature(reply->creature);
    Cache::UserCreatures().UpdateCreature(reply->creature);
    // A bestiary entry in the reply is applied as it stands. Without one, the caught count of the
    // new species is raised locally, so the bestiary still takes the evolution into account.
    if (reply->creadex)
        Cache::Creadex().ApplyCreadexUpdate(reply->creadex);
    else
        Cache::Creadex().IncrementCaughtCount(reply->creature);
}

} // namespace KorvelithGo
