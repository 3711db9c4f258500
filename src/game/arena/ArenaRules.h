// What the arena dialog, the attacker slots, the alliance choice and the owned-objects list decide, as plain values:
// the form of a building for a player, the slot list, the choice buttons and the order of owned buildings.
#pragma once

#include "protocol/Forward.h"
#include "protocol/Ptr.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelithGo {

class FActiveObject;
class FActiveObjectsUpdate;
class FAllianceChooseRequest;
class FArenaDetails;

namespace ArenaRules {

enum class Relation { Neither, Own, Enemy };

/// Own and enemy need both alliances; a neutral building or a player without an alliance is neither.
Relation RelationOf(std::optional<AllianceType> owner, std::optional<AllianceType> player);

/// Which of the three forms the dialog draws, and what each element shows.
struct Form {
    enum class State { NeedLevel, TooFarOrBlocked, Details };
    State state = State::Details;
    /// A text key and its argument; none leaves the error line empty.
    std::optional<std::string> errorKey;
    std::string errorArg;
    bool addShown = false, addInteractable = false;
    /// The restriction countdown on the add button, for a building that the player's own alliance may not take.
    bool restrictionCountdown = false;
    bool fightInteractable = false;
    /// The remote-charge counter: shown, and when shown whether it counts the charges down rather than showing them.
    bool remoteShown = false, remoteCountdown = false;
    int remoteChargesLeft = 0;
    bool protectionForOwn = false, protectionForAttacker = false;
    bool fightShown = false, experienceShown = false;
};

/// `kilometres` is the text of the distance to the building, for the too-far message.
Form FormFor(const FArenaDetails& details, int playerLevel, std::optional<AllianceType> playerAlliance, bool tooFar,
             const std::string& kilometres);

/// The slots of the attacker chooser: a creature id, or none for an empty slot.
class AttackerSlots {
public:
    using Slot = std::optional<std::string>;

    /// The proposed ids in order, padded with empty slots up to six.
    void Propose(const std::vector<std::string>& ids);
    /// `cellIndex` is the pressed slot's, or -1 to find `pressed` in the list; `pressed` is the creature that slot
    /// holds. A chosen creature that sits in another slot swaps with the pressed one. Returns that other slot's
    /// index, or -1 when the chosen creature sat in no slot.
    int Choose(int cellIndex, const Slot& pressed, const std::string& chosen);
    /// The slot that holds the creature, or -1.
    int IndexOf(const std::string& id) const;
    /// What the fight sends: the filled slots in order.
    std::vector<std::string> Chosen() const;
    /// What the proposal sends: every slot, the empty ones as none.
    const std::vector<Slot>& Slots() const { return _slots; }
    bool Empty() const { return _slots.empty(); }

    static constexpr int minSlots = 6;

private:
    std::vector<Slot> _slots;
};

/// The alliance choice's buttons.
struct AllianceButtons {
    bool redShown = true, blueShown = true;
    bool redBonus = false, blueBonus = false;
    bool redUnavailable = false, blueUnavailable = false;
};
AllianceButtons AllianceButtonsFor(const FAllianceChooseRequest& request);

/// Lost first, then favourite, protected, with the defender buff, then the nearer. `distance` gives metres.
void SortOwnedObjects(std::vector<Ptr<FActiveObject>>& objects, double (*distance)(const FActiveObject&));

/// Coins below this count as none.
inline constexpr float PreciseDelta = 0.01f;
/// Dust or coins to collect; experience alone is not enough.
bool HasTribute(const FActiveObjectsUpdate& update);

/// The marker row's move: clamped to the row, whatever the step.
int StepIndex(int current, int step, int count);

/// Where the carousel stands over a new list of defenders of the building on view: at the defender it showed, found by
/// its id, or else at its old place, clamped to the new list.
int KeptIndex(const std::vector<std::string>& ids, const std::optional<std::string>& shown, int index);

} // namespace ArenaRules
} // namespace KorvelithGo
