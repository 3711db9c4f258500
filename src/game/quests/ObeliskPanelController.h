// The obelisk's dialog: the daily quest page and the weekly quest page, filled from the server's details and refilled
// when the player steps in or out of reach.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class ObeliskPanelController final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;
    void Show(Ptr<FObeliskDetails> details);
    /// Beyond the activation radius; near while there is no position.
    bool isTooFar() const;
    void UpdateForm(const Ptr<FObeliskDetails>& details, bool tooFar);
    void onTooFarChanged(bool tooFar) { UpdateForm(_details, tooFar); }
    /// The once-a-second recheck of the distance.
    void UpdateLabels();

    const Ptr<FObeliskDetails>& Details() const { return _details; }
    /// Whether it is open on that obelisk: a late answer about one that the player has closed opens nothing again.
    bool Shows(const std::string& obeliskId) const;

    void OnStart() override;

private:
    bool prevIsTooFar = false;
    Ptr<FObeliskDetails> _details;
    double _detailsArrival = 0; // real seconds; cool-downs count from here, however often the pages are refilled
};

} // namespace KorvelithGo
