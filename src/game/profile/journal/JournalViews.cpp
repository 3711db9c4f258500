/*
 * Builds the widgets of the journal page, its record rows and their loot items, and puts them into
 * the Ref fields that the controllers work through. The builders nest as templates: the page holds
 * the template of a row, and a row holds that of an item. Nothing here reads any data; parts that
 * depend on it start hidden, and the controllers reveal them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/journal/JournalController.h"
#include "game/profile/journal/JournalRecordController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

/// A counted icon of the loot.
void BuildItem(GameObject& root) {
    // AddLootItemToUI looks up this component on the new object, then fills the label and the
    // image, so both must be bound here.
    auto& item = root.Add<JournalRecordItem>();
    kit::Row({
                 kit::Picture(72).Into(item.image),
                 kit::Caption().Bold().Into(item.label),
             })
        .Spacing(kit::step / 2)
        .BuildOn(root);
}

// The second text line, the combat row and the loot grid must start hidden:
// JournalRecordController shows them for the kinds that use them and does not hide them for the
// others.
void BuildRecord(GameObject& root) {
    auto& row = root.Add<JournalRecordController>();
    row.itemTemplate = Template("Item", BuildItem);
    kit::Card({
                  kit::Row({
                               kit::Picture(132).Into(row.imageIcon),
                               kit::Column({
                                               kit::Body().Left().Into(row.description),
                                               kit::Caption().Left().Into(row.text).Hidden(),
                                               kit::Row({
                                                            kit::Caption("key.journal.cp"),
                                                            kit::Caption().Bold().Into(row.cpValue),
                                                        })
                                                   .Aligned({0, 0.5f})
                                                   .Spacing(kit::step)
                                                   .Into(row.cpRow)
                                                   .Hidden(),
                                               kit::Caption().Left().Named("Time").Into(row.time),
                                           })
                                   .Grow(),
                           })
                      .Spacing(kit::step * 3),
                  kit::Row().Spacing(kit::step * 2).Packed({0, 0.5f}).Named("Loot").Into(row.itemsGrid).Hidden(),
              })
        .Padding(kit::step * 3)
        .BuildOn(root);
    // A fresh row has no content yet; Init activates it after filling it.
    root.SetActive(false);
}

// The empty notice starts hidden, so it does not appear while the first reply is still awaited.
// Rows go into the column inside the scroll view, which lets UpdateModel clear them without
// touching the rest of the page. The bottom padding is the footer's height, to let the last row
// scroll clear of it.
void BuildJournal(GameObject& root) {
    auto& dialog = root.Add<JournalController>();
    dialog.recordTemplate = Template("Record", BuildRecord);
    kit::Page(root, {
                        kit::Header(kit::Title("key.journal.title")),
                        kit::EmptyState("book-open-variant", "key.journal.empty").Into(dialog.empty).Hidden(),
                        kit::Scroll(kit::Column()
                                        .Spacing(kit::step * 2)
                                        .Padding({kit::margin, kit::margin, kit::margin, kit::footerHeight})
                                        .Into(dialog.records))
                            .Into(dialog.scrollRect),
                        kit::CloseButton(Bind(&dialog, &JournalController::Hide)),
                    });
}

} // namespace

void RegisterJournalViews() {
    Prefabs::ui.journalPanel.Register(BuildJournal);
}

} // namespace KorvelithGo
