/*
 * Takes one ready egg from a request to an owned creature. ShowHatchedEgg starts the Show routine,
 * which waits its turn and then draws the panel; a tap, or the auto-open flag, leads to
 * ProceedEggOpening, and DoOpen sends the server call once the animation has had its time. On
 * success the caches are updated and OnOpened chains the registration and details screens, while
 * EndOpening is the common exit. The request flag, the auto-open flag and the chosen species stay
 * on the panel between these steps, and EndOpening resets them for the next egg.
 */
#include "game/collection/hatched/HatchedEggData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/hatched/EggShow.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FHatchingResult.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/TextureResources.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

namespace {

// Serves both as the delay before the server call and as the time in which further taps are
// ignored, so the two stay equal.
constexpr double openingSeconds = 3;
constexpr double zeroEggSpacing = 20;
constexpr double waitStep = 0.5;

} // namespace

// Draw leaves the progress line blank for these types.
bool HatchedEggData::IsZeroDistanceEgg(ItemType type) {
    switch (type) {
    case ItemType::EGG_KM_0:
    case ItemType::EGG_BLUE:
    case ItemType::EGG_GREEN:
    case ItemType::EGG_LILAC:
    case ItemType::EGG_LILAC_PREMIUM:
    case ItemType::EGG_GOLD:
    case ItemType::EGG_GOLD_PREMIUM: return true;
    default: return false;
    }
}

// Each of these is a zero-distance type as well, so an egg that shows the golden reward count has
// no progress text.
bool HatchedEggData::IsBetterChancesEgg(ItemType type) {
    return type == ItemType::EGG_KM_0 || type == ItemType::EGG_GOLD || type == ItemType::EGG_GOLD_PREMIUM;
}

// The result indexes the panel's eggs array, which the view fills in the order of its own list of
// model names, so the two must change together. EGG_KM_5 gives 1, the second model.
std::optional<int> HatchedEggData::ModelOf(ItemType type) {
    switch (type) {
    case ItemType::EGG_BLUE:
    case ItemType::EGG_KM_2: return 0;
    case ItemType::EGG_GREEN:
    case ItemType::EGG_KM_5: return 1;
    case ItemType::EGG_LILAC:
    case ItemType::EGG_LILAC_PREMIUM:
    case ItemType::EGG_KM_10: return 2;
    case ItemType::EGG_GOLD:
    case ItemType::EGG_GOLD_PREMIUM:
    case ItemType::EGG_KM_0: return 3;
    default: return std::nullopt;
    }
}

Routine HatchedEggData::Show(Ref<HatchedEggData> panel, std::string incubatorId, Ptr<FEgg> egg) {
    panel->_incubatorId = incubatorId;
    panel->_egg = egg;
    // The flag covers the wait before the panel becomes active and the active check covers the
    // time after it, so a second routine does not draw over the first.
    if (panel->_showRequested || panel->Object().IsActive()) co_return;
    panel->_showRequested = true;

    // The panel may be destroyed during a wait while this routine runs on, so its reference is
    // tested after each one.
    while (!GameContext::i->CanShowSuddenDialog()) {
        co_await WaitForSeconds(waitStep);
        if (!panel) co_return;
    }
    if (egg->eggType == ItemType::EGG_KM_0) {
        // A last time of zero means that no such egg has been drawn in this process, so the first
        // one skips the spacing. With the last at 100 and the clock at 112, 12 seconds have passed
        // and the routine waits the other 8. The new time is taken after that wait, so it marks
        // when this egg is drawn.
        const double since = Time::Real() - _lastZeroEggOpenTime;
        if (_lastZeroEggOpenTime > 0 && since < zeroEggSpacing) {
            co_await WaitForSeconds(zeroEggSpacing - since);
            if (!panel) co_return;
        }
        _lastZeroEggOpenTime = Time::Real();
    }
    panel->Draw(*egg);
}

void HatchedEggData::Draw(const FEgg& egg) {
    // An egg that lets the player choose shows the artifact picture in place of a model;
    // ShowEggImage brings the model back once a species is confirmed.
    if (egg.chooseCreature) {
        for (const Ref<GameObject>& model : eggs)
            model->SetActive(false);
        artifactIcon->Object().SetActive(true);
        Prefabs::textures().LoadArtifactByName(
            ArtifactName::ARTIFACT_CHOOSE_GOLDEN_EGG_CREATURE_1,
            Bind(this, [this](TexturePtr texture) { artifactIcon->SetTexture(std::move(texture)); }));
        openButtonText->SetText(Localized("key.artifact.chooseCreatureButton"));
        textDescription->SetText(Localized("key.artifact.chooseCreatureWeeklyQuestReward"));
    } else {
        ShowEggImage();
        openButtonText->SetText(Localized("key.openEgg.button"));
        textDescription->SetText(Localized("key.openEgg.description"));
    }
    textProgress->SetText(IsZeroDistanceEgg(egg.eggType) ? "" : egg.GetProgressTxt());
    const int golden = UserProfile::avaUpdate->goldenRewardCount;
    goldenRewardIcon->SetActive(IsBetterChancesEgg(egg.eggType) && golden > 0);
    goldenRewardCount->SetText(std::to_string(golden));

    Object().SetActive(true);
    Object().MoveToFront();
    PlayEggAnim(EggShow::plant);
    anim->ResetTrigger(EggShow::open);
    anim->SetTrigger(EggShow::back);
    // ProceedEggOpening measures from this time, so clearing it keeps the previous egg's opening
    // from blocking this one. It has to come before the automatic call below.
    _openedTime = 0;
    SoundManager::Vibrate();

    if (_nextEggAutoOpen) ProceedEggOpening();
    openButton->Object().SetActive(!_nextEggAutoOpen);
}

