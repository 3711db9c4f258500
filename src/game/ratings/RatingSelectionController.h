// The small menu that switches between the three ratings. A rating closed to ordinary players is missing from it,
// for the life of the menu, unless the player is an internal user.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <vector>

namespace KorvelithGo {

class RatingSelectionController final : public DialogBehaviour {
public:
    /// The menu's effect hides it this long before the dialog goes.
    static constexpr float hideSeconds = 0.6f;

    void OpenPanel(GameObject& parent);
    void ShowCollectorRating() { Choose(0); }
    void ShowWizardRating() { Choose(1); }
    void ShowContestRating() { Choose(2); }
    void Hide() override;

    /// One a rating, in its number's order.
    std::vector<Ref<GameObject>> items;
    Ref<GameObject> menu;

protected:
    bool DeactivateWorld() const override { return true; }

private:
    void Choose(int rating);

    Ref<GameObject> _parent;
};

/// Which of the three ratings the menu offers: a closed one only to an internal user.
std::vector<bool> OfferedRatings(const FConfig& config, bool internalUser);

} // namespace KorvelithGo
