/*
 * Builds the storage dialog in code and registers it as a prefab. Each builder adds its component
 * to the root first, because the kit then writes the finished widgets into that component's fields
 * through Into. The dialog joins the creature tab, with its own settings bar, and the egg tab into
 * one tabbed page.
 */
#include "game/collection/storage/StorageViews.h"

#include "game/collection/eggs/EggViews.h"
#include "game/collection/heal/HealSelectionTitle.h"
#include "game/collection/heal/HealViews.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/SelectionPanel.h"

namespace KorvelithGo {
namespace {

constexpr int columns = 3;
constexpr float cellHeight = 420;

void BuildCreatureTab(GameObject& root) {
    auto& panel = root.Add<CreaturePanel>();
    // The empty state starts hidden. Its text has no wording here, and emptyText is the handle by
    // which the reason is set.
    kit::TabContent(root,
                    {
                        HealTitle().Padding({0, 0, 0, 0}).Into(panel._healSelectionTitle),
                        kit::Column({
                                        kit::Medallion("paw", kit::softInk, 216),
                                        kit::Body().Inked(kit::softInk).Named("Reason").Into(panel.emptyText),
                                    })
                            .Spacing(3 * kit::step)
                            .Padding(2 * kit::margin)
                            .Named("Empty")
                            .Hidden()
                            .Into(panel.emptyState),
                        kit::RecycledCells(columns, cellHeight, Prefabs::ui.items.creatureTile.Get()).Into(panel.grid),
                    });
}

/// Beside the close button: the sort menu; in multi-select, the transfer button and the way out of it.
void BuildCreatureSettings(GameObject& root) {
    // These parts are not bound through Into and are known by name only, so a renamed part must be
    // renamed wherever it is looked up. The arrow and the transfer button start hidden because the
    // panel starts outside multi-select.
    kit::Area({
                  // The menu's own picture stays empty until the sprites of the sorts are drawn.
                  kit::SelectionMenu().Named("Sort").Holding({kit::Glyph("sort-variant", 64).Inked(kit::deepAction)}),
                  kit::GlyphButton("arrow-left", kit::touchTarget + kit::gap)
                      .Named("ModePanel")
                      .OnBackKey()
                      .Pinned(anchor::bottomLeft, {kit::margin, 72})
                      .Hidden(),
                  kit::PrimaryButton().Named("TransferBtn").Width(560).Pinned(anchor::bottom, {0, 72}).Hidden(),
              })
        .Filling()
        .BuildOn(root);
}

void BuildStorage(GameObject& root) {
    auto& storage = root.Add<StorageControllerMain>();
    // The creature tab is listed first, which makes the eggs the second page. The close action
    // captures the storage by reference and is bound to that component.
    kit::TabbedPage(root,
                    {{"key.storage.tab.creatures", Template("CreaturePanel", BuildCreatureTab),
                      Template("CreatureSettings", BuildCreatureSettings)},
                     EggTab()},
                    Bind(&storage, [&storage] { storage.Hide(); }));
}

} // namespace

void RegisterStorageViews() {
    Prefabs::ui.storagePanel.Register(BuildStorage);
}

} // namespace KorvelithGo
