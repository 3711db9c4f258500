/*
 * Keeps the state of a running battle and reports it to the server once. Hit adds damage to two
 * round totals; a death, a change of attacker or leaving turns these totals into a fight item. The
 * subclasses decide what follows a death and which service takes the report. FinishBattle sends
 * the collected items, and the reply handlers apply them to the creature cache on success and tell
 * the screen how it ended through reportEnd.
 */
#include "game/battle/BaseBattle.h"

#include "game/arena/Register.h"

#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {

Ptr<FFightCreature> BaseBattle::GetCurrentAttacker() const {
    // The checked access throws on a bad index instead of reading past the list, also when the
    // list is empty.
    return attackers.at(size_t(attackerIdx));
}

Ptr<FFightCreature> BaseBattle::GetCurrentDefender() const {
    return defenders.at(size_t(defenderIdx));
}

// Damage is damage per second times the seconds the attack takes, then the coefficients. A charged
// skill of 10 per second with speed 1.5 and hold time 0.5 starts at 20. The strong and weak
// element bonuses exclude each other, with the strong one tested first, while the target's
// resistance applies on top of either.
float BaseBattle::CalculateDamage(const FFightCreature& from, const FFightCreature& to, bool chargedAttack,
                                  bool dodge) {
    float amount = chargedAttack ? from.chargedSkillDps * (from.chargedSkillSpeed + from.holdTimeForChargedSkill)
                                 : from.mainSkillDps * from.mainSkillSpeed;
    amount *= from.specAttackCoef;
    if (dodge) amount *= to.dodgeDamageRatio;
    if (from.increasedDmgTo == to.type)
        amount *= from.rightElementAttackCoef;
    else if (from.decreasedDmgTo == to.type)
        amount *= from.wrongElementAttackCoef;
    if (from.type == to.resistFor) amount *= to.resistCoef;
    return amount;
}

float BaseBattle::CalculateDamage(bool fromAttacker, bool chargedAttack, bool dodge) const {
    const Ptr<FFightCreature> attacker = GetCurrentAttacker(), defender = GetCurrentDefender();
    return fromAttacker ? CalculateDamage(*attacker, *defender, chargedAttack, dodge)
                        : CalculateDamage(*defender, *attacker, chargedAttack, dodge);
}

float BaseBattle::Hit(bool fromAttacker, bool chargedAttack, bool fullDmg) {
    // After the report has started, the server has its numbers: a late hit would only edit the cache behind its back.
    if (IsOver()) return 0;
    // A hit without full damage counts as dodged, hence the negation.
    const float amount = CalculateDamage(fromAttacker, chargedAttack, !fullDmg);
    if (fromAttacker) {
        // What TakeDamage returns is totaled, not the calculated amount, so the report follows
        // what the creature says it lost.
        const float taken = GetCurrentDefender()->TakeDamage(amount);
        roundDamageDefender += taken;
        return taken;
    }
    const float taken = GetCurrentAttacker()->TakeDamage(amount);
    roundDamageAttacker += taken;
    return taken;
}

void BaseBattle::AddFightItem() {
    AddFightItem(GetCurrentAttacker()->id, GetCurrentDefender()->id);
}

void BaseBattle::AddFightItem(const std::string& attackerId, const std::string& defenderId) {
    // Rounds without damage leave no item. Written as a negated comparison, the test also treats a
    // NaN total as no damage.
    if (!(roundDamageAttacker > 0) && !(roundDamageDefender > 0)) return;
    auto item = New<FFightItem>();
    item->attackerId = attackerId;
    item->defenderId = defenderId;
    item->attackerDamageReceived = roundDamageAttacker;
    item->defenderDamageReceived = roundDamageDefender;
    Log::d(fmt::format("Saved damage for attacker {0}: {1}", attackerId, roundDamageAttacker));
    Log::d(fmt::format("Saved damage for defender {0}: {1}", defenderId, roundDamageDefender));
    items.push_back(std::move(item));
    // The totals restart for the next pair. If a defender loses 30 to one attacker and 20 to the
    // next, two items say 30 and 20, not 30 and 50.
    roundDamageAttacker = 0;
    roundDamageDefender = 0;
}

void BaseBattle::AddFightItem(Ptr<FFightItem> item) {
    items.push_back(std::move(item));
}

void BaseBattle::AttackerDead(Callback<void()> onChange) {
    // The round must be saved before the death is handled, because that may move the index to
    // another creature or send the report.
    AddFightItem();
    OnAttackerDeath(std::move(onChange));
}

void BaseBattle::DefenderDead(Callback<void()> onChange) {
    AddFightItem();
    OnDefenderDeath(std::move(onChange));
}

