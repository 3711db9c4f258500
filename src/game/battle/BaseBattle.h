// One battle's rules: who fights whom, the damage of a hit, the damage each pair dealt, what a death means, and the
// report that ends it. It needs no scene; the battle screen drives it.
#pragma once

#include "protocol/Enums.h"
#include "protocol/Ptr.h"
#include "util/Prelude.h"

#include <limits>
#include <string>
#include <vector>

namespace KorvelithGo {

class FBuildingRequest;
class FEncounterUpdate;
class FFightCreature;
class FFightItem;
class FFightRequest;
class FFightUpdate;

enum class BattleType { ARENA, LIBRARY, ENCOUNTER, WIZARD, CONTEST };

/// What the end of a report asks of the screen. `resultCame` is false when a successful reply carried no battle
/// result, so no result event will follow.
struct ReportEnd {
    Callback<void(bool resultCame)> reported;
    Callback<void()> failed;
};

class BaseBattle {
public:
    explicit BaseBattle(BattleType type) : type(type) {}
    virtual ~BaseBattle() = default;

    virtual void FinishBattle() = 0;
    virtual void OnAttackerDeath(Callback<void()> onAttackerChange) = 0;
    virtual void OnDefenderDeath(Callback<void()> onDefenderChange) = 0;
    virtual void ChangeAttacker(const Ptr<FFightCreature>& attacker) = 0;
    /// Seconds; no limit but for contests.
    virtual float GetBattleTimeout() const { return std::numeric_limits<float>::max(); }

    Ptr<FFightCreature> GetCurrentAttacker() const;
    Ptr<FFightCreature> GetCurrentDefender() const;

    static float CalculateDamage(const FFightCreature& from, const FFightCreature& to, bool chargedAttack, bool dodge);
    float CalculateDamage(bool fromAttacker, bool chargedAttack, bool dodge) const;
    /// The damage taken. Once the report is on its way a hit changes nothing and counts 0.
    float Hit(bool fromAttacker, bool chargedAttack, bool fullDmg);
    float HitDefender(bool charged, bool fullDmg) { return Hit(true, charged, fullDmg); }
    float HitMyCreature(bool charged, bool fullDmg) { return Hit(false, charged, fullDmg); }

    /// Closes the current round: one item with both sums, unless neither is above 0.
    void AddFightItem();
    void AddFightItem(const std::string& attackerId, const std::string& defenderId);
    void AddFightItem(Ptr<FFightItem> item);
    void AttackerDead(Callback<void()> onChange);
    void DefenderDead(Callback<void()> onChange);
    void LeaveBattle(bool timeout);
    void ForEachAttacker(const Callback<void(const Ptr<FFightCreature>&)>& action) const;

    void MarkStarted() { Started = true; }
    void MarkFinished() { Finished = true; }
    void MarkFinishing() { IsFinishing = true; }
    /// Run by each placement of the screen: clears `Finished` and `LeftBattle` and plays the fighting music.
    void Enable();
    /// The battle is over or on its way out: hits and leaving do nothing any more.
    bool IsOver() const { return IsFinishing || Finished; }

    BattleType type;
    int dodges = 0;
    int successfulDodges = 0;
    int chargedAttacks = 0;
    std::vector<Ptr<FFightCreature>> attackers;
    std::vector<Ptr<FFightCreature>> defenders;
    int defenderIdx = 0;
    int attackerIdx = 0;
    std::vector<Ptr<FFightItem>> items;
    float roundDamageAttacker = 0;
    float roundDamageDefender = 0;
    bool IsFinishing = false;
    bool Finished = false;
    bool LeftBattle = false;
    bool Timeout = false;
    bool Started = false;

    ReportEnd reportEnd;

    /// The report's fields; contests send no timeout and no counters.
    Ptr<FFightRequest> BuildRequest(bool withCounters) const;

protected:
    /// Sets `IsFinishing`, or answers false when it was set already.
    bool BeginReport();
};

class ArenaBattle : public BaseBattle {
public:
    ArenaBattle(Ptr<FBuildingRequest> arenaRequest, const FFightUpdate& fightUpdate, BattleType type);

    void FinishBattle() override;
    void OnAttackerDeath(Callback<void()> onAttackerChange) override;
    void OnDefenderDeath(Callback<void()> onDefenderChange) override;
    void ChangeAttacker(const Ptr<FFightCreature>& attacker) override;

    Ptr<FBuildingRequest> _arenaRequest;
    float autoChangeAttackerHpPercent = 0;
};

class WizardBattle final : public ArenaBattle {
public:
    explicit WizardBattle(const FFightUpdate& fightUpdate);
    void FinishBattle() override;
    std::string _battleId;
};

class ContestBattle final : public ArenaBattle {
public:
    explicit ContestBattle(const FFightUpdate& fightUpdate);
    void FinishBattle() override;
    float GetBattleTimeout() const override;
    std::string _battleId;
    std::string _defenderNickname;
};

class EncounterBattle final : public BaseBattle {
public:
    explicit EncounterBattle(const FEncounterUpdate& encounter);
    void FinishBattle() override;
    void OnAttackerDeath(Callback<void()> onAttackerChange) override;
    void OnDefenderDeath(Callback<void()> onDefenderChange) override;
    void ChangeAttacker(const Ptr<FFightCreature>&) override {}
};

} // namespace KorvelithGo
