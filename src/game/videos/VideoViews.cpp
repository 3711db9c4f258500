#include "game/videos/VideoViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoResults.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

constexpr const char* videoGlyph = "play-circle";

/// A bonus picture: a medallion of the bonus's own glyph and colour, with a text on it where the bonus says how much.
kit::Node BonusPicture(std::string name, std::string glyph, Color color) {
    return kit::Medallion(std::move(glyph), color, 240).Named(std::move(name)).Hidden();
}

void BuildOffer(GameObject& root) {
    auto& dialog = root.Add<RewardedVideoDialogPanel>();
    kit::Dialog(
        root,
        {
            kit::Title().Into(dialog.title),
            kit::Layers(
                {
                    BonusPicture("Radar", "radar", kit::wind)
                        .Holding({kit::Badge(kit::deepAction).Pinned(anchor::bottomRight).Into(dialog.radarText)})
                        .Into(dialog.radarImage),
                    BonusPicture("FreeSpin", "autorenew", kit::gold).Into(dialog.freeSpinImage),
                    BonusPicture("Eggs", "walk", kit::earth).Into(dialog.eggsImage),
                    kit::Picture(240).Named("Food").Hidden().Into(dialog.templateImage),
                    BonusPicture("Duel", "cards", kit::dungeon).Into(dialog.duelImage),
                    BonusPicture("DefenceCp", "shield", kit::water).Into(dialog.arenaDefenceCpImage),
                    BonusPicture("AttackCp", "sword", kit::fire)
                        .Holding({kit::Badge(kit::deepDanger).Pinned(anchor::bottomRight).Into(dialog.attackText)})
                        .Into(dialog.arenaAttackCpImage),
                    BonusPicture("Honor", "trophy", kit::gold).Into(dialog.arenaHonorImage),
                })
                .Height(264),
            kit::Body().Inked(kit::softInk).Into(dialog.description),
            kit::PrimaryButton("key.rewarded_video.watch")
                .Named("Watch")
                .Hidden()
                .OnClick(Bind(&dialog, &RewardedVideoDialogPanel::ShowRewardedVideo))
                .Into(dialog.watchButton),
            kit::PillButton(kit::Tone::Action, {kit::Glyph(videoGlyph, 60).OnDark(),
                                                kit::Body().Bold().OnDark().Into(dialog.watchButtonLargeLabel)})
                .Named("WatchCounted")
                .Hidden()
                .OnClick(Bind(&dialog, &RewardedVideoDialogPanel::ShowRewardedVideo))
                .Into(dialog.watchButtonLarge),
            kit::TextButton("key.button.cancel.pure")
                .Named("Cancel")
                .OnBackKey()
                .OnClick(Bind(&dialog, &RewardedVideoDialogPanel::CancelRewardVideo)),
        });
}

void BuildRunAway(GameObject& root) {
    auto& dialog = root.Add<ReturnRunAwayCreatureRewardedVideoDialogPanel>();
    kit::Dialog(root,
                {
                    kit::Medallion("run", kit::fire, 240),
                    kit::Title("key.rewarded_video.run_away.title"),
                    kit::Body("key.rewarded_video.run_away.desc").Inked(kit::softInk),
                    kit::PrimaryButton("key.rewarded_video.watch")
                        .Named("Watch")
                        .OnClick(Bind(&dialog, &ReturnRunAwayCreatureRewardedVideoDialogPanel::ShowRewardedVideo)),
                    kit::TextButton("key.rewarded_video.run_away.leave")
                        .Named("Cancel")
                        .OnBackKey()
                        .OnClick(Bind(&dialog, &ReturnRunAwayCreatureRewardedVideoDialogPanel::CancelRewardVideo)),
                });
}

void BuildLootTile(GameObject& root) {
    auto& tile = root.Add<RewardLootTile>();
    kit::Card({
                  kit::Picture(166).Into(tile.icon).Into(tile.iconSize),
                  kit::Row({kit::Glyph("timer", 42).Hidden().Into(tile.timerGlyph), kit::Body().Bold().Into(tile.text)})
                      .Spacing(kit::step)
                      .Aligned(anchor::center),
              })
        .Padding(kit::gap)
        .BuildOn(root);
}

