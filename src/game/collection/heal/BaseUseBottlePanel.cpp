/*
 * Takes the potion chooser from a reading of the bag to a used potion. Open asks the bag cache,
 * ShowPotions makes the panel under the caller's container on the first delivery, and UpdateData
 * fills it with the potions that suit the mode. A slot's tap reaches UsePotion, which checks the
 * creature, takes the potion out of the cache and calls the server; OnUsed then writes the new hit
 * points and redraws or closes. The heal flag picks the filter, the texts and the ending, and the
 * creature record is shared with the caller.
 */
#include "game/collection/heal/BaseUseBottlePanel.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/SidewaysRow.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/shop/ShopController.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "util/Utils.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

bool Passes(bool isHeal, ItemType type) {
    return isHeal ? ItemTypeEx::IsHeal(type) : ItemTypeEx::IsResurrection(type);
}

} // namespace

BaseUseBottlePanel* BaseUseBottlePanel::ShowPotions(const Ptr<FBagUpdate>& bag, Ptr<FUserCreature> creature,
                                                    Container& panelContainer, Action onPanelClose, bool isHeal) {
    // The object's name marks a chooser that is already there, so a second one is not laid over
    // it. OnHide changes the name, which lifts this block.
    for (int i = 0; i < panelContainer.ChildCount(); ++i)
        if (panelContainer.Child(i).Name() == objectName) return nullptr;
    GameObject& made = Prefabs::ui.usePotionPanel.Get().Instantiate();
    made.SetName(std::string(objectName));
    GameObjectEx::SetParent(made, &panelContainer);
    // Stays inactive until Show has filled it and starts the fade.
    made.SetActive(false);
    auto& chooser = made.Get<UsePotionPanel>();
    chooser.title->SetText(
        LocalizationManager::ToUpper(Localized(isHeal ? "key.potionUseMenu.title" : "key.resurrectionUseMenu.title")));
    chooser.Show(std::move(creature), bag->items, Bind(&chooser, &BaseUseBottlePanel::UsePotion),
                 std::move(onPanelClose), isHeal);
    return &chooser;
}

void BaseUseBottlePanel::Open(Ptr<FUserCreature> creature, Container& panelContainer, Action onPanelClose,
                              Callback<void(BaseUseBottlePanel&)> onShown, bool isHeal) {
    // What this tap opened; the deliveries after the first redraw only that one, and only while it is open.
    struct Opening {
        bool delivered = false;
        Ref<BaseUseBottlePanel> chooser;
    };
    const auto opening = std::make_shared<Opening>();
    // The bag may arrive after the caller's screen has gone, so the callback keeps a reference it
    // can test.
    const Ref<GameObject> container = &panelContainer;
    Cache::Bag().Update([=](Ptr<FBagUpdate> bag) {
        // The delivery is marked before any return. If the container is gone at the first one, or
        // ShowPotions refuses, the chooser stays null and later deliveries open nothing.
        if (std::exchange(opening->delivered, true)) {
            if (opening->chooser && opening->chooser->IsOpen()) opening->chooser->UpdateData(creature, bag->items);
            return;
        }
        if (!container) return;
        opening->chooser = ShowPotions(bag, creature, *container, onPanelClose, isHeal);
        if (opening->chooser && onShown) onShown(*opening->chooser);
    });
}

void UsePotionPanel::ShowUsePotionDialog(Ptr<FUserCreature> creature, Container& panelContainer, Action onPanelClose,
                                         Callback<void(BaseUseBottlePanel&)> onShown) {
    Open(std::move(creature), panelContainer, std::move(onPanelClose), std::move(onShown), true);
}

void UseResurrectionPanel::ShowUseResurrectionDialog(Ptr<FUserCreature> creature,
                                                     BaseUseBottlePanel::Container& panelContainer, Action onPanelClose,
                                                     Callback<void(BaseUseBottlePanel&)> onShown) {
    BaseUseBottlePanel::Open(std::move(creature), panelContainer, std::move(onPanelClose), std::move(onShown), false);
}

void BaseUseBottlePanel::Show(Ptr<FUserCreature> creature, const std::vector<Ptr<FBagItem>>& bagItems,
                              Callback<void(ItemType)> onPotionUse, Action onPanelClose, bool isHeal) {
    // Set first, because UpdateData filters and picks its texts by it. The use callback can
    // follow, since a slot reads it only when tapped.
    _isHeal = isHeal;
    UpdateData(creature, bagItems);
    _onPotionUse = std::move(onPotionUse);
    _onPanelClose = std::move(onPanelClose);
    _open = true;
    ShowWithFadeEffect();
}

bool BaseUseBottlePanel::IsOpen() const {
    return _open;
}

