// The panel over an opened chest: its button asks for the contents, which pop out as bubbles, and it closes itself
// 16 s later. A world panel, not a dialog.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Timer.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class DropAnimComponent;

class ChestPanel final : public Component {
public:
    static constexpr double closeAfter = 16; ///< seconds after the result

    Ref<Text> responseTxt, errorText;
    Ref<GameObject> errorContainer, openButton;
    Ref<DropAnimComponent> dropAnimation;

    void ShowChest(GameObject& chest, Callback<void(bool)> onExit);
    /// Ends the panel's life with this chest; level-up loot of the result goes out here, once.
    void Close(bool isPick);
    void MakeClose();
    bool IsOpened() const { return _onPickPress; }
    void OnPick();
    /// The chest's contents have come.
    void OnOpened(Ptr<FOpenChestResult> result);
    /// Counts the chests shown, so that a late answer knows whether its chest is still the one on the panel.
    unsigned Showing() const { return _showing; }
    /// The answer to the open button pressed while `showing` was shown. When the panel has closed or shows another
    /// chest since, the contents only reach the feed and the bag.
    static void OnResult(Ref<ChestPanel> panel, unsigned showing, Ptr<FOpenChestResult> result);
    /// A refusal hides its own chest, and closes the panel only while the panel still shows it.
    void OnRefused(unsigned showing, Ref<GameObject> chest, Ptr<FServiceError> error);

private:
    bool StillShows(unsigned showing) const;
    void ShowWorld(bool show);

    Callback<void(bool)> _onExit;
    Ref<GameObject> _chest;
    unsigned _showing = 0;
    bool _onPickPress = false;
    bool isSuccessOpen = false;
    Ptr<FLoot> _levelUpLoot;
    Timer _closing;
};

} // namespace KorvelithGo
