// The recipes that the player owns, as the magic dialog's second page and inside the recipe chooser.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

#include "protocol/Collections.h"

namespace KorvelithGo {

using RecipeChoice = Callback<void(RecipeType)>;

class AltarRecipeRowView final : public Component {
public:
    Ref<Image> recipeImg;
    Ref<Text> description, recipeName;
    Ref<GameObject> grid;
    Ref<Button> button;
    Template runeIconTemplate;

    void SetData(RecipeType recipe, int level);
    void SetOnClick(RecipeChoice onClick);
    void UseRecipe();

private:
    RecipeType _recipe{};
    RecipeChoice _onClick;
};

class RecipeListController final : public TabPanel {
public:
    Ref<GameObject> recipesList, noRecipesText;
    Template rowTemplate;

    void UpdateRecipes(const OrderedMap<RecipeType, int>& recipes);
    /// Every row chooses for `onSelect` instead of raising the selection event.
    void SelectionMode(RecipeChoice onSelect);

    void OnEnable() override;

private:
    RecipeChoice _selection;
};

class SelectRecipeDialog final : public DialogBehaviour {
public:
    static SelectRecipeDialog& Get();

    Template recipeList;
    Ref<GameObject> content;

    using DialogBehaviour::Show;
    void Show(RecipeChoice onSelect);
};

} // namespace KorvelithGo