void BaseBattle::LeaveBattle(bool timeout) {
    // The flags and the last item must be in place before FinishBattle, which builds the request
    // from them.
    LeftBattle = true;
    Timeout = timeout;
    AddFightItem();
    FinishBattle();
}

void BaseBattle::ForEachAttacker(const Callback<void(const Ptr<FFightCreature>&)>& action) const {
    for (const Ptr<FFightCreature>& attacker : attackers)
        action(attacker);
}

void BaseBattle::Enable() {
    // IsFinishing is not cleared here, so enabling a battle again does not allow a second report.
    Finished = false;
    LeftBattle = false;
    SoundManager::PlayMusic(MusicResources::music_fight);
}

// A death and leaving can both lead to FinishBattle. The first call gets true and later ones get
// false, so one report is sent.
bool BaseBattle::BeginReport() {
    if (IsFinishing) return false;
    IsFinishing = true;
    return true;
}

Ptr<FFightRequest> BaseBattle::BuildRequest(bool withCounters) const {
    auto request = New<FFightRequest>();
    // The list is copied but the items themselves are shared, so an item must not be changed after
    // this.
    request->items = items;
    request->leaveBattle = LeftBattle;
    if (withCounters) {
        request->timeout = Timeout;
        request->dodges = dodges;
        request->successfulDodges = successfulDodges;
        request->chargedAttacksByAi = chargedAttacks;
    }
    return request;
}

namespace {

/// Runs whether or not the screen is still there: the cache must learn what the server was told.
void ApplyItems(const std::vector<Ptr<FFightItem>>& items) {
    Cache::UserCreatures().ApplyBattleItems(items);
}

} // namespace

// Arena and library ------------------------------------------------------------------------------------------------

ArenaBattle::ArenaBattle(Ptr<FBuildingRequest> arenaRequest, const FFightUpdate& fightUpdate, BattleType type)
    : BaseBattle(type), _arenaRequest(std::move(arenaRequest)) {
    defenders = fightUpdate.defenders;
    attackers = fightUpdate.attackers;
    autoChangeAttackerHpPercent = fightUpdate.autoChangeAttackerHpPercent;
}

void ArenaBattle::OnAttackerDeath(Callback<void()> onAttackerChange) {
    // The first pass looks for an attacker above the health threshold, the second takes anyone
    // alive. With a threshold of 0.2, totals of 100 and health of 0, 15 and 60, index 2 is chosen;
    // were the last at exactly 20, the strict comparison would fail and index 1 would be chosen.
    int next = -1;
    for (size_t i = 0; i < attackers.size() && next < 0; ++i)
        if (attackers[i]->hp > attackers[i]->totalHp * autoChangeAttackerHpPercent) next = int(i);
    for (size_t i = 0; i < attackers.size() && next < 0; ++i)
        if (!attackers[i]->IsDead()) next = int(i);
    // With nobody left the battle ends and the change callback is not called.
    if (next < 0) return FinishBattle();
    attackerIdx = next;
    onAttackerChange();
}

void ArenaBattle::OnDefenderDeath(Callback<void()> onDefenderChange) {
    // Defenders fight in list order. With three of them, a death at index 2 finishes the battle
    // without calling the callback.
    if (size_t(defenderIdx) + 1 >= defenders.size()) return FinishBattle();
    ++defenderIdx;
    onDefenderChange();
}

void ArenaBattle::ChangeAttacker(const Ptr<FFightCreature>& attacker) {
    // The damage so far belongs to the outgoing attacker, so it is saved before the index moves.
    AddFightItem();
    // Attackers are matched by pointer, not by id; a creature that is not in the list leaves the
    // current one fighting.
    for (size_t i = 0; i < attackers.size(); ++i)
        if (attackers[i] == attacker) attackerIdx = int(i);
}

namespace {

/// A kept reply handler of a battle that the screen may have destroyed: it captures what it needs by value.
struct ReportCallbacks {
    std::vector<Ptr<FFightItem>> items;
    ReportEnd end;

    void Succeeded(bool resultCame) const {
        // The cache is brought up to date before the screen is told, so a screen reading it then
        // sees the health after the battle.
        ApplyItems(items);
        end.reported(resultCame);
    }
};

} // namespace

