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

private:
    void OnRefused(Ptr<FServiceError> error);
    void ShowWorld(bool show);

    Callback<void(bool)> _onExit;
    Ref<GameObject> _chest;
    bool _onPickPress = false;
    bool isSuccessOpen = false;
    Ptr<FLoot> _levelUpLoot;
    Timer _closing;
};

} // namespace KorvelithGo
