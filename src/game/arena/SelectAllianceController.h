// The choice of one of the two alliances, once: it shows the sides, the recommended one with its bonus, confirms the
// choice and sends it. Shown and hidden by activating its object.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class SelectAllianceController final : public Component {
public:
    /// Nothing for a player who has an alliance, nor, unless forced, while no dialog may open of its own accord.
    void Show(Ptr<FAllianceChooseRequest> chooseRequest, Callback<void(AllianceType)> onSuccess, Action onClose,
              bool force);
    void OnSelect(AllianceType type, int bonus, Callback<void(AllianceType)> onSuccess);
    void EnableButtons(bool enable);

    Ref<Button> ButtonRed, ButtonBlue, ButtonClose;
    Ref<GameObject> RedParent, BlueParent;
    Ref<Text> RedNotAvailable, RedBonusText, BlueNotAvailable, BlueBonusText, RedBtnText, BlueBtnText, HeaderText;
};

} // namespace KorvelithGo
