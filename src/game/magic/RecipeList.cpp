/*
 * Builds the rows of the player's recipes and sends a press on a row to that row's callback. The
 * list reads the recipe levels from UserProfile and makes its rows anew each time it is enabled.
 * New rows dispatch ALTAR_RECIPE_SELECTED by default; a callback given to SelectionMode takes the
 * place of that. The chooser dialog makes a fresh list for each Show and puts it in selection mode
 * with the caller's callback.
 */
#include "game/magic/RecipeList.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/MagicRules.h"
#include "game/world/WorldContext.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/EventBus.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

// A recipe's row

void AltarRecipeRowView::SetData(RecipeType recipe, int level) {
    _recipe = recipe;
    recipeImg->SetTexture(Sprites::GetRecipeByName(EnumName(recipe)));
    recipeName->SetText(LocalizedTitles::Recipe(recipe, level));
    description->SetText(LocalizedTitles::RecipeDescr(recipe, level));
    GameObjectEx::ClearChildren(*grid);
    for (const ItemType rune : MagicRules::RunesOf(*UserProfile::config, recipe, level))
        GameObjectEx::InstantiateChild(*grid, runeIconTemplate).Get<Image>().SetTexture(Sprites::GetItemByName(rune));
}

void AltarRecipeRowView::SetOnClick(RecipeChoice onClick) {
    _onClick = std::move(onClick);
    // The button is enabled even when the callback is empty; UseRecipe then ignores the press.
    button->SetInteractable(true);
}

void AltarRecipeRowView::UseRecipe() {
    if (_onClick) _onClick(_recipe);
}

// The list

void RecipeListController::OnEnable() {
    TabPanel::OnEnable();
    UpdateRecipes(UserProfile::avaUpdate->recipeLevels);
    // UpdateRecipes has just given the new rows the default callback, so a stored choice has to be
    // put on them after it, not before.
    if (_selection) SelectionMode(_selection);
}

void RecipeListController::UpdateRecipes(const OrderedMap<RecipeType, int>& recipes) {
    noRecipesText->SetActive(recipes.empty());
    GameObjectEx::ClearChildren(*recipesList);
    for (const auto& [recipe, level] : recipes) {
        auto& row = GameObjectEx::InstantiateChild(*recipesList, rowTemplate).Get<AltarRecipeRowView>();
        row.SetData(recipe, level);
        row.SetOnClick([](RecipeType chosen) { EventBus::ALTAR_RECIPE_SELECTED.Dispatch(chosen); });
    }
    StartRoutine(GameObjectEx::DelayAutoLayout(recipesList));
}

void RecipeListController::SelectionMode(RecipeChoice onSelect) {
    // Kept as well as handed out, because the rows present now are thrown away by the next
    // UpdateRecipes.
    _selection = onSelect;
    for (AltarRecipeRowView* row : recipesList->FindAllInChildren<AltarRecipeRowView>(Search::IncludeInactive))
        row->SetOnClick(onSelect);
}

// The chooser

SelectRecipeDialog& SelectRecipeDialog::Get() {
    return WorldContext::i->GetPanel<SelectRecipeDialog>(Prefabs::ui.selectRecipe);
}

void SelectRecipeDialog::Show(RecipeChoice onSelect) {
    DialogBehaviour::Show();
    GameObjectEx::ClearChildren(*content);
    GameObject& list = GameObjectEx::InstantiateChild(*content, recipeList);
    list.SetActive(true);
    // This works whether or not the list has been enabled yet: rows already built get the callback
    // here, and rows built later take the stored one in OnEnable.
    list.Get<RecipeListController>().SelectionMode(std::move(onSelect));
}

} // namespace KorvelithGo
