// The buddy: the creature that walks with the player and finds candies of its kind. Shows its model, its name, the
// distance walked and to the next candy, and the candies found; chooses or changes it with the storage as a chooser.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class CreatureWrapper;
class CreatureTileController;

class BuddyPanel final : public DialogBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void SelectBuddy();
    /// Asks first, since the way to the next candy is lost.
    void RefreshBuddy();
    void OnCreatureClick();
    void UpdateBuddyDetails(const Ptr<FAvaUpdate>& avaUpdate);
    void Close() { Hide(); }

    Ref<Text> buddyName, totalDistance, progressText, totalCandies, candyType, description;
    Ref<Box> progressFiller;
    Ref<GameObject> container;
    Ref<Image> candyImg;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnChosen(CreatureTileController& tile);

    Ref<CreatureWrapper> _creatureModel;
    CreatureType _shownKind{};
};

} // namespace KorvelithGo
