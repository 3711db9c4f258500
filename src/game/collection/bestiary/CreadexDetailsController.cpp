/*
 * Fills the page of one species and moves between the pages of its evolution line. Prepare writes
 * the labels, starts the loading of the model and builds the chain cells; OnModelLoaded then
 * finishes the model's placing. A tap on a chain cell shows the screen again and calls Prepare
 * with that member. The close action is passed along from page to page, and Close runs it or, if
 * there is none, returns to the world.
 */
#include "game/collection/bestiary/CreadexDetailsController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/SidewaysRow.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/tile/CreatureTierController.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexChain.h"
#include "protocol/messages/FCreadexEntry.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// One offset shared by several species, which are listed by the names of their enum values.
struct Lift {
    Vec3 offset;
    std::initializer_list<std::string_view> creatures;
};

const Lift lifts[] = {
    {{0, 0.1f, 0}, {"MONSTER_WATER_8",        "MONSTER_WATER_10",      "MONSTER_FIRE_4",        "MONSTER_FIRE_15",
                    "MONSTER_EARTH_6",        "MONSTER_EARTH_8",       "MONSTER_EARTH_16",      "MONSTER_WIND_14",
                    "MONSTER_DUNGEON_1",      "MONSTER_DUNGEON_5",     "MONSTER_DUNGEON_13",    "MONSTER_DUNGEON_14",
                    "MONSTER_DUNGEON_16",     "MONSTER_DUNGEON_20",    "MONSTER_DUNGEON_24",    "MONSTER_DUNGEON_25",
                    "MONSTER_DUNGEON_XMAS_6", "MONSTER_WIND_XMAS_3",   "MONSTER_FIRE_APR_1",    "MONSTER_FIRE_APR_2",
                    "MONSTER_DUNGEON_APR_2",  "MONSTER_DUNGEON_JUN_1", "MONSTER_DUNGEON_JUN_2", "MONSTER_WATER_HOL_2",
                    "MONSTER_WATER_WIN_1",    "MONSTER_WATER_WIN_2",   "MONSTER_WATER_SPR_1",   "MONSTER_WATER_SPR_2",
                    "MONSTER_FIRE_NEXT_1",    "MONSTER_FIRE_SPR_1",    "MONSTER_FIRE_SPR_2",    "MONSTER_EARTH_WIN_1",
                    "MONSTER_EARTH_WIN_2",    "MONSTER_EARTH_WIN_3",   "MONSTER_EARTH_SPR_2",   "MONSTER_DUNGEON_WIN_2",
                    "MONSTER_EARTH_HW",       "MONSTER_WATER_HW",      "MONSTER_EARTH_SP_1"}},
    {{0, 0.2f, 0},
     {"MONSTER_EARTH_7", "MONSTER_WATER_XMAS_4", "MONSTER_WIND_LOV_5", "MONSTER_WATER_APR_3", "MONSTER_WATER_JUN_3",
      "MONSTER_WATER_NEXT_2", "MONSTER_WIND_NEXT_2", "MONSTER_WIND_SPR_2", "MONSTER_FIRE_HOL_2",
      "MONSTER_DUNGEON_NEXT_3", "MONSTER_DUNGEON_HOL_2", "MONSTER_DUNGEON_SPR_3", "MONSTER_WIND_HW"}},
    {{0, 0.27f, 0}, {"MONSTER_WATER_XMAS_5"}},
    {{0, 0.1f, 0.3f}, {"MONSTER_WIND_APR_3", "MONSTER_WIND_WIN_4", "MONSTER_WIND_WIN_5", "MONSTER_FIRE_HOL_3"}},
    {{0, 0.1f, 0.7f}, {"MONSTER_WIND_HOL_2"}},
};

// The position in the list counted from 1, as the grid numbers its slots: the entry at index 4
// gives 5. A species that the list lacks gives 0, which FillChain takes as having no page.
int NumberOf(const FCreadex& creadex, CreatureType creature) {
    const auto found = std::ranges::find(creadex.entries, creature, &FCreadexEntry::name);
    return found == creadex.entries.end() ? 0 : int(found - creadex.entries.begin()) + 1;
}

} // namespace

// Searches the groups in order and takes the first that holds the name, so a species listed twice
// would get the earlier offset. MONSTER_WATER_XMAS_5 is found in the third group and gives (0,
// 0.27, 0); a name in no group gives zero and leaves the model where it was placed.
Vec3 CreadexModels::Offset(CreatureType creature) {
    const std::string_view name = EnumName(creature);
    for (const Lift& lift : lifts)
        if (std::ranges::find(lift.creatures, name) != lift.creatures.end()) return lift.offset;
    return Vec3(0);
}

void CreadexEvolveChain::OnCreatureClick() {
    if (onClick) onClick();
}