void ArenaBattle::FinishBattle() {
    if (!BeginReport()) return;
    // The items are copied into the handlers, so the reply needs nothing from the battle object.
    const ReportCallbacks callbacks{items, reportEnd};
    Services::battle.UpdateBattleDetails(_arenaRequest, FClientRequest::CurrentLocation(), BuildRequest(true))
        .RetryOnTryAgainLaterError(10)
        .OnSuccess([callbacks](Ptr<FUpdate> update) {
            const bool resultCame = update && update->FindFirst<FArenaBattleResult>();
            if (update) update->OnServerUpdate();
            callbacks.Succeeded(resultCame);
        })
        .OnFail([callbacks](Ptr<FServiceError> error) {
            // The server's own fault is its to report; the player hears nothing of it.
            if (error->cause != "SERVER_ERROR") FadeNotification::ShowError(error);
            // The wizard and contest battles replace this method, so their failures leave the
            // building dialog alone.
            Arenas::CloseDialog();
            callbacks.end.failed();
        });
}

// Wizard duel and contest ------------------------------------------------------------------------------------------

WizardBattle::WizardBattle(const FFightUpdate& fightUpdate)
    : ArenaBattle(nullptr, fightUpdate, BattleType::WIZARD), _battleId(fightUpdate.battleId) {}

// This class passes no building request to its base, so it must send its own report and not fall
// back on ArenaBattle::FinishBattle. The battle id names the fight instead.
void WizardBattle::FinishBattle() {
    if (!BeginReport()) return;
    auto request = BuildRequest(true);
    request->battleId = _battleId;
    const ReportCallbacks callbacks{items, reportEnd};
    Services::battle.UpdateWizardBattle(request)
        .RetryOnTryAgainLaterError(1000)
        .OnSuccess([callbacks](Ptr<FWizardBattleResult> result) {
            // An empty reply still counts as reported: the items reach the cache, and the screen
            // learns that no result came.
            if (result) result->Handle();
            callbacks.Succeeded(bool(result));
        })
        .OnFail([callbacks](Ptr<FServiceError> error) {
            FadeNotification::ShowError(error);
            callbacks.end.failed();
        });
}

// A missing defender nickname becomes an empty string, which is then sent with the report.
ContestBattle::ContestBattle(const FFightUpdate& fightUpdate)
    : ArenaBattle(nullptr, fightUpdate, BattleType::CONTEST), _battleId(fightUpdate.battleId),
      _defenderNickname(fightUpdate.defenderNickname.value_or("")) {}

float ContestBattle::GetBattleTimeout() const {
    return UserProfile::config->contestBattleTimeout;
}

void ContestBattle::FinishBattle() {
    if (!BeginReport()) return;
    // Contest reports leave out the timeout flag, the dodge counts and the charged attack count.
    auto request = BuildRequest(false);
    request->battleId = _battleId;
    const ReportCallbacks callbacks{items, reportEnd};
    Services::contest.FinishContestBattle(request, _defenderNickname)
        .RetryOnTryAgainLaterError(10)
        .OnSuccess([callbacks](Ptr<FUpdate> update) {
            // A contest screen replaces this one by its own update; there is no result to wait for. With nothing
            // to show, the battle gives way to the map.
            if (!update) return callbacks.Succeeded(false);
            update->OnServerUpdate();
            // The items are applied directly because Succeeded would also call the screen's end
            // callback.
            ApplyItems(callbacks.items);
        })
        .OnFail([callbacks](Ptr<FServiceError> error) {
            FadeNotification::ShowError(error);
            callbacks.end.failed();
        });
}

// Encounter --------------------------------------------------------------------------------------------------------

EncounterBattle::EncounterBattle(const FEncounterUpdate& encounter) : BaseBattle(BattleType::ENCOUNTER) {
    // An encounter is one against one, so both indices stay at the only entry.
    defenders = {encounter.defender};
    attackers = {encounter.attacker};
}

// There is no replacement to switch to, so either death ends the battle and the change callback is
// ignored.
void EncounterBattle::OnAttackerDeath(Callback<void()>) {
    FinishBattle();
}

void EncounterBattle::OnDefenderDeath(Callback<void()>) {
    FinishBattle();
}

void EncounterBattle::FinishBattle() {
    if (!BeginReport()) return;
    const ReportCallbacks callbacks{items, reportEnd};
    // No battle or building id is added here; the report consists of what BuildRequest fills in.
    Services::encounter.UpdateEncounterDetails(BuildRequest(true))
        .RetryOnTryAgainLaterError(10)
        .OnSuccess([callbacks](Ptr<FEncounterBattleResult> result) {
            if (result) result->Handle();
            callbacks.Succeeded(bool(result));
        })
        .OnFail([callbacks](Ptr<FServiceError> error) {
            FadeNotification::ShowError(error);
            callbacks.end.failed();
        });
}

} // namespace KorvelithGo
