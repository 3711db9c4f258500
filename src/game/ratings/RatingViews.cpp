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

/// The icons of a table's two own columns; they are what tells the tables apart.
struct RowLook {
    const char* firstGlyph;
    Color firstColor;
    const char* secondGlyph;
    Color secondColor;
};

constexpr RowLook collectorLook{"paw", kit::earth, "star", kit::gold};
constexpr RowLook wizardLook{"sword", kit::dungeon, "heart", kit::danger};
constexpr RowLook contestAwardLook{"trophy-award", kit::water, "diamond", kit::dungeon};
constexpr RowLook contestCountLook{"trophy", kit::gold, "trophy", kit::gold};

kit::Node Column(const char* glyph, Color color, Ref<Text>& icon, Ref<Text>& text, Ref<GameObject>& column,
                 const char* name) {
    return kit::Row(
               {kit::Glyph(glyph, 42).Tinted(color).Into(icon), kit::Caption().Bold().Lines(1).Named(name).Into(text)})
        .Spacing(kit::step / 2)
        .Into(column);
}

Builder RowOf(RowLook look) {
    return [look](GameObject& root) {
        auto& row = root.Add<RatingItem>();
        kit::Layers({
                        kit::Node("OwnRecord").Backed(kit::action).Filling().Into(row.ownRecordBg),
                        kit::Glyph("dots-horizontal", 72).Inked(kit::softInk).Named("Separator").Into(row.separator),
                        kit::Row({
                                     kit::Body().Bold().Named("Place").Into(row.place).Width(96),
                                     kit::Body().Left().Elided().Named("Nickname").Into(row.nickname).Grow(),
                                     Column(look.firstGlyph, look.firstColor, row.firstIcon, row.first, row.firstColumn,
                                            "First"),
                                     Column(look.secondGlyph, look.secondColor, row.secondIcon, row.second,
                                            row.secondColumn, "Second"),
                                     kit::Row({kit::Body().Bold().Named("ScoreInteger").Into(row.scoreInteger),
                                               kit::Caption().Bold().Named("ScoreAfterDot").Into(row.scoreAfterDot)})
                                         .Width(150),
                                 })
                            .Spacing(kit::step * 2)
                            .Padding({kit::gap, kit::step, kit::gap, kit::step}),
                    })
            .Height(rowHeight)
            .BuildOn(root);
    };
}

Builder PageOf(RowLook look, float scrollDelay) {
    return [look, scrollDelay](GameObject& root) {
        auto& page = root.Add<RatingPanel>();
        page.scrollDelay = scrollDelay;
        page.topRecordTmpl = Template("RatingRow", RowOf(look));
        kit::TabContent(
            root, {
                      kit::Body("key.rating.loading").Inked(kit::softInk).Named("Loading").Into(page.loadingDataText),
                      kit::EmptyState("poll", "key.rating.empty").Named("NoRecords").Into(page.noTopRecordsText),
                      kit::Column().Spacing(kit::step).Named("TopList").Into(page.topList),
                  });
    };
}

void BuildRatingDialog(GameObject& root, RatingController& dialog, RowLook global, RowLook regional,
                       float scrollDelay) {
    dialog.tabNavigator =
        kit::TabbedPage(root,
                        {
                            {"key.rating.global", Template("GlobalRating", PageOf(global, scrollDelay))},
                            {"key.rating.regional", Template("RegionalRating", PageOf(regional, scrollDelay))},
                        },
                        Bind(&dialog, &RatingController::Hide));
    kit::GlyphButton("menu", 110)
        .Named("RatingsMenu")
        .OnClick(Bind(&dialog, &RatingController::ShowRatingsMenu))
        .Pinned(anchor::bottomRight, {-kit::margin, kit::margin})
        .BuildUnder(root);
}

void BuildCollector(GameObject& root) {
    BuildRatingDialog(root, root.Add<CollectorRatingController>(), collectorLook, collectorLook, 0.5f);
}

void BuildWizard(GameObject& root) {
    BuildRatingDialog(root, root.Add<WizardRatingController>(), wizardLook, wizardLook, 0);
}

void BuildContest(GameObject& root) {
    BuildRatingDialog(root, root.Add<ContestRatingController>(), contestAwardLook, contestCountLook, 0.5f);
}

void BuildSelection(GameObject& root) {
    auto& menu = root.Add<RatingSelectionController>();
    const auto item = [&menu](const char* key, const char* glyph, Color color,
                              void (RatingSelectionController::*show)(), const char* name) {
        return kit::ListRow(kit::Glyph(glyph, 60).Tinted(color), {kit::Body(key).Bold().Left()})
            .Pressable()
            .Named(name)
            .OnClick(Bind(&menu, show))
            .Then([&menu](GameObject& row) { menu.items.emplace_back(row); });
    };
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
    for (size_t index = 0; index < award.runeCounts.size(); ++index)
        runes.push_back(
            kit::Column({kit::Picture(96, fmt::format("UI/Sprites/Items/icons/RUNE_{}", index + 1)),
                         kit::Body().Bold().Named(fmt::format("Rune{}", index + 1)).Into(award.runeCounts[index])})
                .Spacing(kit::step / 2));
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

void RegisterRatingViews() {
    Prefabs::ui.collectorRating.Register(BuildCollector);
    Prefabs::ui.wizardRating.Register(BuildWizard);
    Prefabs::ui.contestRating.Register(BuildContest);
    Prefabs::ui.ratingSelection.Register(BuildSelection);
    Prefabs::ui.contestRatingAwardPanel.Register(BuildAward);
}

} // namespace KorvelithGo
