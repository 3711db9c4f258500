/*
 * Decides what the arena dialog, the attacker slots, the alliance choice and the owned-objects
 * list show, from server messages and without drawing anything. FormFor picks one of three states
 * by level, distance and library cooldown, lets a helper fill the fields of that state, then lays
 * protection over the result. The helpers set just the fields they change, so they rely on a Form
 * fresh from its defaults. AttackerSlots is the one type here that keeps state between calls.
 */
#include "game/arena/ArenaRules.h"

#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FAllianceChooseRequest.h"
#include "protocol/messages/FArenaDetails.h"
#include "state/TimeSpanEx.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo::ArenaRules {
namespace {

using State = Form::State;

void LevelState(Form& form, const FArenaDetails& details) {
    form.errorKey = details.buildingType == BuildingType::LIBRARY ? "key.error.needHigherLevelForLibrary"
                                                                  : "key.error.needHigherLevelForArena";
    form.errorArg = std::to_string(details.minUseLevel);
}

/// The test is on the cooldown alone, whatever the kind of building.
void TooFarOrBlockedState(Form& form, const FArenaDetails& details, const std::string& kilometres) {
    if (details.libraryBlockedCooldown < 1) {
        form.errorKey = "key.error.buildingTooFar";
        form.errorArg = kilometres;
    } else {
        form.errorKey = "key.error.libraryBlocked";
        form.errorArg = TimeSpanEx::ToUserString(details.libraryBlockedCooldown);
    }
}

void DetailsState(Form& form, const FArenaDetails& details, std::optional<AllianceType> player, bool tooFar) {
    if (details.canAddDefender) {
        form.addShown = true;
        // For a barred alliance the add button is shown, but addInteractable keeps its default of
        // false and the countdown is asked for instead. A player without an alliance does not
        // enter this branch.
        if (details.restrictedForAllianceToCapture && player && *details.restrictedForAllianceToCapture == *player) {
            form.restrictionCountdown = true;
        } else {
            form.addInteractable = !tooFar || details.HasRemoteBuildingControlCharges();
        }
    }
    // Remote charges help only with adding a defender; an attack needs the player to be near,
    // however many are left.
    form.fightInteractable = details.canAttack && !tooFar;
}

/// Follows the too-far-or-blocked state too, which had hidden the add button; the button keeps its interactable state.
void RemoteCounter(Form& form, const FArenaDetails& details, bool tooFar) {
    if (details.remoteBuildingControlChargesMaxCount == 0 || !details.canAddDefender || !tooFar) return;
    form.addShown = true;
    form.remoteShown = true;
    // With a maximum of 5 and 2 used, 3 are left.
    form.remoteChargesLeft = details.remoteBuildingControlChargesMaxCount - details.remoteBuildingControlChargesUsed;
    form.remoteCountdown = !details.HasRemoteBuildingControlCharges();
}

} // namespace

Relation RelationOf(std::optional<AllianceType> owner, std::optional<AllianceType> player) {
    if (!owner || !player) return Relation::Neither;
    return *owner == *player ? Relation::Own : Relation::Enemy;
}

Form FormFor(const FArenaDetails& details, int playerLevel, std::optional<AllianceType> playerAlliance, bool tooFar,
             const std::string& kilometres) {
    Form form;
    // The level test comes first, so a player below the level gets neither the distance text nor
    // the add button.
    if (playerLevel < details.minUseLevel) {
        form.state = State::NeedLevel;
        LevelState(form, details);
    } else if ((tooFar && details.remoteBuildingControlChargesMaxCount == 0) ||
               (details.buildingType == BuildingType::LIBRARY && details.libraryBlockedCooldown > 0)) {
        // Distance alone leads here only when the building has no remote charges at all. With a
        // maximum above zero a distant building gets the Details state, unless it is a library
        // still on its cooldown.
        form.state = State::TooFarOrBlocked;
        TooFarOrBlockedState(form, details, kilometres);
        RemoteCounter(form, details, tooFar);
    } else {
        form.state = State::Details;
        DetailsState(form, details, playerAlliance, tooFar);
        RemoteCounter(form, details, tooFar);
    }
    const Relation relation = RelationOf(details.ownerAlliance, playerAlliance);
    // This runs after each of the three states. If the building cannot be attacked, the protection
    // text replaces a level or distance text, and the argument goes with the text it belonged to.
    if (details.protectionRemainingTime > 0) {
        form.protectionForOwn = relation == Relation::Own;
        form.protectionForAttacker = relation == Relation::Enemy;
        if (!details.canAttack) {
            form.errorKey = "key.error.arenaUnderProtection";
            form.errorArg.clear();
        }
    }
    form.experienceShown = form.fightShown = details.level > 0;
    return form;
}

