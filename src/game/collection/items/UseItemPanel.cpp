/*
 * Fills the dialog for one item and rewires its buttons at every showing, so one panel can serve
 * one item after another.
 */
#include "game/collection/items/UseItemPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizedText.h"
#include "state/LocalizedTitles.h"

namespace KorvelithGo {

void UseItemPanel::Show(ItemType item, std::optional<std::string> buttonTextKey, Action onUseCallback) {
    itemName->SetText(LocalizedTitles::Item(item));
    description->SetText(LocalizedTitles::ItemDescription(item));
    icon->SetTexture(Sprites::GetItemByName(item));
    Object().SetActive(true);
    Object().MoveToFront();
    DialogBehaviour::Show();
    // Set each time, so a caption such as the shovel's does not linger for the next item.
    buttonUseText->key = buttonTextKey.value_or("key.button.use");
    buttonUseText->Localize();
    // Without this, a second showing would also run the earlier item's action.
    buttonUse->onClick.RemoveAllListeners();
    buttonUse->onClick.AddListener(std::move(onUseCallback));
    buttonUse->onClick.AddListener(Bind(this, &UseItemPanel::Close));
    buttonClose->onClick.RemoveAllListeners();
    buttonClose->onClick.AddListener(Bind(this, &UseItemPanel::Close));
}

} // namespace KorvelithGo