void HatchedEggData::ShowEggImage() {
    // An empty optional equals no index, so a missing egg or a type without a model hides every
    // entry.
    const std::optional<int> shown = _egg ? ModelOf(_egg->eggType) : std::nullopt;
    for (int index = 0; index < int(eggs.size()); ++index)
        eggs[size_t(index)]->SetActive(shown == index);
    artifactIcon->Object().SetActive(false);
}

void HatchedEggData::PlayEggAnim(std::string_view trigger) {
    anim->PlayOnEgg(trigger);
}

void HatchedEggData::OpenEggOrChooseCreature() {
    _selectedCreatureType.reset();
    if (_egg && !_egg->chooseCreature) return ProceedEggOpening();
    CreadexController::Panel().Show(
        [](const FCreadexEntry& entry) {
            const std::vector<CreatureType>& excluded = UserProfile::config->artifactChooseGoldenEggExcludedCreatures;
            return std::ranges::find(excluded, entry.name) == excluded.end();
        },
        Bind(this, [this](CreatureType species) {
            ModalDialog::Show(
                Localized("key.artifact.chooseCreatureConfirm", LocalizedTitles::Creature(std::nullopt, species)),
                Bind(this, [this, species] {
                    // Stored before the opening starts, because DoOpen reads it three seconds
                    // later to choose between the two server calls.
                    _selectedCreatureType = species;
                    ShowEggImage();
                    CreadexController::Panel().Hide();
                    ProceedEggOpening();
                }));
        }));
}

void HatchedEggData::ProceedEggOpening() {
    // After an opening accepted at 100, a call at 102 gives 2, which is under 3, and is dropped;
    // otherwise the same egg would be sent twice.
    if (Time::Real() - _openedTime < openingSeconds) return;
    goldenRewardIcon->SetActive(false);
    openButton->Object().SetActive(false); // a second tap during the show does nothing anyway
    _openedTime = Time::Real();
    PlayEggAnim(EggShow::open);
    anim->ResetTrigger(EggShow::back);
    anim->SetTrigger(EggShow::open);
    SmartCoroutine::DelayedExecute(this, Bind(this, &HatchedEggData::DoOpen), float(openingSeconds));
}

void HatchedEggData::DoOpen() {
    PlayEggAnim(EggShow::plant);
    const auto call = _selectedCreatureType
                          ? Services::userCreature.OpenHatchedEggWithCreature(_incubatorId, *_selectedCreatureType)
                          : Services::userCreature.OpenHatchedEgg(_incubatorId);
    // Once the server has opened the egg, its creature is owned whatever became of this panel.
    const Ref<HatchedEggData> panel = this;
    call.OnSuccess([panel](const Ptr<FHatchingResult>& result) {
            // A creadex entry in the answer is applied as it stands; without one, the caught count
            // is raised locally.
            Cache::UserCreatures().AddNewCreature(result->creature);
            if (result->creadex)
                Cache::Creadex().ApplyCreadexUpdate(result->creadex);
            else
                Cache::Creadex().IncrementCaughtCount(result->creature);
            if (panel) panel->OnOpened(result);
            result->avaUpdate->Handle();
        })
        .OnFail([panel](const Ptr<FServiceError>&) {
            if (panel) panel->EndOpening();
        });
}

// Reached from a failed call and from the details screen's callback. Until the request flag is
// cleared here, Show turns further requests away; clearing the auto-open flag limits automatic
// opening to one egg.
void HatchedEggData::EndOpening() {
    Object().SetActive(false);
    _showRequested = false;
    _nextEggAutoOpen = false;
    // An egg opened later, after a video, must not be sent with this one's choice.
    _selectedCreatureType.reset();
}

void HatchedEggData::OnOpened(const Ptr<FHatchingResult>& result) {
    const Ref<HatchedEggData> panel = this;
    // Kept as a value because it runs either at once or later, as the registration screen's
    // follow-up. It holds its own references to the result and the panel, so it does not depend on
    // this call still running.
    const Action showDetails = [panel, result] {
        CreatureDetailsScreen::ShowGained(result->creature, result->loot, result->levelUpLoot, [panel] {
            if (panel) panel->EndOpening();
        });
    };
    if (!result->creadex) return showDetails();
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::REGISTER_CREATURE],
        [result, showDetails](GameObject& screen) {
            screen.Get<RegisterCreatureScreen>().Prepare(result->creature->name, result->creature->ancient,
                                                         result->creadex, showDetails);
        },
        nullptr);
}

void ShowHatchedEgg(std::string incubatorId, Ptr<FEgg> egg, bool autoOpen) {
    if (!WorldContext::i || !egg) return;
    auto& panel = WorldContext::i->GetPanel<HatchedEggData>(Prefabs::ui.hatchedEgg);
    // Set before the routine starts, because Draw reads the flag.
    if (autoOpen) panel.SetNextEggAutoOpen(true);
    SmartCoroutine::StartGlobal(HatchedEggData::Show(panel, std::move(incubatorId), std::move(egg)));
}

} // namespace KorvelithGo
