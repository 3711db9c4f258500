/*
 * Builds the object trees of the three rating dialogs, the menu between them and the award panel,
 * and registers their builders as prefabs. A builder first adds the controller component to its
 * root, then describes the tree, whose Into calls fill the controller's references. The three
 * rating dialogs share BuildRatingDialog and differ in controller, scroll delay and the RowLook of
 * their two pages. A RowLook travels both to the fixed headings and to the row template, which
 * keeps the two in agreement.
 */
#include "game/ratings/RatingViews.h"

#include "engine/ui/Text.h"
#include "game/ratings/ContestRatingAwardController.h"
#include "game/ratings/RatingController.h"
#include "game/ratings/RatingSelectionController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabNavigator.h"
#include "shell/tabs/TabViews.h"

namespace KorvelithGo {
namespace {

constexpr float rowHeight = 132;
// The place, column and score widths are used by the headings and by the rows alike. A width
// changed in just one of the two would move the headings off their columns.
constexpr float placeWidth = 96;
constexpr float columnWidth = 168;
constexpr float scoreWidth = 150;

/// The icons and headings of a table's two own columns; they are what tells the tables apart. A column without a
/// heading is one that the table never fills.
struct RowLook {
    const char* title;
    const char* firstGlyph;
    Color firstColor;
    // Unlike the second heading, this one is set in all four looks below. Either may be null, as
    // ColumnHeadings tests both.
    const char* firstHeading;
    const char* secondGlyph;
    Color secondColor;
    const char* secondHeading;
};

constexpr RowLook collectorLook{"key.ratingSelectionMenu.collector", "paw",  kit::earth,
                                "key.rating.column.caught",          "star", kit::gold,
                                "key.rating.column.topQuality"};
constexpr RowLook wizardLook{"key.ratingSelectionMenu.wizard", "sword", kit::dungeon,
                             "key.rating.column.won",          "heart", kit::danger,
                             "key.rating.column.healthKept"};
constexpr RowLook contestAwardLook{"key.ratingSelectionMenu.contest", "trophy-award", kit::water,
                                   "key.rating.column.runes",         "diamond",      kit::dungeon,
                                   "key.rating.column.dust"};
// The second glyph and colour are given although the heading is null, because RowOf builds both
// columns whatever the look says.
constexpr RowLook contestCountLook{
    "key.ratingSelectionMenu.contest", "trophy", kit::gold, "key.rating.column.contests", "trophy", kit::gold, nullptr};

/// The same row of places as a table row, so that each heading stands over its column.
kit::Node RowFrame(kit::Nodes cells) {
    return kit::Row(std::move(cells)).Spacing(kit::step * 2).Padding({kit::gap, kit::step, kit::gap, kit::step});
}

// The width is fixed by the caller to that of the column below, and a long heading may take two
// lines within it.
kit::Node ColumnHeading(const char* key, float width) {
    return kit::Caption(key).Bold().FontSize(32).Inked(kit::softInk).Lines(2).Width(width);
}

// Used twice: as the height of the heading panel and as that of the empty HeadingRoom at the top
// of a page's content. The two must stay equal, or the panel would cover the first rows or leave a
// gap above them.
constexpr float headingHeight = 228;

kit::Node ColumnHeadings(RowLook look, const char* name) {
    // The place column has no heading text, but an empty node keeps its width so that the player
    // heading starts over the nicknames.
    kit::Nodes cells{kit::Node("PlaceHeading").Width(placeWidth),
                     kit::Caption("key.rating.column.player").Bold().Inked(kit::softInk).Left().Grow()};
    // A column that the table never fills is left out of its rows, so the others close up to the score.
    for (const char* heading : {look.firstHeading, look.secondHeading})
        if (heading) cells.push_back(ColumnHeading(heading, columnWidth));
    // The score comes last, as in RowOf. The order of the cells here and there has to stay the
    // same.
    cells.push_back(ColumnHeading("key.rating.column.score", scoreWidth));
    return RowFrame(std::move(cells)).Named(name);
}

/// Shows the column headings of the page in front, as the two pages of a table may count different things.
class HeadingsOfPage final : public Component {
public:
    // Must be set before the first late frame, since it is used there without a test.
    // BuildTableHeading sets it right after adding the component.
    Ref<TabNavigator> navigator;
    // The position is the page index: 0 for the global page and 1 for the regional one, in the
    // order of the tabs in BuildRatingDialog.
    std::array<Ref<GameObject>, 2> headings;