void BuildResult(GameObject& root) {
    auto& panel = root.Add<RewardedVideoResultPanel>();
    panel.lootItemTemplate = Template("RewardLoot", BuildLootTile);
    kit::Dialog(root, {
                          kit::Title("key.rewarded_video.result.title"),
                          kit::Layers({kit::Glow(300), kit::Picture(240).Into(panel.rewardIcon)}).Height(300),
                          kit::Badge(kit::deepAction)
                              .Aligned(anchor::center)
                              .Into(panel.watchedTodayCounter)
                              .Into(panel.rewardCountBlock),
                          kit::Heading().Into(panel.rewardResultMain),
                          kit::Body().Inked(kit::softInk).Into(panel.rewardResultMainMeters),
                          kit::Row({kit::Picture(72).Into(panel.candyIcon), kit::Body().Into(panel.rewardResultSecond)})
                              .Spacing(kit::step),
                          kit::Cells(3, 260).Named("Loot").Into(panel.lootBox),
                          kit::PrimaryButton("key.button.ok")
                              .Named("Ok")
                              .OnBackKey()
                              .OnClick(Bind(&panel, &RewardedVideoResultPanel::Hide))
                              .Into(panel.closeButton),
                          kit::PrimaryButton("key.rewarded_video.open_egg")
                              .Named("OpenEgg")
                              .Hidden()
                              .OnClick(Bind(&panel, &RewardedVideoResultPanel::OpenEgg))
                              .Into(panel.openEggButton),
                      });
}

void BuildBuffResult(GameObject& root) {
    auto& panel = root.Add<RewardedVideoCpBuffResultPanel>();
    kit::Dialog(
        root,
        {
            kit::Column(
                {
                    kit::Layers(
                        {
                            kit::Medallion("shield", kit::water, 240).Hidden().Into(panel.completeDefenderCpBuffImage),
                            kit::Medallion("sword", kit::fire, 240)
                                .Holding({kit::Badge(kit::deepDanger)
                                              .Pinned(anchor::bottomRight)
                                              .Into(panel.attackerPercent)})
                                .Hidden()
                                .Into(panel.completeAttackerCpBuffImage),
                            kit::Medallion("trophy", kit::gold, 240).Hidden().Into(panel.completeHonorBuffImage),
                        })
                        .Height(264),
                    kit::Caption().Into(panel.completeWatchedToday),
                    kit::Body().Into(panel.completeDescription),
                    kit::Body().Inked(kit::softInk).Into(panel.completeDescription2),
                    kit::Heading().Into(panel.completeTimer),
                })
                .Spacing(kit::step)
                .Into(panel.completeContainer),
            kit::Column({
                            kit::Medallion("shield-outline", kit::water, 240),
                            kit::Body("key.rewarded_video.arena_cp_buff.in_progress"),
                            kit::Caption().Into(panel.inProgressWatchedToday),
                            kit::PrimaryButton("key.rewarded_video.watch_again")
                                .Named("WatchAgain")
                                .OnClick(Bind(&panel, &RewardedVideoCpBuffResultPanel::WatchAgain)),
                        })
                .Spacing(kit::step)
                .Into(panel.inProgressContainer),
            kit::TextButton("key.button.ok")
                .Named("Ok")
                .OnBackKey()
                .OnClick(Bind(&panel, &RewardedVideoCpBuffResultPanel::Hide)),
        });
}

} // namespace

void RegisterVideoViews() {
    Prefabs::ui.rewardedVideoDialogPanel.Register(BuildOffer);
    Prefabs::ui.returnRunAwayCreatureRewardedVideoDialogPanel.Register(BuildRunAway);
    Prefabs::ui.rewardedVideoResultPanel.Register(BuildResult);
    Prefabs::ui.rewardedVideoCpBuffResultPanel.Register(BuildBuffResult);
}

} // namespace KorvelithGo