// Replaces the old list. Four ids give six slots, the last two empty; eight ids stay eight.
void AttackerSlots::Propose(const std::vector<std::string>& ids) {
    _slots.assign(ids.begin(), ids.end());
    while (int(_slots.size()) < minSlots)
        _slots.emplace_back();
}

int AttackerSlots::IndexOf(const std::string& id) const {
    // An empty slot equals no id, so it is never found, not even for an empty string.
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i] == id) return int(i);
    return -1;
}

int AttackerSlots::Choose(int cellIndex, const Slot& pressed, const std::string& chosen) {
    // A filled slot is looked up by its creature and the passed index is dropped; only an empty
    // slot relies on the index.
    if (pressed) cellIndex = IndexOf(*pressed);
    if (cellIndex < 0 || cellIndex >= int(_slots.size())) return -1;
    const int other = IndexOf(chosen);
    // The swap: with A, B, C and A pressed, choosing C gives C, B, A and returns 2. Pressing an
    // empty slot moves the creature and leaves its old slot empty.
    if (other >= 0) _slots[size_t(other)] = pressed;
    _slots[size_t(cellIndex)] = chosen;
    return other;
}

std::vector<std::string> AttackerSlots::Chosen() const {
    std::vector<std::string> chosen;
    // Gaps close up, so an index here need not be the slot's index.
    for (const Slot& slot : _slots)
        if (slot) chosen.push_back(*slot);
    return chosen;
}

AllianceButtons AllianceButtonsFor(const FAllianceChooseRequest& request) {
    AllianceButtons buttons;
    // Without a recommendation both sides are open, whatever an earlier showing set.
    if (!request.recommendedType) return buttons;
    // Red recommended as the one option shows red with its bonus, hides blue and marks blue
    // unavailable; without oneOption both stay shown and only the bonus differs.
    const bool red = *request.recommendedType == AllianceType::RED;
    buttons.redBonus = red;
    buttons.blueBonus = !red;
    buttons.redShown = red || !request.oneOption;
    buttons.blueShown = !red || !request.oneOption;
    buttons.redUnavailable = !red && request.oneOption;
    buttons.blueUnavailable = red && request.oneOption;
    return buttons;
}

void SortOwnedObjects(std::vector<Ptr<FActiveObject>>& objects, double (*distance)(const FActiveObject&)) {
    struct Keyed {
        double distance;
        size_t order;
        Ptr<FActiveObject> object;
    };
    // Each distance is computed once here, not at every comparison of the sort.
    std::vector<Keyed> keyed;
    keyed.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        keyed.push_back({distance(*objects[i]), i, objects[i]});
    // Equal keys keep the server's order.
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        const FActiveObject &x = *a.object, &y = *b.object;
        if (x.lost != y.lost) return x.lost;
        if (x.favorite != y.favorite) return x.favorite;
        if (x.protection != y.protection) return x.protection;
        if (x.defenderCpBuff != y.defenderCpBuff) return x.defenderCpBuff;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    });
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i] = keyed[i].object;
}

bool HasTribute(const FActiveObjectsUpdate& update) {
    return update.dust != 0 || std::fabs(update.coinsPrecise) >= PreciseDelta;
}

int StepIndex(int current, int step, int count) {
    // In a row of 3, a step of 1 from index 2 stays at 2. An empty row gives 0, so the caller must
    // check the count before indexing.
    return std::max(0, std::min(current + step, count - 1));
}

int KeptIndex(const std::vector<std::string>& ids, const std::optional<std::string>& shown, int index) {
    if (shown)
        if (const auto found = std::ranges::find(ids, *shown); found != ids.end()) return int(found - ids.begin());
    return StepIndex(index, 0, int(ids.size()));
}

} // namespace KorvelithGo::ArenaRules
