// The panel that follows a battle's result: an arena's prestige circle and bonuses, an encounter's creature and
// spoils, or a duel's creatures and candies.
#pragma once

#include "engine/core/Template.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/Ptr.h"
#include "util/Prelude.h"

#include <span>

namespace KorvelithGo {

class FArenaBattleResult;
class FEncounterBattleResult;
class FFightCreature;
class FWizardBattleResult;

/// Runs the circle from where the arena stood before the battle to where it stands now.
class PrestigeAnimator final : public Component {
public:
    void Animate(int newPrestige, int newLevel, int prestigeChange, std::span<const int> thresholds);

    Ref<Box> prevExp, newExpOne, newExpTwo, fillerImg;
    Ref<Text> prestigeLValue, arenaLevel;
    Ref<RectTransform> outerMask;
    Color greenColor, yellowColor;

private:
    Routine Run(float start, float end, int prestigeChange, int level, int highestLevel);
    void SetLevel(int level);
};

/// One of the player's creatures on a duel's result: its icon and the health it kept.
class WizardBattleResultCreatureItem final : public Component {
public:
    Ref<Image> creature;
    Ref<Box> hpFiller;
};

/// A candy that a duel gave.
class WizzardCandyRow final : public Component {
public:
    Ref<Text> title;
    Ref<Image> icon;
};

class ArenaBattleResultController final : public Component {
public:
    static constexpr Color EncounterWinColor = Color::Hex(0x134DFF);
    static constexpr Color EncounterLoseColor = Color::Hex(0xFF1E13);

    void ShowArena(const Ptr<FArenaBattleResult>& result);
    void ShowEncounter(const Ptr<FEncounterBattleResult>& result, const Ptr<FFightCreature>& enemy);
    void ShowWizard(const Ptr<FWizardBattleResult>& result);
    void Close();
    void SetResultText(bool victory, bool wizard);
    static std::string FormatIncrementNumber(int number);

    Ref<Text> resultText;
    Ref<GameObject> arenaResult;
    Ref<Text> arenaLabel, arenaLevel, arenaCurrentPrestige, arenaExpGained, arenaCreaturesDefeated,
        arenaPrestigeBonusStrong, arenaPrestigeBonusKillAll, arenaPrestigeReward;
    Ref<PrestigeAnimator> prestigeAnimator;
    Ref<GameObject> EncounterResult;
    Ref<Box> EncounterResultBg;
    Ref<GameObject> CreaturePos, circleFx;
    Ref<Text> EncounterResultText, EncounterName, EncounterXpGained, EncounterDustGained;
    Ref<GameObject> EncounterRunesGained;
    Template runeIcon;
    Ref<GameObject> WizardResult, wizardCreatures, candiesList;
    Template wizardCreatureItem, candyRowTemplate;
    Action onClose;

private:
    bool _wizardShown = false; // the last layout shown was a duel's
    void ShowRow(Ref<Text>& row, bool shown, const std::string& text);
    void ShowWizardCreatures(const FWizardBattleResult& result);
};

} // namespace KorvelithGo
