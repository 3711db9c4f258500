// What the features add to the sandbox: handlers, controls, and their share in the rules that all have in common.
#pragma once

#include "map/Coordinates.h"
#include "sandbox/Dispatcher.h"
#include "sandbox/Prelude.h"
#include "sandbox/Words.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace maps {
struct Coordinates;
}

namespace sandbox {

class Call;

class Features : public Dispatcher<Call> {
public:
    struct Control {
        std::string usage, help;
        std::function<void(Call&, Words&)> run;
    };

    /// The leading lower-case words of `usage` name it, and the longest name wins: "give coins N". It runs like a call
    /// of the account that signed in last, and must take all of its words.
    void AddControl(std::string usage, std::string help, std::function<void(Call&, Words&)> run);
    /// Takes the control's name off `words`. Throws when there is none.
    const Control& FindControl(Words& words) const;
    std::string Help() const;

    template <class... Args>
    using Hooks = std::vector<std::function<void(Call&, Args...)>>;

    /// A new account has its profile and its first goods.
    Hooks<> onNewAccount;
    /// The account is being made a stocked mid-level player.
    Hooks<> onStocked;
    Hooks<int> onLevelReached;
    /// The common fields of the player's state are filled; add the feature's.
    Hooks<FAvaUpdate&> onAvatarUpdate;
    /// What a feature adds to every update that a reply carries.
    Hooks<std::vector<Ptr<FBaseItemUpdate>>&> onUpdate;
    /// A rewarded video of that reward was watched to its end.
    Hooks<const std::string&> onVideoRewarded;
    /// The phone reported where it is, before the reply is built.
    Hooks<const maps::Coordinates&> onPlace;
    /// The buildings of a tile that a refresh sends: a feature fills in its kinds' state for this player.
    Hooks<const std::vector<Ptr<FBuilding>>&> onDressBuildings;
    /// A world refresh: add the feature's items to its reply.
    Hooks<const FUpdateRequest&, std::vector<Ptr<FBaseItemUpdate>>&> onWorldUpdate;
    /// Using a building of a kind that a feature has, rather than a stop.
    std::map<BuildingType, std::function<Ptr<FUpdate>(Call&, const FClientRequest&, const Ptr<FBuilding>&)>>
        buildingUsers;
    /// A stop was spun, and a wild creature caught (`newKind` when the bestiary had none of its kind).
    Hooks<const FBuilding&> onStopSpun;
    Hooks<CreatureType, bool> onCreatureCaught;
    /// A kind that the bestiary had none of came by a hatched egg or an evolution.
    Hooks<CreatureType> onNewKindOwned;
    /// A refresh from a known place, before the player's state is built: add the feature's pushes.
    Hooks<const maps::Coordinates&, std::vector<Ptr<FBaseItemUpdate>>&> onLookAround;
    /// For items that are not kept in the bag, such as eggs: takes a count of them, and tells how many found room.
    std::map<ItemType, std::function<int(Call&, ItemType, int)>> itemKeepers;

private:
    std::map<std::string, Control> _controls;
};

/// Calls each feature's Register function.
void RegisterFeatures(Features& features);

} // namespace sandbox