void CreadexDetailsController::Prepare(Ptr<FCreadexEntry> entry, int index, Ptr<FCreadex> creadex, Action onClose) {
    // Stored before FillChain runs, since that copies it into the cells' actions.
    _onClose = std::move(onClose);
    // Pads to three digits: 7 becomes "007", while 1234 stays whole.
    indexLabel->SetText(fmt::format("{:03}", index));
    title->SetText(LocalizedTitles::Creature(std::nullopt, entry->name));
    caught->SetText(LocalizationManager::ToUpper(Localized("key.creadex.detail.caught", entry->caughtQuantity)));
    elementImg->SetTexture(Sprites::GetElement(entry->element));

    GameObjectEx::ClearChildren(*creatureContainer);
    // The old animator belongs to the model just cleared. Until OnModelLoaded finds a new one, a
    // tap on the creature does nothing.
    _animator = nullptr;
    if (tierController) tierController->Init(entry->tier);
    // Set ahead of the instantiation, because OnModelLoaded reads it to choose the offset.
    _shown = entry->name;
    _model = Prefabs::creatures().InstantiateCreature(entry->name, false, *creatureContainer,
                                                      Bind(this, &CreadexDetailsController::OnModelLoaded));
    _model->SetLayersRecursively("CreatureDetails");
    FillChain(*entry, creadex);
}

// Runs as the callback of the instantiation in Prepare. After a failed load the animator stays
// null and the position is left alone.
void CreadexDetailsController::OnModelLoaded(GameObject& model, bool loaded) {
    if (!loaded) return;
    _animator = model.FindInChildren<Animator>(Search::IncludeInactive);
    if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
        placing->SetPosition(false);
    // The offset is added to the position that the placing manager has set, so this must come
    // after it; in the other order the placing could overwrite the lift.
    model.Pose().SetPosition(model.Pose().Position() + CreadexModels::Offset(_shown));
}

void CreadexDetailsController::FillChain(const FCreadexEntry& entry, const Ptr<FCreadex>& creadex) {
    if (silhouettePanel) silhouettePanel->SetActive(false);
    GameObjectEx::ClearChildren(*chainContainer);
    // A line with a single member counts as no chain: the evolution objects are hidden and no
    // cells are made. The old cells are already cleared by then, so none remain from the species
    // shown before.
    const bool hasChain = entry.chain && entry.chain->size() > 1;
    for (const Ref<GameObject>& each : evolutionObjects)
        if (each) each->SetActive(hasChain);
    if (!hasChain) return;

    const std::vector<Ptr<FCreadexChain>>& chain = *entry.chain;
    // The cells' actions capture this copy rather than the field, which the next Prepare replaces.
    const Action onClose = _onClose;
    for (size_t i = 0; i < chain.size(); ++i) {
        const FCreadexChain& member = *chain[i];
        auto& cell = tempalte.Instantiate(chainContainer.Get()).Get<CreadexEvolveChain>();
        cell.Object().SetActive(true);
        const int number = NumberOf(*creadex, member.creature);
        cell.Init(member.creature, member.seen, member.caught, member.ancient, number);
        cell.tierBg->SetTexture(Sprites::GetTier(member.tier));
        cell.label->SetText(member.seen ? LocalizedTitles::Creature(std::nullopt, member.creature) : "???");
        // An arrow leads on to the next cell, so the last has none: of three members, the first
        // two show it.
        cell.arrow->SetActive(i + 1 < chain.size());
        // A member that the bestiary lacks has no page to lead to.
        if (member.creature == entry.name || !member.seen || number == 0) continue;
        // The number counts from 1 and the index from 0. The check above has ruled out 0, which
        // would otherwise wrap round to a huge index.
        const Ptr<FCreadexEntry> target = creadex->entries.at(size_t(number - 1));
        cell.onClick = [target, number, creadex, onClose] {
            GameContext::i->ShowScreen(
                Prefabs::screens[ClientScreen::CREADEX],
                [target, number, creadex, onClose](GameObject& screen) {
                    screen.Get<CreadexDetailsController>().Prepare(target, number, creadex, onClose);
                },
                nullptr);
        };
    }

    // The same limit as in AlignSidewaysRow: three cells are centred and fixed, four start at the
    // left edge and scroll. Change both together, or a row may overflow without scrolling.
    const bool scrolls = chain.size() > 3;
    if (chainScroll)
        if (auto* view = chainScroll->TryGet<ScrollView>()) view->SetEnabled(scrolls);
    AlignSidewaysRow(RectTransform::Of(*chainContainer), chain.size());
}

std::vector<CreadexEvolveChain*> CreadexDetailsController::ChainCells() const {
    return chainContainer->FindAllInChildren<CreadexEvolveChain>();
}

void CreadexDetailsController::OnCreatureClick() {
    if (_animator) _animator->SetTrigger("Exp");
}

// The close action takes over entirely, the world screen included; the one from the grid calls
// ShowWorldScreen itself, with false.
void CreadexDetailsController::Close() {
    if (_onClose) return _onClose();
    GameContext::i->ShowWorldScreen(true);
}

} // namespace KorvelithGo
