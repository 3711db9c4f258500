/*
 * Draws one bestiary entry and decides what a tap on it does. UpdateItem stores the entry, its
 * number, the creadex and the tap action, which OnItemClick reads later. The lock is kept apart
 * from them: UpdateItem leaves it as it is, and SetLocked changes it.
 */
#include "game/collection/bestiary/CreadexSlotController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexController.h"
#include "protocol/messages/FCreadexEntry.h"
#include "shell/GameContext.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"

#include <array>
#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Both tables are indexed by tier, with row 0 also serving tiers out of range. They must stay
// equally long, since TierColor checks the tier against the size of this one alone.
constexpr std::array<Color, 5> TierColorsCaught{Color(0.5f, 0.5f, 0.5f, 0.25f), Color::Hex(0xD8F4D0),
                                                Color::Hex(0xDFE9F6), Color::Hex(0xFCDADA), Color::Hex(0xF0D7F3)};
constexpr std::array<Color, 5> TierColorsUncaught{Color(0.5f, 0.5f, 0.5f, 0.5f), Color::Hex(0x9DD58D),
                                                  Color::Hex(0x95B7E2), Color::Hex(0xF58585), Color::Hex(0xCE79D8)};

} // namespace

Color CreadexSlotController::TierColor(int tier, bool caught) {
    // Tier 3 takes row 3; -1 and 5 both fall back to row 0.
    const size_t row = tier >= 0 && tier < int(TierColorsCaught.size()) ? size_t(tier) : 0;
    return caught ? TierColorsCaught[row] : TierColorsUncaught[row];
}

void CreadexSlotController::UpdateItem(int creadexIndex, Ptr<FCreadexEntry> creadexEntry, Ptr<FCreadex> creadex,
                                       ClickAction onClick) {
    _creadexIndex = creadexIndex;
    _entry = std::move(creadexEntry);
    _creadex = std::move(creadex);
    _onClick = std::move(onClick);
    // Read through the field, as the parameter was emptied by the move.
    const FCreadexEntry& entry = *_entry;
    const bool caught = entry.caughtQuantity > 0;
    indexText->Object().SetActive(!entry.seen);
    indexText->SetText(fmt::format("{:03}", creadexIndex));
    creatureImage->Object().SetActive(entry.seen);
    if (entry.seen)
        creatureImage->SetTexture(caught ? Prefabs::creatures().GetIconByName(entry.name, entry.hasAncient)
                                         : Prefabs::creatures().GetSilhouetteByName(entry.name));
    golden->SetActive(entry.hasGolden);
    background->SetColor(TierColor(entry.tier, caught));
}

void CreadexSlotController::SetLocked(bool locked) {
    _locked = locked;
    if (lockedLayer) lockedLayer->SetActive(locked);
}

// A lock stops the tap before anything else. An action, if set, receives unseen entries too; the
// seen check guards the opening of the page alone.
void CreadexSlotController::OnItemClick() {
    if (_locked || !_entry) return;
    if (_onClick) return _onClick(_entry);
    if (_entry->seen) CreadexController::Panel().OpenPage(_entry, _creadexIndex, _creadex);
}

} // namespace KorvelithGo
