/*
 * Fills one reusable result panel for three kinds of battle and animates the prestige circle of an
 * arena. Each Show method first calls SetResultText, which sets the title, hides all three layouts
 * and notes whether this was a duel; the method then fills and activates its own layout and passes
 * the loot to the feed. Close reads that note to decide whether the held loot is shown, hides
 * everything and calls onClose. Since encounters and duels share rows, each has to undo what the
 * other left behind.
 */
#include "game/battle/BattleResult.h"

#include "game/arena/Register.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CircleAnimationUtil.h"
#include "game/collection/loot/LootController.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "shell/GameContext.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/BuildingAlias.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"
#include "util/Utils.h"

#include <cmath>

namespace KorvelithGo {
namespace {

// Null when there is no game context; the callers then skip the feed, and the panel still shows
// its numbers.
LootController* Feed() {
    return GameContext::i ? GameContext::i->lootController.Get() : nullptr;
}

/// Applied to the bag at once, and shown in the loot feed when the result panel closes.
void QueueLoot(const Ptr<FLoot>& loot) {
    if (LootController* feed = Feed(); feed && loot) feed->ShowGroupedDelayedLootResult(loot);
}

} // namespace

// Only a positive number needs its sign added: 5 gives "+5", -5 keeps its own minus, and 0 stays
// "0".
std::string ArenaBattleResultController::FormatIncrementNumber(int number) {
    return number > 0 ? fmt::format("+{}", number) : fmt::format("{}", number);
}

// Switches the text's parent, not the text, so that whatever else stands in the row disappears
// with it.
void ArenaBattleResultController::ShowRow(Ref<Text>& row, bool shown, const std::string& text) {
    row->Object().Parent()->SetActive(shown);
    row->SetText(text);
}

// Has to run before a layout is activated, because it switches all of them off. It also sets the
// flag that Close reads later.
void ArenaBattleResultController::SetResultText(bool victory, bool wizard) {
    _wizardShown = wizard;
    resultText->Object().SetActive(true);
    const char* win = wizard ? "key.wizardBattle.result.win" : "key.battle.result.win";
    const char* lose = wizard ? "key.wizardBattle.result.lose" : "key.battle.result.lose";
    resultText->SetText(LocalizationManager::GetLocalizedValue(victory ? win : lose));
    arenaResult->SetActive(false);
    EncounterResult->SetActive(false);
    WizardResult->SetActive(false);
}

void ArenaBattleResultController::ShowArena(const Ptr<FArenaBattleResult>& result) {
    circleFx->SetActive(true);
    SetResultText(result->victory, false);
    arenaResult->SetActive(true);
    Object().SetActive(true);
    arenaLabel->SetText(BuildingAlias::GetDisplayName(result->buildingAlias, result->combinedName));
    arenaLevel->SetText(fmt::format("{}", result->level));
    // At level zero or below the text is left empty, with no "current / next" pair.
    arenaCurrentPrestige->SetText(
        result->level <= 0 ? "" : fmt::format("{} / {}", result->currentPrestige, result->nextLevelPrestige));
    // The result carries the state after the battle; the animator works back from it by
    // prestigeChange to find where the circle starts.
    prestigeAnimator->Animate(result->currentPrestige, result->level, result->prestigeChange,
                              UserProfile::config->arenaLevelsThreshold);
    arenaExpGained->SetText(LocalizationManager::GetLocalizedValue("key.battle.result.exp") +
                            fmt::format(": +{}", result->userExpGained));
    arenaCreaturesDefeated->SetText(fmt::format("{}", result->creaturesDefeated));
    ShowRow(arenaPrestigeBonusStrong, result->allyArena, fmt::format("+{}", result->prestigeBonusKillStronger));
    // This row stays visible even for a bonus of zero, unlike the reward row below, which needs a
    // positive value.
    ShowRow(arenaPrestigeBonusKillAll, true, fmt::format("+{}", result->prestigeBonusKillAll));
    ShowRow(arenaPrestigeReward, result->prestigeBonusReward > 0, fmt::format("+{}", result->prestigeBonusReward));
    QueueLoot(result->loot);
}

void ArenaBattleResultController::ShowEncounter(const Ptr<FEncounterBattleResult>& result,
                                                const Ptr<FFightCreature>& enemy) {
    SetResultText(result->victory, false);
    // ShowWizard switches these two off on the same panel, so they must be switched on again here.
    EncounterResultBg->Object().SetActive(true);
    EncounterResultText->Object().SetActive(true);
    // The panel is reused, so the creature of an earlier result has to go before the new one is
    // placed.
    for (GameObject& child : CreaturePos->Children())
        child.Destroy();
    if (enemy) {
        CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(enemy->name, enemy->ancient, *CreaturePos);
        wrapper.Object().SetParent(CreaturePos.Get());
        wrapper.Pose().SetLocalPosition(Vec3(0));
        wrapper.TriggerAnimation(result->victory ? "Exp" : "Attack");
        EncounterName->SetText(enemy->GetDisplayName());
    }
    EncounterResultBg->SetColor(result->victory ? EncounterWinColor.Lighter(0.82f) : EncounterLoseColor.Lighter(0.82f));
    EncounterResultText->SetText(LocalizationManager::GetLocalizedValue(
        result->victory ? "dialog.encounter.result.outcome.win" : "dialog.encounter.result.outcome.lose"));
    // A result without loot counts as zero for both, which hides the two rows.
    const int exp = result->loot ? result->loot->GetExp() : 0, dust = result->loot ? result->loot->GetDust() : 0;
    ShowRow(EncounterXpGained, exp != 0, FormatIncrementNumber(exp));
    ShowRow(EncounterDustGained, dust != 0, FormatIncrementNumber(dust));
    for (GameObject& child : EncounterRunesGained->Children())
        child.Destroy();
    // Stays false when the loot holds no rune, so that the empty container is hidden. Each rune
    // entry in the list gets one icon.
    bool runes = false;
    if (result->loot)
        for (const Ptr<FBaseLootItem>& item : result->loot->lootList)
            if (FLoot::IsRune(item)) {
                const auto rune = item.As<FLootItemItem>();
                GameObject& icon = runeIcon.Instantiate(EncounterRunesGained.Get());
                icon.SetName(std::string(EnumName(rune->item)));
                icon.FindInChildren<Image>()->SetTexture(Sprites::GetItemByName(rune->item));
                runes = true;
            }
    EncounterRunesGained->SetActive(runes);
    QueueLoot(result->loot);
    EncounterResult->SetActive(true);
    Object().SetActive(true);
}

void ArenaBattleResultController::ShowWizard(const Ptr<FWizardBattleResult>& result) {
    SetResultText(result->victory, true);
    // A duel's result shares the encounter's rows for the health kept and what was gained; in place of the wild
    // creature it shows the player's own, and the candies.
    for (GameObject& child : CreaturePos->Children())
        child.Destroy();
    EncounterResultBg->Object().SetActive(false);
    EncounterResultText->Object().SetActive(false); // the title says it already
    // The name line is borrowed for the health kept, and emptied after a defeat so that no earlier
    // text remains.
    EncounterName->SetText(result->victory ? LocalizationManager::GetLocalizedValue(
                                                 "key.battle.savedLife", Utils::roundPercent(result->rewardPercent))
                                           : std::string());
    const int exp = result->loot ? result->loot->GetExp() : 0, dust = result->loot ? result->loot->GetDust() : 0;
    ShowRow(EncounterXpGained, exp != 0, FormatIncrementNumber(exp));
    ShowRow(EncounterDustGained, dust != 0, FormatIncrementNumber(dust));
    EncounterRunesGained->SetActive(false);
    ShowWizardCreatures(*result);
    // A duel's loot shows at once, its level-up loot when the panel closes.
    if (LootController* feed = Feed()) {
        if (result->loot) feed->ShowLootResult(result->loot);
        if (result->levelUpLoot) feed->ShowGroupedDelayedLootResult(result->levelUpLoot);
    }
    if (result->avaUpdate) result->avaUpdate->Handle();
    // Both layouts are needed: the shared experience and dust rows sit in the encounter's, the
    // duel's own lists in the other.
    EncounterResult->SetActive(true);
    WizardResult->SetActive(true);
    Object().SetActive(true);
}

void ArenaBattleResultController::ShowWizardCreatures(const FWizardBattleResult& result) {
    for (GameObject& child : wizardCreatures->Children())
        child.Destroy();
    // The three lists run in parallel and attackerTypes sets the length. A shorter list is
    // tolerated: with three types and two health values, the third creature gets an empty bar, and
    // a missing ancient flag counts as false.
    for (size_t i = 0; i < result.attackerTypes.size(); ++i) {
        auto& item = wizardCreatureItem.Instantiate(wizardCreatures.Get()).Get<WizardBattleResultCreatureItem>();
        const bool ancient = i < result.attackerAncients.size() && result.attackerAncients[i];
        item.creature->SetTexture(Prefabs::creatures().GetIconByName(result.attackerTypes[i], ancient));
        item.hpFiller->SetFillAmount(i < result.attackerHps.size() ? result.attackerHps[i] : 0);
    }
    wizardCreatures->SetActive(!result.attackerTypes.empty());
    for (GameObject& child : candiesList->Children())
        child.Destroy();
    for (CreatureType candy : result.candies) {
        auto& row = candyRowTemplate.Instantiate(candiesList.Get()).Get<WizzardCandyRow>();
        row.title->SetText(LocalizedTitles::Candie(candy));
        row.icon->SetTexture(Sprites::GetCandyByName(candy));
    }
    candiesList->SetActive(!result.candies.empty());
}

void ArenaBattleResultController::Close() {
    // The held loot shows now, but not after a duel, whose level-up loot is in the bag already.
    if (LootController* feed = Feed(); feed && !_wizardShown) feed->DoShowDelayed();
    Object().SetActive(false);
    arenaResult->SetActive(false);
    EncounterResult->SetActive(false);
    WizardResult->SetActive(false);
    Arenas::CloseDialog(); // the dialog that the battle came from
    // Comes last, so the listener finds the panel hidden and the dialog closed.
    onClose();
}

// The prestige circle -------------------------------------------------------------------------------------------------

void PrestigeAnimator::SetLevel(int level) {
    arenaLevel->SetText(fmt::format("{}", level));
    arenaLevel->SetFontSize(level < 10 ? 150 : 120);
}

// Draws the state before the battle, then starts Run to move it. The thresholds are read only
// during this call and just their number goes into the coroutine, so the span need not outlive it.
// Their last index is the highest level: 11 thresholds give 10.
void PrestigeAnimator::Animate(int newPrestige, int newLevel, int prestigeChange, std::span<const int> thresholds) {
    const Util::CircleRun run = Util::PlanCircle(newPrestige, newLevel, prestigeChange, thresholds);
    prestigeLValue->SetText(fmt::format("{}", run.before.prestige));
    SetLevel(run.before.level);
    prevExp->SetFillAmount(run.start);
    newExpOne->SetFillAmount(0);
    newExpTwo->SetFillAmount(0);
    SmartCoroutine::Start(this, Run(run.start, run.end, prestigeChange, run.before.level, int(thresholds.size()) - 1));
}

// Moves the circle from start to end, where crossing a whole circle changes the level. A position
// of 1.25 is a quarter of the circle after a gain; -0.25 is three quarters of the one below after
// a loss. The label shows the old prestige during the first wait and then counts the change.
Routine PrestigeAnimator::Run(float start, float end, int prestigeChange, int level, int highestLevel) {
    const bool forward = prestigeChange >= 0;
    SetLevel(level);
    co_await WaitForSeconds(0.7);
    newExpTwo->SetFillAmount(forward ? 1 - start : 1);
    outerMask->Object().Pose().SetLocalScale(1); // an earlier result left it shrunk
    float position = start, previous = start;
    int levels = 0;
    // The starting speed covers the distance in about 2.5 seconds; 0.03 is the speed it slows down
    // to.
    const float distance = end - start, from = distance / 2.5f, to = 0.03f;
    const char* sign = forward ? "+" : "-";
    // No distance means no loop, which also keeps the divisions inside from dividing by zero. An
    // unchanged prestige thus ends at "+0".
    while (distance != 0 && (forward ? position <= end : position >= end)) {
        // The fifth power holds the speed up until late: over a distance of 1, t is 0.03 halfway
        // and 0.59 at nine tenths, so the speed falls from 0.4 to about 0.39 and then 0.18.
        const float t = std::clamp(std::pow(std::abs((position - start) / distance), 5.0f), 0.0f, 1.0f);
        // The lower bound keeps a loss moving: there "from" is negative and "to" positive, so the
        // blend passes through zero before the end and the circle would stall.
        const float speed = std::max(std::abs(from + (to - from) * t), 0.03f);
        position += (forward ? 1 : -1) * Time::Delta() * speed;
        // The divisor is a touch above 1 so that a position of exactly 1 shows a full circle and
        // not an empty one.
        const float rest = std::fmod(position, 1.00001f);
        const float shown = forward || position > 0 ? std::abs(rest) : 1 - std::abs(rest);
        newExpOne->SetFillAmount(shown);
        const float endRest = std::fmod(end, 1.0f);
        float tint = std::abs(rest);
        // In the first circle the tint grows from the start point, in the last it is the share of
        // the final part: with an end of 1.5, a position of 1.25 gives 0.5. Circles between use
        // their own fill.
        if (std::floor(position) == std::floor(start))
            tint = std::abs(rest) - start;
        else if (std::floor(position) == std::floor(end) && endRest != 0)
            tint = std::abs(rest / endRest);
        fillerImg->SetColor(Lerp(yellowColor, greenColor, std::clamp(tint, 0.0f, 1.0f)));
        // A fill smaller than the one before, such as 0.01 after 0.98, means that the circle
        // wrapped. The old prestige then has no part in the new circle, so prevExp is emptied. At
        // the highest level the number stays put.
        if (forward && position >= 1 && std::abs(rest) < previous && level + levels < highestLevel) {
            ++levels;
            newExpTwo->SetFillAmount(1);
            prevExp->SetFillAmount(0);
            SetLevel(level + levels);
        } else if (!forward && position <= 0 && shown > previous) {
            ++levels;
            newExpTwo->SetFillAmount(1);
            prevExp->SetFillAmount(0);
            SetLevel(std::max(0, level - levels));
        }
        previous = shown;
        // The share of the way covered, applied to the change: halfway through a change of -500 it
        // shows "-250".
        prestigeLValue->SetText(fmt::format(
            "{}{}", sign, std::abs(int(std::trunc((position - start) * float(prestigeChange) / distance)))));
        co_await WaitForEndOfFrame();
    }
    fillerImg->SetColor(greenColor);
    // The last step can overshoot the end, so the exact change is written once more.
    prestigeLValue->SetText(fmt::format("{}{}", sign, std::abs(prestigeChange)));
    const double began = Time::Real();
    while (Time::Real() - began < 0.5) {
        const float size = Lerp(1.0f, 610.0f / 646, float((Time::Real() - began) / 0.5));
        outerMask->Object().Pose().SetLocalScale(size);
        co_await NextFrame();
    }
    // The loop leaves before it draws the final size, so it is set here.
    outerMask->Object().Pose().SetLocalScale(610.0f / 646);
}

} // namespace KorvelithGo
