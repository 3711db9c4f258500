/*
 * Builds the quest dialogs, their pages and rows, and the two looks used on the world map, all in
 * code. A builder first adds the controlling component to its root, then describes the node tree,
 * where Into ties nodes to the component's fields and OnClick ties buttons to its methods. Pages
 * and repeated rows are wrapped in templates, so one builder can serve several dialogs.
 * RegisterQuestViews ties the dialog builders to their entries in Prefabs.
 */
#include "game/quests/QuestViews.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/quests/DailyQuestPanel.h"
#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestResultController.h"
#include "game/quests/QuestRules.h"
#include "game/quests/TutorQuests.h"
#include "game/quests/WeeklyQuestPanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/ScrollRectClosingIndicator.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/InteractiveButton.h"
#include "shell/widgets/TextTimer.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {
namespace {

// The picture that a task's row, details and reward dialog are built with.
constexpr const char* questIcon = "UI/quest/quest_icon_166";
// Taken from the rules so that the grid drawn here and the offsets of TargetPositionDeltas use one
// measure: 3 cells of 300 make a grid of 900.
constexpr float cell = QuestRules::fragmentCell;

// The daily page

void BuildDailyPage(GameObject& root) {
    // Added before the tree, because the Into and Bind calls below refer to this component and its
    // fields. The obelisk's dialog and the quest dialog both use this builder.
    auto& page = root.Add<DailyQuestPanel>();
    // Each container has its view of the wait, so that one shows at a time.
    const auto timer = [](Ref<TextTimer>& into) {
        // Writes the timer to whichever field the caller passes: dailyCooldown under the get
        // button, nextDailyCooldown under the change button. The argument has to be a field that
        // lives on after this builder, not a local.
        return kit::Caption()
            .Inked(kit::softInk)
            .With<TextTimer>([](TextTimer& timer) {
                timer.prefix = LocalizationManager::GetLocalizedValue("key.quest.daily.nextIn");
            })
            .Into(into);
    };
    // The page starts as it looks without a quest: the NoQuest card and the get button are
    // visible, while the quest card, the change button and the error are hidden. Getting a first
    // quest and changing the present one both call GetDailyQuest, so that method has to serve both
    // cases.
    kit::TabContent(root,
                    {
                        kit::Card({
                                      kit::Medallion("flag-checkered", kit::wind),
                                      kit::Title("key.quest.daily.noQuest.title"),
                                      kit::Body("key.quest.daily.noQuest.descr").Inked(kit::softInk),
                                  })
                            .Padding(kit::margin)
                            .Spacing(kit::gap)
                            .Named("NoQuest")
                            .Into(page.noQuest),
                        kit::Card({
                                      kit::Medallion("flag", kit::action),
                                      kit::Title().Named("QuestTitle").Into(page.title),
                                      kit::Body().Inked(kit::softInk).Named("QuestDescription").Into(page.description),
                                      kit::Heading().Named("QuestProgress").Into(page.stateLabel),
                                  })
                            .Padding(kit::margin)
                            .Spacing(kit::gap)
                            .Named("YesQuest")
                            .Hidden()
                            .Into(page.yesQuest),
                        kit::Column({
                                        kit::PrimaryButton("key.quest.daily.get")
                                            .As<InteractiveButton>()
                                            .Named("GetQuest")
                                            .OnClick(Bind(&page, &DailyQuestPanel::GetDailyQuest))
                                            .Into(page.getQuestBtn),
                                        timer(page.dailyCooldown),
                                    })
                            .Spacing(kit::step)
                            .Named("GetQuestContainer")
                            .Into(page.getQuestContainer),
                        kit::Column({
                                        kit::SecondaryButton("key.quest.daily.change")
                                            .As<InteractiveButton>()
                                            .Named("ChangeQuest")
                                            .OnClick(Bind(&page, &DailyQuestPanel::GetDailyQuest))
                                            .Into(page.changeQuestBtn),
                                        timer(page.nextDailyCooldown),
                                    })
                            .Spacing(kit::step)
                            .Named("ChangeQuestContainer")
                            .Hidden()
                            .Into(page.changeQuestContainer),
                        kit::Well({kit::Body().Inked(kit::deepDanger).Named("ErrorText").Into(page.errorText)})
                            .Padding(kit::gap)
                            .Named("Error")
                            .Hidden()
                            .Into(page.errorContainer),
                    });
}

// The weekly page

/// The layout lists the cells from the top left; the numbers start at the bottom left.
int FragmentAt(int layoutIndex) {
    // Flips the rows and keeps the columns. Index 0, at the top left, gives (2 - 0) * 3 + 0 = 6;
    // index 4 stays 4; index 8, at the bottom right, gives 2. Holds for 0 to 8 only.
    return (2 - layoutIndex / 3) * 3 + layoutIndex % 3;
}

// Turns the plain cells of the grid into fragments. The grid must already have its nine children,
// and page.templates its nine entries, since both are reached by index.
void BuildFragmentGrid(GameObject& grid, WeeklyQuestPanel& page) {
    for (int i = 0; i < QuestRules::fragmentCount; ++i) {
        const int number = FragmentAt(i);
        GameObject& cellObject = grid.Child(i);
        auto& fragment = cellObject.Add<FragmentTemplate>();
        // Stored by fragment number and not by place in the layout, so templates[0] is the bottom
        // left cell. The first cell visited, at the top left, goes to templates[6].
        page.templates[size_t(number)] = fragment;
        // Built onto the existing cell, so that the grid keeps its nine children. The map lies
        // over the paper, and the two markers come after it so that it doesn't cover them. The
        // backing of Current has zero alpha, which leaves its dot as the visible mark.
        kit::Layers({
                        kit::Node("Paper").Backed(kit::groove, 0),
                        kit::Backdrop().Named("Map").Into(fragment.map),
                        kit::Glyph("map-marker-off", 96)
                            .Inked(kit::deepDanger)
                            .Aligned(anchor::center)
                            .Named("Dug")
                            .Hidden()
                            .Into(fragment.digged),
                        kit::Node("Current")
                            .Backed(kit::gold.WithAlpha(0.0f), 0)
                            .Holding({
                                kit::Dot().Pinned(anchor::topRight, {-kit::gap, -kit::gap}),
                            })
                            .Hidden()
                            .Into(fragment.current),
                    })
            .BuildOn(cellObject);
        // Replaces the name given by layout place with one given by number: Cell0 becomes
        // Fragment6.
        cellObject.SetName(fmt::format("Fragment{}", number));
    }
}

// Builds the weekly page in two steps: first the tree with nine empty cells, then the fragments
// inside them. The quest dialog and the obelisk's dialog share it; what only the quest dialog
// offers is in BuildWeeklySettings.
void BuildWeeklyPage(GameObject& root) {
    auto& page = root.Add<WeeklyQuestPanel>();
    // BuildFragmentGrid assigns by index and does not append, so the entries must exist before it
    // runs.
    page.templates.resize(QuestRules::fragmentCount);
    // Bare placeholders: each one's fragment component and layers are added once the grid has real
    // objects.
    kit::Nodes cells;
    for (int i = 0; i < QuestRules::fragmentCount; ++i)
        cells.push_back(kit::Node(fmt::format("Cell{}", i)));
    // The map grid, the fragment button and the error start hidden, and the NoQuests column starts
    // visible. NewFragment is as large as the whole grid and pinned to the middle of its bottom
    // edge. That agrees with TargetPositionDeltas, where fragment 1, the middle cell of the bottom
    // row, has the offset {0, 0}.
    kit::TabContent(
        root,
        {
            kit::Column({
                            kit::Medallion("compass", kit::gold),
                            kit::Title("key.quest.weekly.noQuest.title").Into(page.noQuestTitle),
                            kit::Body().Inked(kit::softInk).Named("NoQuestDescription").Into(page.noQuestDescr),
                        })
                .Spacing(kit::gap)
                .Named("NoQuests")
                .Into(page.noQuestsContainer),
            kit::Body().Named("DescriptionTop").Into(page.descriptionTop),
            kit::Layers({
                            kit::Cells(3, cell, cells)
                                .Then([](GameObject& grid) { grid.Get<GridLayout>().Set(&Grid::spacing, Vec2(0)); })
                                .Named("Grid")
                                .Size(3 * cell, 3 * cell)
                                .Aligned(anchor::center),
                            kit::Backdrop()
                                .Named("NewFragment")
                                .Size(3 * cell, 3 * cell)
                                .Pinned(anchor::bottom)
                                .Hidden()
                                .Into(page.fragmentImg),
                        })
                .Height(3 * cell)
                .Named("MapGrid")
                .Hidden()
                .Into(page.mapGridContainer),
            kit::Node("Screenshots").Hidden().Into(page.screenshotsContainer),
            kit::Caption().Inked(kit::softInk).Named("DescriptionBottom").Into(page.descriptionBot),
            kit::Caption()
                .Inked(kit::softInk)
                .With<TextTimer>([](TextTimer& timer) {
                    timer.prefix = LocalizationManager::GetLocalizedValue("key.quest.weekly.nextIn");
                })
                .Into(page.cooldown),
            kit::PrimaryButton("key.quest.weekly.getFragment")
                .Named("GetFragment")
                .OnClick(Bind(&page, &WeeklyQuestPanel::OpenWeeklyQuestFragment))
                .Hidden()
                .Into(page.getFragmentBtn),
            kit::Well({kit::Body().Inked(kit::deepDanger).Named("ErrorText").Into(page.errorText)})
                .Padding(kit::gap)
                .Named("Error")
                .Hidden()
                .Into(page.errorContainer),
        });
    // The grid exists only after the tree above is built, and it sits inside the hidden MapGrid,
    // so the search has to include inactive objects. It goes by name: renaming the node above
    // without changing this line would leave nothing to dereference.
    GameObject* grid = root.Find("Grid", Search::IncludeInactive);
    BuildFragmentGrid(*grid, page);
}

/// Beside the close button of the quest dialog's weekly page.
void BuildWeeklySettings(GameObject& root) {
    // On either side of the close button.
    constexpr float width = 372;
    // The dig button and the shop button have the same place at the bottom right, so at most one
    // of them should be visible at a time. All three buttons start hidden. They are tied to no
    // field and no click handler here, which leaves their names as the way to find them: keep the
    // names when changing the layout.
    kit::Area({
                  kit::SecondaryButton("key.quest.weekly.reset")
                      .Holding({kit::Badge(kit::deepAction).Named("Count").Pinned(anchor::topRight)})
                      .Named("ResetQuestBtn")
                      .Width(width)
                      .Pinned(anchor::bottomLeft, {kit::margin, 72})
                      .Hidden(),
                  kit::PrimaryButton("key.quest.weekly.dig", kit::Tone::Gold)
                      .As<InteractiveButton>()
                      .Holding({kit::Badge(kit::deepAction).Named("Count").Pinned(anchor::topRight)})
                      .Named("UseShovelBtn")
                      .Width(width)
                      .Pinned(anchor::bottomRight, {-kit::margin, 72})
                      .Hidden(),
                  kit::SecondaryButton("key.quest.weekly.buyShovels")
                      .As<InteractiveButton>()
                      .Named("ShopButton")
                      .Width(width)
                      .Pinned(anchor::bottomRight, {-kit::margin, 72})
                      .Hidden(),
              })
        .Filling()
        .BuildOn(root);
}

// The tutorial's tasks

void BuildRewardItem(GameObject& root) {
    auto& item = root.Add<TutorQuestRewardItem>();
    // Counter and CounterText are tied to the same caption, so showing or hiding the counter does
    // the same to its text. It starts hidden, which leaves a reward item with its picture alone.
    kit::Column({
                    kit::Picture(90).Into(item.Icon),
                    kit::Caption().Bold().Inked(kit::deepAction).Hidden().Into(item.Counter).Into(item.CounterText),
                })
        .Spacing(0)
        .BuildOn(root);
}

// Describes an empty row for rewards and notes its box in the caller's field. The field is
// captured by reference and written when the box is made, so it must outlive this call; the
// callers pass fields of the component they have just added to their root.
kit::Node RewardRow(Ref<TutorQuestRewardBox>& box, int itemSize) {
    return kit::Row().Spacing(kit::step).Named("Rewards").With<TutorQuestRewardBox>(
        [&box, itemSize](TutorQuestRewardBox& made) {
            // The row gets no items here, only the template and the size to make them with: 72 in
            // the task list, 110 in the details, 132 in the reward dialog.
            made.RewardItemPrefab = Template("TutorReward", BuildRewardItem);
            made.RewardItemSize = itemSize;
            box = made;
        });
}

// One row of the task list. The whole row can be pressed and opens the task's details.
void BuildTaskRow(GameObject& root) {
    auto& row = root.Add<TutorQuestItem>();
    // The check mark sits inside the Counter column, and both start hidden: showing the check
    // alone has no effect until the column is shown as well. The finished label stands outside the
    // column and can appear without it.
    kit::ListRow(kit::Picture(132, questIcon).Into(row.Icon),
                 {
                     kit::Layers({
                         kit::Body().Left().Lines(2).Named("Name").Into(row.NameText),
                         // In the room that the name's leading blanks leave.
                         kit::Caption("quest.tutor.new")
                             .Bold()
                             .Inked(kit::deepDanger)
                             .Pinned(anchor::topLeft, {0, -6})
                             .Hidden()
                             .Into(row.NewLabel),
                     }),
                     RewardRow(row.RewardBox, 72),
                 },
                 {
                     kit::Column({
                                     kit::Caption().Named("Counter").Into(row.CounterText),
                                     kit::Glyph("check-circle", 60).Inked(kit::deepAction).Hidden().Into(row.Check),
                                 })
                         .Hidden()
                         .Into(row.Counter),
                     kit::Caption("quest.tutor.finished").Inked(kit::softInk).Hidden().Into(row.FinishedLabel),
                 })
        .Pressable()
        .OnClick(Bind(&row, &TutorQuestItem::ShowTutorQuestDetails))
        .BuildOn(root);
}

// Only the empty column and the row template are set up here; the page has no rows of its own
// until the list controller adds them.
void BuildTasksPage(GameObject& root) {
    auto& list = root.Add<TutorQuestListController>();
    list.ItemPrefab = Template("TutorQuestRow", BuildTaskRow);
    kit::TabContent(root, {kit::Column().Spacing(kit::step).Named("Tasks").Into(list.ItemsList)});
    // The indicator is not part of this page but sits on one of its ancestors, so the page must
    // already hang under that ancestor when the builder runs. Inactive ones count too, in case the
    // page is built while hidden.
    list.ClosingIndicator = root.FindInParents<ScrollRectClosingIndicator>(Search::IncludeInactive);
}

// The sheet with one task's details. It starts with the counter's row visible and with the check
// mark and the new badge hidden.
void BuildTaskDetails(GameObject& root) {
    auto& panel = root.Add<TutorQuestDetailsController>();
    kit::Sheet(
        root,
        {
            kit::Column({
                            kit::Row({
                                         kit::Picture(200, questIcon).Into(panel.Icon),
                                         kit::Badge(kit::deepDanger, "quest.tutor.new").Hidden().Into(panel.NewLabel),
                                     })
                                .Spacing(kit::gap),
                            kit::Caption().Inked(kit::deepAction).Into(panel.NewText),
                            kit::Title().Named("TaskName").Into(panel.NameText),
                            kit::Body().Inked(kit::softInk).Named("TaskDescription").Into(panel.DescText),
                            kit::Row({kit::Heading().Into(panel.CounterText)}).Into(panel.CounterContainer),
                            kit::Glyph("check-circle", 96).Inked(kit::deepAction).Hidden().Into(panel.Check),
                            kit::Caption().Inked(kit::softInk).Into(panel.RewardText),
                            RewardRow(panel.RewardBox, 110),
                        })
                .Spacing(kit::gap)
                .Named("TopContent")
                .Into(panel.TopContent),
            kit::CloseButton(Bind(&panel, &TutorQuestDetailsController::Hide)),
        });
}

// The dialog for a finished task's reward. The take button is its only button and also answers the
// back key, so both ways out run the same Hide of TutorQuestCompletedController.
void BuildTaskReward(GameObject& root) {
    auto& panel = root.Add<TutorQuestCompletedController>();
    kit::Dialog(root, {
                          kit::Caption("quest.tutor.dialog.completed.title").Inked(kit::deepAction),
                          kit::Layers({kit::Glow(320), kit::Picture(220, questIcon).Into(panel.Icon)}).Height(320),
                          kit::Title().Named("TaskName").Into(panel.QuestName),
                          RewardRow(panel.RewardBox, 132).Aligned(anchor::center),
                          kit::Body().Inked(kit::softInk).Named("RewardDescription").Into(panel.RewardDesc),
                          kit::PrimaryButton("quest.tutor.dialog.take")
                              .Named("TakeReward")
                              .OnBackKey()
                              .OnClick(Bind(&panel, &TutorQuestCompletedController::Hide)),
                      });
}

// The dialogs

void BuildObelisk(GameObject& root) {
    // No page is tied to a field here. The controller looks for DailyQuestPanel and
    // WeeklyQuestPanel by type among its children, so both page builders must keep adding those
    // components.
    auto& obelisk = root.Add<ObeliskPanelController>();
    // The obelisk's weekly page has no settings beside the close button: no reset, no dig, no shop there.
    kit::TabbedPage(root,
                    {
                        {"key.quest.tab.daily", Template("ObeliskDaily", BuildDailyPage)},
                        {"key.quest.tab.weekly", Template("ObeliskWeekly", BuildWeeklyPage)},
                    },
                    Bind(&obelisk, &ObeliskPanelController::Hide));
}

// Builds two complete tab navigators under one root, with and without the tasks.
// QuestPanel::OnShow activates one and deactivates the other each time, so a change in the number
// of tasks needs no rebuilding of tabs.
void BuildQuestDialog(GameObject& root) {
    auto& panel = root.Add<QuestPanel>();
    kit::Area().Filling().BuildOn(root);
    // Gives each navigator its own holder that fills the dialog, so that the two lie in the same
    // place. Both close through the same panel.
    const auto navigator = [&](std::string name, std::vector<NamedTab> tabs) -> TabNavigator& {
        GameObject& holder = kit::Area().Filling().Named(std::move(name)).BuildUnder(root);
        return kit::TabbedPage(holder, std::move(tabs), Bind(&panel, &QuestPanel::Hide));
    };
    // The daily and weekly tabs are described once and listed in both navigators, so their titles
    // and pages can't drift apart.
    const NamedTab daily{"key.quest.tab.daily", Template("QuestDaily", BuildDailyPage)};
    // The third part adds the reset, dig and shop buttons to this tab; the obelisk's weekly tab
    // leaves it out.
    const NamedTab weekly{"key.quest.tab.weekly", Template("QuestWeekly", BuildWeeklyPage),
                          Template("WeeklySettings", BuildWeeklySettings)};
    const NamedTab tasks{"key.quest.tab.tasks", Template("QuestTasks", BuildTasksPage)};
    // The order of the tabs is the page number that ShowWeeklyQuestTab passes to ShowPage: weekly
    // is page 1 here and page 2 in the list below. Change the order and those numbers together.
    panel.TabNavigator = navigator("Quests", {daily, weekly});
    panel.TabNavigatorWithTasks = navigator("QuestsWithTasks", {tasks, daily, weekly});
}

void BuildResultRow(GameObject& root) {
    auto& row = root.Add<QuestResultDataItem>();
    // One badge serves as both the quantity's text and the badge around it.
    // QuestResultDataItem::ShowQuantity switches both fields, which here means the same object
    // twice. It starts hidden, and a quantity of 1 keeps it so.
    const kit::Node count = kit::Badge(kit::deepAction)
                                .Pinned(anchor::bottomRight)
                                .Hidden()
                                .Into(row.lootItemQuantity)
                                .Into(row.quantityBadge);
    // The heading is both the row's text and its layout element. The minimum width of 0 is a
    // starting value that SetTextWidth replaces: 1000 for a lone row becomes 600, and 500 for each
    // of two rows becomes 300.
    kit::Row({
                 kit::Layers({kit::Picture(200).Into(row.lootItemIcon), count}).Size(200),
                 kit::Heading().Left().MinSize(0, 0).Into(row.lootItemText).Into(row.textLayout),
             })
        .Spacing(kit::gap)
        .Packed(anchor::left)
        .BuildOn(root);
}

void BuildResultScreen(GameObject& root) {
    auto& screen = root.Add<QuestResultController>();
    // The button and the back key both go through Close, which also handles a golden egg after
    // hiding the screen. Another way out has to call Close too, or the egg's choice of creature
    // would not follow.
    kit::Dialog(root, {
                          kit::Medallion("trophy", kit::gold, 200),
                          kit::Title("key.quest.result.title"),
                          // The rows start at one edge, so that their pictures stand in a column, and the two
                          // together keep to the middle of the card.
                          kit::Column({
                                          kit::Node("Item1", BuildResultRow).Into(screen.item1),
                                          kit::Node("Item2", BuildResultRow).Into(screen.item2),
                                      })
                              .Spacing(3 * kit::step)
                              .Aligned(anchor::center)
                              .Named("Rewards"),
                          kit::PrimaryButton("key.button.ok")
                              .Named("QuestResultOk")
                              .OnBackKey()
                              .OnClick(Bind(&screen, &QuestResultController::Close)),
                      });
}

} // namespace

