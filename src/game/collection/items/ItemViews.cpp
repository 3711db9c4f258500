/*
 * Lays out the use dialog and registers it under `useItemPanel`, leaving its texts, picture and
 * button actions for UseItemPanel::Show to fill.
 */
#include "game/collection/items/ItemViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/items/UseItemPanel.h"
#include "shell/kit/Kit.h"
#include "state/LocalizedText.h"

namespace KorvelithGo {
namespace {

void BuildUseItem(GameObject& root) {
    // The use button is stored twice, as a button and as its localized text, so that Show can
    // change both action and caption.
    auto& dialog = root.Add<UseItemPanel>();
    kit::Dialog(
        root, {
                  kit::Layers({kit::Glow(320, kit::gold), kit::Picture(280).Named("Icon").Into(dialog.icon)}).Size(320),
                  kit::Title().Named("Name").Into(dialog.itemName),
                  kit::Body().Inked(kit::softInk).Lines(4).Named("Description").Into(dialog.description),
                  kit::PrimaryButton("key.button.use").Named("Use").Into(dialog.buttonUse).Into(dialog.buttonUseText),
                  kit::TextButton("key.button.cancel.pure").Named("Cancel").OnBackKey().Into(dialog.buttonClose),
              });
}

} // namespace

void RegisterItemViews() {
    useItemPanel.Register(BuildUseItem);
}

} // namespace KorvelithGo
