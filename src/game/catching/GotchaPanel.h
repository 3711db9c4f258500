// The panel after a capture: dust, candies and experience won. Showing it applies the capture to the player's state and
// caches; closing it leads through the bestiary's registration (for a new kind) and the new creature's details back to
// the world.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class GotchaPanel final : public Component {
public:
    void Show(Ptr<FCatchCreatureResult> result);
    void Close();

    Ref<Text> dustValue, candiesValue, expMonsterNew, expMonster, expAccurate, expSpin, strike, totalExp;
    Ref<Image> candyImg;
    Ref<GameObject> expMonsterNewRow, expMonsterRow, expAccurateRaw, expSpinRow, strikeRow;

private:
    Ptr<FCatchCreatureResult> _gotchaResult;
};

/// A capture whose reply came after the player left the catching scene: it is applied as the panel applies it, and the
/// queue of notices shows its registration and details once the screen is free.
void AnnounceCapture(const Ptr<FCatchCreatureResult>& result);

/// Away from the catching scene: to the world screen, or where the player waits for it.
void ShowWorldAfterCatch();

} // namespace KorvelithGo
