/*
 * Builds the widget trees of four notices and registers a builder for each under its prefab. A
 * builder first adds the notice's component to the root, because the references to be filled live
 * in it. It then describes the tree, where Into stores in those references the parts the notice
 * changes later, and Banner attaches the tree to the root.
 */
#include "shell/dialogs/CandieNotification.h"
#include "shell/dialogs/DailyStreakPanel.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildFadeNotification(GameObject& root) {
    auto& notice = root.Add<FadeNotification>();
    // The shade keeps white text legible on either of the notice's colours.
    const kit::Node shade =
        kit::Node("Shade").Backed(kit::night.WithAlpha(0.3f), kit::cardRadius - 6).Filling(Insets::All(6));
    // Ok is just the starting colour: the ground goes into notice.background, so that it can be
    // recoloured for a message.
    kit::Banner(root, kit::Column({shade, kit::Body().Bold().Inked(kit::card).Into(notice.Label)})
                          .Padding(3 * kit::step)
                          .Backed(FadeNotification::Ok)
                          .Raised()
                          .Into(notice.background)
                          .Width(650)
                          .Pinned(anchor::top, {0, -6 * kit::margin}));
}

void BuildCandieNotification(GameObject& root) {
    auto& notice = root.Add<CandieNotification>();
    // Held by the picture, the badge stays on its lower right corner wherever the row puts it. It
    // fills two references, Counter and CountText.
    const kit::Node count =
        kit::Badge(kit::gold).Pinned(anchor::bottomRight).Into(notice.Counter).Into(notice.CountText);
    kit::Banner(root, kit::ListRow(kit::Picture(144).Into(notice.icon).Holding({count}),
                                   {kit::Body().Bold().Into(notice.Label)})
                          .Docked(anchor::top, 2 * kit::margin, 2 * kit::margin));
}

void BuildIngameNotification(GameObject& root) {
    auto& notice = root.Add<IngameNotification>();
    kit::Banner(root, kit::ListRow(kit::Medallion("bell-ring", kit::gold, 132),
                                   {kit::Heading().Into(notice.Title), kit::Body().Into(notice.Message)})
                          .Docked(anchor::top, kit::margin, 2 * kit::margin));
}

void BuildDailyStreak(GameObject& root) {
    auto& banner = root.Add<DailyStreakPanel>();
    kit::Nodes days;
    // The loop takes a reference because Into must fill the banner's own entry and the last day is
    // told by its address; a copy would break both.
    for (Ref<Graphic>& image : banner.images) {
        // The last day shows a gift, the others their number: at the third image days already
        // holds two nodes, so it reads 3.
        const kit::Node mark = &image == &banner.images.back()
                                   ? kit::Glyph("gift")
                                   : kit::Body().Bold().Says(std::to_string(days.size() + 1));
        days.push_back(kit::Layers({mark}).Backed(DailyStreakPanel::Gray, 54).Size(108).Into(image));
    }
    kit::Banner(root, kit::Card({
                                    kit::Heading("key.dailyStreak.title").Into(banner.Title),
                                    kit::Row(days),
                                    kit::Caption("key.dailyStreak.text").Into(banner.Message),
                                })
                          .Docked(anchor::top, kit::margin, 2 * kit::margin));
}

} // namespace

void RegisterNoticeViews() {
    Prefabs::ui.fadeNotification.Register(BuildFadeNotification);
    Prefabs::ui.candieNotification.Register(BuildCandieNotification);
    Prefabs::ui.ingameNotification.Register(BuildIngameNotification);
    Prefabs::ui.dailyStreakPanel.Register(BuildDailyStreak);
}

} // namespace KorvelithGo
