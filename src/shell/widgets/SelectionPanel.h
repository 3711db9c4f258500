// A button that unfolds a menu of choices.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "util/Prelude.h"

namespace KorvelithGo {

struct MenuItem {
    std::string Name; ///< a localization key
    TexturePtr Icon;
    Action OnClick;
};

/// The menu itself; its object also has the Unfolding.
class SelectionPanelEffect final : public Component {
public:
    void Show();
    void Hide();
};

class SelectionPanel final : public Component {
public:
    /// Makes the rows anew from `Items`.
    void UpdateItems();
    void ShowPanel();
    void HidePanel() { panel->Hide(); }

    std::vector<MenuItem> Items;
    /// The picture on the button, if it has one.
    TexturePtr MainButton;
    /// Where the menu goes, so that it can cover the screen; the button's own parent when there is none.
    Ref<GameObject> Parent;

    Ref<Image> mainImage;
    Ref<SelectionPanelEffect> panel;
    Ref<GameObject> rows;
    /// Holds a Button, a LocalizedText and an Image.
    Template rowTemplate;

    void OnCreate() override;
    void OnStart() override;
};

} // namespace KorvelithGo
