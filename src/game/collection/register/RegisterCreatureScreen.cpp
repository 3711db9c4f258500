/*
 * Shows a newly obtained creature with its model and a strip of bestiary cells. Prepare must run
 * first: it loads the model, fills the strip and remembers the creature's own cell in
 * _currentItem. PlaceCoverImg and ReplaceSilhouette later act on that cell, and do nothing when
 * the bestiary had no entry for the creature. Close calls the action that Prepare stored.
 */
#include "game/collection/register/RegisterCreatureScreen.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexEntry.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizedTitles.h"

#include <fmt/format.h>

namespace KorvelithGo {

// Seen and caught gives the picture in white, seen alone a tinted silhouette. An unseen cell gets
// no texture here and shows its number instead, padded to three digits: 7 becomes 007.
void RegisterCreatureItem::Init(CreatureType creature, bool seen, bool caught, bool ancient, int idx) {
    Color color = colors::white;
    if (seen) {
        image->SetTexture(caught ? Prefabs::creatures().GetIconByName(creature, ancient)
                                 : Prefabs::creatures().GetSilhouetteByName(creature));
        if (!caught) color = SeenColor;
    } else if (!caught) {
        color = GetTransColor();
    }
    image->SetColor(color);
    index->Object().SetActive(!seen);
    index->SetText(fmt::format("{:03}", idx));
}

std::pair<int, int> RegisterCreatureScreen::StripWindow(int position, int entries) {
    constexpr int cells = 8, place = 6;
    // The upper bound keeps the strip full at the end of the list, and the outer max wins when
    // there are fewer entries than cells. With 151 entries, position 20 starts at 14 and position
    // 150 at 143, where the creature stands eighth; with 5 entries the strip starts at 0 and shows
    // 5.
    const int start = position < 0 ? 0 : std::max(0, std::min(position - place, entries - cells));
    return {start, std::min(cells, entries)};
}

void RegisterCreatureScreen::Prepare(CreatureType creature, bool ancient, const Ptr<FCreadex>& creadex,
                                     Action onClose) {
    _onClose = std::move(onClose);
    _currentCreature = creature;
    // Cleared before the old cells go, so it can't keep pointing at a cell of an earlier strip.
    _currentItem = nullptr;
    creatureName->SetText(LocalizedTitles::Creature(std::nullopt, creature));
    GameObjectEx::ClearChildren(*creadexGrid);
    silhouettePanel->SetActive(false);
    GameObjectEx::ClearChildren(*creatureContainer);
    Prefabs::creatures().InstantiateCreature(creature, ancient, *creatureContainer, [](GameObject& model, bool loaded) {
        GameObjectEx::SetLayersRecursively(model, "CreatureDetails");
        // The layer is set even when loading failed, but placing and framing need the real model.
        if (!loaded) return;
        if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
            placing->SetPosition(false);
        // A tall or wide creature is framed whole, clear of the title.
        if (auto* stage = model.FindInParents<kit::ModelStage>(Search::IncludeInactive))
            stage->FrameAround(model, subjectHeight);
    });

    const auto& entries = creadex->entries;
    // Stays -1 when the creature isn't listed; the strip then starts at the first entry and no
    // cell becomes current.
    int position = -1;
    for (int i = 0; i < std::ssize(entries); ++i)
        if (entries[size_t(i)]->name == creature) position = i;
    const auto [start, count] = StripWindow(position, int(entries.size()));
    for (int i = start; i < start + count; ++i) {
        const FCreadexEntry& entry = *entries[size_t(i)];
        auto& cell = cellTemplate.Instantiate(creadexGrid.Get()).Get<RegisterCreatureItem>();
        cell.Object().SetActive(true);
        if (i == position) {
            // Passed as not caught whatever the entry says, so a seen creature starts as a
            // silhouette for ReplaceSilhouette to turn into its picture.
            cell.Init(creature, entry.seen, false, entry.hasAncient, i + 1);
            _currentItem = cell;
        } else {
            cell.Init(entry.name, entry.seen, entry.caughtQuantity > 0, entry.hasAncient, i + 1);
        }
    }
}

void RegisterCreatureScreen::PlaceCoverImg() {
    if (!_currentItem) return;
    coverImg->Object().SetParent(&_currentItem->Object());
    // Zeroed after the change of parent, since the position is relative to the cell; the ring is
    // pinned by its centre and so lands in the middle.
    RectTransform::Of(coverImg->Object()).SetAnchoredPosition({0, 0});
    coverImg->Object().SetActive(true);
}

void RegisterCreatureScreen::ReplaceSilhouette() {
    // The index of 0 never shows, because a seen cell hides its number.
    if (_currentItem) _currentItem->Init(_currentCreature, true, true, false, 0);
}

void RegisterCreatureScreen::Close() {
    if (_onClose) _onClose();
}

} // namespace KorvelithGo
