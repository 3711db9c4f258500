/*
 * Shows the level banner and, when the new level opens an arena layer, the layer banner after it.
 * Show on either hides the world's widgets and holds back the loot feed. A tap on the first banner
 * either restores both or passes on to the second, whose Close restores them.
 */
#include "game/world/levelup/LevelUpPanelController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/loot/LootController.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// The world's widgets go while a banner is up, and the loot feed waits, so that nothing lies over the banner.
void SetWidgets(const Component& banner, bool active) {
    if (WorldContext::i) WorldContext::i->SetWidgetActive(active);
    LootController::SetCovered(banner, !active);
}

} // namespace

// A negative newLayerIndex means that no layer was reached; it is kept until the tap, when OnClick
// decides what follows.
void LevelUpPanelController::Show(int level, int newLayerIndex) {
    _level = level;
    _newLayerIndex = newLayerIndex;
    SetActive(true);
    Object().MoveToFront();
    for (const Ref<Text>& text : textMeshes)
        text->SetText(std::to_string(level));
    SoundManager::PlaySound(SoundResources::victory_high);
    SetWidgets(*this, false);
}

void LevelUpPanelController::OnClick() {
    SetActive(false);
    if (_newLayerIndex < 0) {
        SetWidgets(*this, true);
        return;
    }
    // The widgets are not brought back on this path, since the layer banner hides them in turn and
    // its Close returns them.
    if (WorldContext::i) WorldContext::i->GetPanel<LayerUpPanel>(Prefabs::ui.layerUpPanel).Show(_newLayerIndex, _level);
}

// A banner that goes with its screen leaves the feed free.
void LevelUpPanelController::OnDisable() {
    LootController::SetCovered(*this, false);
}

// With levels 5, 10 and 20, layer 0 runs from 6 to 10, and layer 2 from 21 with upper left at 0
// for no limit. Index -1 gives 1 to 5, the levels before the first layer.
LayerUpPanel::Bounds LayerUpPanel::LayerBounds(const std::vector<int>& levels, int layerIndex) {
    const int n = int(levels.size());
    Bounds bounds;
    if (layerIndex >= 0 && layerIndex < n) bounds.lower = levels[size_t(layerIndex)] + 1;
    if (layerIndex + 1 >= 0 && layerIndex + 1 < n) bounds.upper = levels[size_t(layerIndex + 1)];
    return bounds;
}

void LayerUpPanel::Show(int layerIndex, int level) {
    const Ref<Image>* pictures[] = {&bronzeImg, &silverImg, &goldImg};
    // Layers 0, 1 and 2 pick bronze, silver and gold; for another index all three stay hidden.
    for (int i = 0; i < 3; ++i)
        (*pictures[i])->Object().SetActive(i == layerIndex);
    SetActive(true);
    Object().MoveToFront();
    const Bounds bounds = LayerBounds(UserProfile::config->arenaLayerLevels, layerIndex);
    description->SetText(LocalizationManager::GetLocalizedValue("key.layerUp.descr." + std::to_string(layerIndex),
                                                                level, bounds.lower, bounds.upper));
    SetWidgets(*this, false);
}

void LayerUpPanel::Close() {
    SetActive(false);
    SetWidgets(*this, true);
}

// Frees the feed even when the banner goes away without Close.
void LayerUpPanel::OnDisable() {
    LootController::SetCovered(*this, false);
}

} // namespace KorvelithGo