void BaseUseBottlePanel::UpdateData(const Ptr<FUserCreature>& creature, const std::vector<Ptr<FBagItem>>& bagItems) {
    _creature = creature;
    std::vector<Ptr<FBagItem>> kept;
    for (const Ptr<FBagItem>& item : bagItems)
        if (Passes(_isHeal, item->type)) kept.push_back(item);

    CreatureHp->SetText(fmt::format("{} / {} {}", Utils::FormatHPValue(creature->hp, creature->totalHp),
                                    Utils::FormatHPValue(creature->totalHp), Localized("key.creature.details.hp")));
    // A total of zero gives an empty bar instead of a division by zero.
    hpFiller->SetFillAmount(creature->totalHp > 0 ? creature->hp / creature->totalHp : 0);
    CreatureDetailsScreen::SetCreatureModel(*creature, *CreatureModelPos, nullptr, "UsePotionLayer");

    // Slots are rebuilt on each call, so none keeps an old count.
    GameObjectEx::ClearChildren(*PotionsList);
    for (const Ptr<FBagItem>& item : kept) {
        GameObject& slot = PotionSlotTemplate.Instantiate(PotionsList.Get());
        slot.SetActive(true);
        slot.Find("ItemPic", Search::IncludeInactive)->Get<Image>().SetTexture(Sprites::GetItemByName(item->type));
        slot.Find("count", Search::IncludeInactive)->Get<Text>().SetText(fmt::format("×{}", item->count));
        // Copied out so that the listener holds just the type and not the bag item.
        const ItemType type = item->type;
        slot.Get<Button>().onClick.AddListener(Bind(this, [this, type] {
            if (_onPotionUse) _onPotionUse(type);
        }));
    }
    NoItems->SetText(Localized(std::string("key.error.") + (_isHeal ? "noHealPotion" : "noResurrectionPotion")));
    // The message and the title row are opposites: one potion that passes the filter is enough to
    // hide the message and show the title.
    NoItems->Object().SetActive(kept.empty());
    Title->SetActive(!kept.empty());

    AlignSidewaysRow(RectTransform::Of(*PotionsList), kept.size());
    // At most one background matches the creature's element; if none does, they are all hidden.
    for (const auto& [element, background] : backgrounds)
        if (background) background->SetActive(element == creature->elementType);
}

void BaseUseBottlePanel::UpdateData() {
    // With nothing cached the bag counts as empty, so the panel shows its no-potion message
    // instead of failing.
    const Ptr<FBagUpdate> bag = Cache::Bag().GetCachedValue();
    UpdateData(_creature, bag ? bag->items : std::vector<Ptr<FBagItem>>{});
}

void BaseUseBottlePanel::SetProcessing(bool value) {
    for (Button* button : PotionsList->FindAllInChildren<Button>(Search::IncludeInactive))
        button->SetInteractable(!value);
}

void BaseUseBottlePanel::UsePotion(ItemType type) {
    // Both refusals come before the cache and the server are touched, so no potion is spent on a
    // creature that cannot use it.
    if (_isHeal && !_creature->IsDamaged())
        return FadeNotification::Show(Localized("key.error.cantHealHealthyCreature"));
    if (!_isHeal && !_creature->IsDead())
        return FadeNotification::Show(Localized("key.error.cantRessurectAliveCreature"));
    // Blocks further taps until the answer comes. Both outcomes must lift it again, or the slots
    // would stay dead.
    SetProcessing(true);
    // Out of the cache at once; a refusal leaves it one short until the next read, which every opening makes.
    Cache::Bag().RemoveFromCache(type, 1);
    // Success goes to a static method with its own references, so the new hit points reach the
    // shared record even if the panel is gone by then. A failure changes only what the panel
    // shows.
    const Ref<BaseUseBottlePanel> panel = this;
    const Ptr<FUserCreature> creature = _creature;
    const bool isHeal = _isHeal;
    Services::userCreature.UsePotion(type, creature->id)
        .OnSuccess([panel, creature, isHeal](float hp) { OnUsed(panel, creature, isHeal, hp); })
        .OnFail(Bind(this, [this](const Ptr<FServiceError>& error) {
            FadeNotification::ShowError(error);
            SetProcessing(false);
        }));
}

void BaseUseBottlePanel::OnUsed(Ref<BaseUseBottlePanel> panel, Ptr<FUserCreature> creature, bool isHeal, float hp) {
    if (panel) panel->SetProcessing(false);
    // An answer of zero or less leaves the record as it was and keeps a revival chooser open.
    if (hp <= 0) return;
    // The record is the caller's too, which shows the new hit points whether or not the chooser is still there.
    Cache::Bag().Update([panel, creature, isHeal, hp](Ptr<FBagUpdate> bag) {
        creature->hp = hp;
        if (!panel || !panel->IsOpen()) return;
        if (isHeal)
            panel->UpdateData(creature, bag->items);
        else
            panel->Close();
    });
}

void BaseUseBottlePanel::openShop() {
    ShopController& shop = GameContext::i->ShopPanel();
    // The shop offers both sorts whatever the mode; the redraw on its closing filters again, so
    // only potions for this mode get slots.
    shop.ShowFiltered([](ItemType type) { return ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type); });
    shop.onClose = Bind(this, [this] { UpdateData(); });
}

void BaseUseBottlePanel::Close() {
    HideWithFlashEffect();
}

void BaseUseBottlePanel::OnHide() {
    // Cleared before the caller is told, so that a bag delivery set off by its callback no longer
    // redraws this panel.
    _open = false;
    if (_onPanelClose) _onPanelClose();
    // A closed one is on its way out, and must not turn away the next opening in its last second.
    Object().SetName(std::string(objectName) + "Closed");
    Object().DestroyAfter(1);
}

} // namespace KorvelithGo