    // The page is polled once a frame, so no page change has to be reported to this component.
    // SetActive is called just where the state differs: on a move from page 0 to 1 both headings
    // change once, and later frames change nothing.
    void OnLateFrame() override {
        const int page = navigator->GetPageIndex();
        for (int index = 0; index < 2; ++index)
            if (headings[size_t(index)]->IsActiveSelf() != (index == page))
                headings[size_t(index)]->SetActive(index == page);
    }
};

/// Names the table and what each of its columns counts, under the tab bar, where the rows scrolling to the
/// player's own row never take it away.
void BuildTableHeading(GameObject& root, TabNavigator& navigator, RowLook global, RowLook regional) {
    // Local references that the Into calls below fill. They are copied to the component at the
    // end, after BuildUnder has made the objects; an earlier copy would hold empty references.
    std::array<Ref<GameObject>, 2> rows;
    // Both heading rows lie in one place as layers, and HeadingsOfPage leaves one of them showing.
    // The title is taken from the global look alone, so the two looks of a dialog must carry the
    // same title.
    GameObject& heading = kit::Column({
                                          kit::Heading(global.title).Left().Named("RatingTitle"),
                                          kit::Layers({ColumnHeadings(global, "GlobalHeadings").Into(rows[0]),
                                                       ColumnHeadings(regional, "RegionalHeadings").Into(rows[1])}),
                                      })
                              .Spacing(kit::step)
                              .Padding({kit::margin, kit::step * 2, kit::margin, 0})
                              .Backed(kit::paper, 0)
                              .Blocking()
                              .Height(headingHeight)
                              .Docked(anchor::top, 0, kit::tabBarHeight)
                              .Named("RatingHeading")
                              .BuildUnder(root);
    auto& headings = heading.Add<HeadingsOfPage>();
    headings.navigator = navigator;
    headings.headings = rows;
}

// Makes one cell of an icon and a number, and hands out three references: the icon, the text, and
// the cell as a whole, so that the row's component can address the cell apart from its contents.
kit::Node Column(const char* glyph, Color color, Ref<Text>& icon, Ref<Text>& text, Ref<GameObject>& column,
                 const char* name) {
    return kit::Row(
               {kit::Glyph(glyph, 42).Tinted(color).Into(icon), kit::Caption().Bold().Lines(1).Named(name).Into(text)})
        .Spacing(kit::step / 2)
        .Width(columnWidth)
        .Into(column);
}

// Returns a builder that runs later, when the template is built, so the look is captured by value.
// The copy holds pointers to string literals, which live as long as the program.
Builder RowOf(RowLook look) {
    return [look](GameObject& root) {
        // The component comes first because the nodes below write their references into its
        // fields.
        auto& row = root.Add<RatingItem>();
        // Three layers share the row's area: the background for the player's own record, the
        // separator glyph and the cells. They are built together in every row, and RatingItem
        // holds references to reach them.
        kit::Layers(
            {
                kit::Node("OwnRecord").Backed(kit::action).Filling().Into(row.ownRecordBg),
                kit::Glyph("dots-horizontal", 72).Inked(kit::softInk).Named("Separator").Into(row.separator),
                RowFrame({
                    kit::Body().Bold().Named("Place").Into(row.place).Width(placeWidth),
                    kit::Body().Left().Elided().Named("Nickname").Into(row.nickname).Grow(),
                    Column(look.firstGlyph, look.firstColor, row.firstIcon, row.first, row.firstColumn, "First"),
                    Column(look.secondGlyph, look.secondColor, row.secondIcon, row.second, row.secondColumn, "Second"),
                    // The decimal digit follows its comma as one number does.
                    kit::Row({kit::Body().Bold().Named("ScoreInteger").Into(row.scoreInteger),
                              kit::Caption().Bold().Named("ScoreAfterDot").Into(row.scoreAfterDot)})
                        .Spacing(0)
                        .Width(scoreWidth),
                }),
            })
            .Height(rowHeight)
            .BuildOn(root);
    };
}

// Makes one page of a table. The delay and the row template are stored on the RatingPanel here;
// the list itself starts empty.
Builder PageOf(RowLook look, float scrollDelay) {
    return [look, scrollDelay](GameObject& root) {
        auto& page = root.Add<RatingPanel>();
        page.scrollDelay = scrollDelay;
        page.topRecordTmpl = Template("RatingRow", RowOf(look));
        // The loading text, the empty state and the list are all created at once, and the panel
        // gets a reference to each of them.
        kit::TabContent(
            root, {
                      kit::Node("HeadingRoom").Height(headingHeight),
                      kit::Body("key.rating.loading").Inked(kit::softInk).Named("Loading").Into(page.loadingDataText),
                      kit::EmptyState("poll", "key.rating.empty").Named("NoRecords").Into(page.noTopRecordsText),
                      kit::Column().Spacing(kit::step).Named("TopList").Into(page.topList),
                  });
    };
}

// The dialog component must already sit on the root. The tabs are listed global first, and that
// order gives the page indexes that HeadingsOfPage relies on.
void BuildRatingDialog(GameObject& root, RatingController& dialog, RowLook global, RowLook regional,
                       float scrollDelay) {
    dialog.tabNavigator =
        kit::TabbedPage(root,
                        {
                            {"key.rating.global", Template("GlobalRating", PageOf(global, scrollDelay))},
                            {"key.rating.regional", Template("RegionalRating", PageOf(regional, scrollDelay))},
                        },
                        Bind(&dialog, &RatingController::Hide));
    // Comes after the tabs, because the navigator that it dereferences is assigned by the
    // statement above.
    BuildTableHeading(root, *dialog.tabNavigator, global, regional);
    kit::GlyphButton("menu", 110)
        .Named("RatingsMenu")
        .OnClick(Bind(&dialog, &RatingController::ShowRatingsMenu))
        .Pinned(anchor::bottomRight, {-kit::margin, kit::margin})
        .BuildUnder(root);
}

// Both pages count the same things, so one look serves the global and the regional page.
void BuildCollector(GameObject& root) {
    BuildRatingDialog(root, root.Add<CollectorRatingController>(), collectorLook, collectorLook, 0.5f);
}

void BuildWizard(GameObject& root) {
    BuildRatingDialog(root, root.Add<WizardRatingController>(), wizardLook, wizardLook, 0);
}

// The two pages differ here: the global one shows runes and dust, the regional one the number of
// contests and no second heading.
void BuildContest(GameObject& root) {
    BuildRatingDialog(root, root.Add<ContestRatingController>(), contestAwardLook, contestCountLook, 0.5f);
}

void BuildSelection(GameObject& root) {
    auto& menu = root.Add<RatingSelectionController>();
    // Makes one menu row that calls the given method of the menu and adds itself to menu.items.
    // The rows below must stay in the order collector, wizard, contest, since OpenPanel removes
    // closed ratings by their position in that list.
    const auto item = [&menu](const char* key, const char* glyph, Color color,
                              void (RatingSelectionController::*show)(), const char* name) {
        return kit::ListRow(kit::Glyph(glyph, 60).Tinted(color), {kit::Body(key).Bold().Left()})
            .Pressable()
            .Named(name)
            .OnClick(Bind(&menu, show))
            .Then([&menu](GameObject& row) { menu.items.emplace_back(row); });
    };
    // The menu reference is bound to the column of rows and not to the sheet, so
    // RatingSelectionController::Hide switches off the rows while the title stays until the dialog
    // itself goes.
    kit::Sheet(root, {
                         kit::Title("key.ratingSelectionMenu.title"),
                         kit::Column({
                                         item("key.ratingSelectionMenu.collector", "paw", kit::earth,
                                              &RatingSelectionController::ShowCollectorRating, "CollectorRating"),
                                         item("key.ratingSelectionMenu.wizard", "sword", kit::dungeon,
                                              &RatingSelectionController::ShowWizardRating, "WizardRating"),
                                         item("key.ratingSelectionMenu.contest", "trophy", kit::gold,
                                              &RatingSelectionController::ShowContestRating, "ContestRating"),
                                     })
                             .Spacing(kit::step)
                             .Into(menu.menu),
                         kit::CloseButton(Bind(&menu, &RatingSelectionController::Hide)),
                     });
}

void BuildAward(GameObject& root) {
    auto& award = root.Add<ContestRatingAwardController>();
    kit::Nodes runes;
    // The number of pictures follows the size of runeCounts. Sprites and names count from 1, so
    // index 0 shows RUNE_1 and its text is named Rune1.
    for (size_t index = 0; index < award.runeCounts.size(); ++index)
        runes.push_back(
            kit::Column({kit::Picture(96, fmt::format("UI/Sprites/Items/icons/RUNE_{}", index + 1)),
                         kit::Body().Bold().Named(fmt::format("Rune{}", index + 1)).Into(award.runeCounts[index])})
                .Spacing(kit::step / 2));
    // The back key is tied to the "later" button, which closes the panel, and not to the one that
    // collects the award.
    kit::Dialog(root, {
                          kit::Medallion("trophy", kit::gold),
                          kit::Title().Named("Month").Into(award.monthAwardText),
                          kit::Body().Named("Place").Into(award.placeAwardText),
                          kit::Row({kit::Glyph("diamond", 72).Tinted(kit::dungeon),
                                    kit::Hero().Named("Dust").Into(award.dustAmount)})
                              .Spacing(kit::step)
                              .Aligned(anchor::center),
                          kit::Cells(6, 160, std::move(runes)),
                          kit::PrimaryButton("key.contestRating.award.collect")
                              .Named("CollectAward")
                              .OnClick(Bind(&award, &ContestRatingAwardController::CollectAward)),
                          kit::TextButton("key.contestRating.award.later")
                              .Named("CloseAward")
                              .OnBackKey()
                              .OnClick(Bind(&award, &ContestRatingAwardController::Close)),
                      });
}

} // namespace

// The builders are local to this file, so this registration is the way to reach them. It has to
// run before one of these prefabs is first built.
void RegisterRatingViews() {
    Prefabs::ui.collectorRating.Register(BuildCollector);
    Prefabs::ui.wizardRating.Register(BuildWizard);
    Prefabs::ui.contestRating.Register(BuildContest);
    Prefabs::ui.ratingSelection.Register(BuildSelection);
    Prefabs::ui.contestRatingAwardPanel.Register(BuildAward);
}

} // namespace KorvelithGo
