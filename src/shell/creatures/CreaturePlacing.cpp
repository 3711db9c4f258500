/*
 * Looks up and records where a creature's container stands on a given screen. The marker on the
 * container knows the screen, and the manager on the model holds the list, so each searches the
 * object tree for the other. Saving goes down from the marker to the manager; placing goes up and
 * writes to the container, not to the model.
 */
#include "shell/creatures/CreaturePlacing.h"

namespace KorvelithGo {

const CreaturePlacingParameters* CreaturePlacingList::Find(ScreenBelonging belonging) const {
    const auto found = std::ranges::find(creaturePlaceParams, belonging, &CreaturePlacingParameters::belonging);
    return found == creaturePlaceParams.end() ? nullptr : &*found;
}

void CreaturePlacingContainerMarker::SaveToCreaturePlacingList() {
    auto* manager = Object().FindInChildren<CreaturePlacingManager>();
    if (!manager) return;
    auto& entries = manager->placingList.creaturePlaceParams;
    auto entry = std::ranges::find(entries, belongsToScreen, &CreaturePlacingParameters::belonging);
    // The insertion may move the vector's storage, so the iterator it returns must replace the old
    // one.
    if (entry == entries.end()) entry = entries.insert(entry, {belongsToScreen});
    entry->containerPosition = Pose().LocalPosition();
    entry->containerScale = Pose().LocalScale();
}

void CreaturePlacingManager::SetPosition(bool resetPos) {
    const auto* marker = Object().FindInParents<CreaturePlacingContainerMarker>(Search::IncludeInactive);
    // Without an entry, resetPos decides: false leaves the container as it is, true gives it
    // position 0 and scale 1.
    if (!marker || (!resetPos && !placingList.Find(marker->belongsToScreen))) return;
    const CreaturePlacingParameters entry = Entry(marker->belongsToScreen);
    marker->Pose().SetLocalPosition(entry.containerPosition);
    marker->Pose().SetLocalScale(entry.containerScale);
}

CreaturePlacingParameters CreaturePlacingManager::Entry() const {
    const auto* marker = Object().FindInParents<CreaturePlacingContainerMarker>();
    return marker ? Entry(marker->belongsToScreen) : CreaturePlacingParameters();
}

CreaturePlacingParameters CreaturePlacingManager::Entry(ScreenBelonging belonging) const {
    const CreaturePlacingParameters* entry = placingList.Find(belonging);
    return entry ? *entry : CreaturePlacingParameters();
}

} // namespace KorvelithGo
