// The small dialog before an item of the bag is used: its picture, name and what it does, and the use button.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/resources/Asset.h"

namespace KorvelithGo {

class LocalizedText;

inline constexpr GameObjectAsset useItemPanel{"UI/UseItemPanel"};

class UseItemPanel final : public DialogBehaviour {
public:
    Ref<Text> itemName, description;
    Ref<Image> icon;
    Ref<Button> buttonUse, buttonClose;
    Ref<LocalizedText> buttonUseText;

    void Show(ItemType item, Action onUseCallback) { Show(item, std::nullopt, std::move(onUseCallback)); }
    void Show(ItemType item, std::optional<std::string> buttonTextKey, Action onUseCallback);
    void Close() { Hide(); }

    using DialogBehaviour::Show;
};

} // namespace KorvelithGo