Template QuestBeamLook() {
    return Template("QuestBeam", [](GameObject& root) {
        auto material = Material::Create("Unlit", Blend::Alpha);
        material->SetTexture("_MainTex", Texture::Load("World/QuestBeam"));
        material->SetColor("_Color", colors::white.WithAlpha(0.92f));
        // The ribbon is a child because DrawLine overwrites the root's scale and position; its own
        // width and offset would be lost if they were set on the root.
        GameObject& ribbon = root.AddChild("Ribbon");
        ribbon.Add<MeshRenderer>(Mesh::GroundQuad(), material);
        // Half a unit forward, so that a quad centred on its own origin runs from 0 to 1 and not
        // from -0.5 to 0.5. The beam then starts at its stop, and stretching the root moves only
        // the far end.
        ribbon.Pose().SetLocalPosition({0, 0, 0.5f});
        // The controller scales it by 5 across: some 17 m, which reads from the camera's height.
        ribbon.Pose().SetLocalScale({3.5f, 1, 1});
    });
}

Template QuestHighlightLook() {
    return Template("QuestHighlight", [](GameObject& root) {
        auto material = Material::Create("Unlit", Blend::Alpha);
        material->SetTexture("_MainTex", Texture::Load("World/QuestHighlight"));
        // DrawHighlight places the root and leaves its scale alone, so the ring's size is settled
        // here.
        GameObject& ring = root.AddChild("Ring");
        ring.Add<MeshRenderer>(Mesh::GroundQuad(), material);
        ring.Pose().SetLocalScale(Vec3(24));
    });
}

// Ties each dialog's entry in Prefabs to its builder. The pages inside the dialogs need no entry,
// since their templates are named by the builders, and neither do the two map looks, which
// QuestController asks for itself in OnCreate.
void RegisterQuestViews() {
    Prefabs::ui.quest.obeliskPanel.Register(BuildObelisk);
    Prefabs::ui.quest.infoPanel.Register(BuildQuestDialog);
    Prefabs::ui.quest.questResultScreen.Register(BuildResultScreen);
    Prefabs::ui.quest.tutorQuestDetails.Register(BuildTaskDetails);
    Prefabs::ui.quest.tutorQuestCompleted.Register(BuildTaskReward);
}

} // namespace KorvelithGo
