/*
 * Builds the node trees of the rewarded video screens: the bonus list with its machine panels, the
 * two offers and the two result panels. A builder first adds its behaviour component to the
 * object, then lays out kit nodes whose Into calls fill the component's public fields and whose
 * clicks are bound to its methods. Pieces that only some states need mostly start hidden, and the
 * component decides what to reveal. RegisterVideoViews hands the five screen builders to the
 * prefab table, while the row and tile builders reach their panels as templates.
 */
#include "game/videos/VideoViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/videos/BonusMachine.h"
#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoPanel.h"
#include "game/videos/RewardedVideoResults.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/TextTimer.h"
#include "shell/widgets/Tooltip.h"

namespace KorvelithGo {
namespace {

// Used for the counted watch button. The empty note of the bonus list spells the same glyph name
// out itself, so a change here does not reach it.
constexpr const char* videoGlyph = "play-circle";

/// A bonus picture: a medallion of the bonus's own glyph and colour, with a text on it where the bonus says how much.
kit::Node BonusPicture(std::string name, std::string glyph, Color color) {
    // Hidden from the start because BuildOffer stacks these pictures in one place, where two
    // visible ones would cover each other.
    return kit::Medallion(std::move(glyph), color, 240).Named(std::move(name)).Hidden();
}

// One dialog serves every kind of bonus, so it holds a picture for each and leaves the choice to
// RewardedVideoDialogPanel. Radar and AttackCp carry a badge for a text; it is a child of the
// medallion and so appears only along with it. Food is a plain picture rather than a medallion,
// because its image is set through `templateImage`. A new kind of bonus needs a field in the panel
// as well as a hidden picture here.
void BuildOffer(GameObject& root) {
    // The component has to exist before the tree is described, since Into takes references to its
    // fields and Bind takes its address.
    auto& dialog = root.Add<RewardedVideoDialogPanel>();
    // The layer is 264 high for pictures of 240, so 24 remain over. Both watch buttons start
    // hidden and call the same ShowRewardedVideo: one has a fixed label, the other a label that
    // the panel fills. If the panel reveals neither, only Cancel is left to press. The back key is
    // tied to Cancel, so it declines through CancelRewardVideo exactly as a tap does.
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

// Its texts are fixed keys and nothing starts hidden, so the component has no fields to receive
// here and supplies just the two click handlers. Leaving by the button or by the back key takes
// the same path, CancelRewardVideo, so whatever must happen on refusal belongs there.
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
    // The picture goes through Into twice: as an Image, to set what it shows, and as a
    // LayoutElement, to change its size from the initial 166. The timer glyph sits before the text
    // and starts hidden, so a tile that does not reveal it shows its text alone. The card is built
    // straight onto the tile's own object, without a dialog around it.
    kit::Card({
                  kit::Picture(166).Into(tile.icon).Into(tile.iconSize),
                  kit::Row({kit::Glyph("timer", 42).Hidden().Into(tile.timerGlyph), kit::Body().Bold().Into(tile.text)})
                      .Spacing(kit::step)
                      .Aligned(anchor::center),
              })
        .Padding(kit::gap)
        .BuildOn(root);
}

// A single layout covers the general, distance and loot results. Only the egg button starts
// hidden; the other parts are visible as built, so the panel has to hide those that a given result
// does not use. When adding a part for one kind of result, make sure the other kinds turn it off.
void BuildResult(GameObject& root) {
    auto& panel = root.Add<RewardedVideoResultPanel>();
    // The panel makes its loot tiles from this template at run time, so the box for them is built
    // empty below.
    panel.lootItemTemplate = Template("RewardLoot", BuildLootTile);
    // The badge is stored both as a Text, to write the count, and as an object, to show or hide
    // the whole block. Ok is kept in a field like the egg button, so the panel can switch between
    // the two. The back key is tied to Ok and thus calls Hide, not OpenEgg.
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

// Holds two alternative columns, one for a finished buff and one for a buff that needs another
// video. Neither starts hidden, so the panel must switch them by their container fields before the
// player sees the dialog. The Ok button lies outside both columns and therefore works in either
// state, while WatchAgain disappears with the column in progress.
void BuildBuffResult(GameObject& root) {
    auto& panel = root.Add<RewardedVideoCpBuffResultPanel>();
    // The three medallions of the finished column overlap in one layer and start hidden, so one
    // should be revealed for the buff that was given. The percentage badge is held by the sword,
    // which means that it needs no hiding of its own for the other buffs.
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

// The cover fills the row and is hidden until the row is disabled. At an alpha of 0.6 it leaves 40
// percent of what lies beneath visible, so a disabled bonus looks faded but can still be read.
void BuildBonusRow(GameObject& root) {
    auto& row = root.Add<RewardedVideoItem>();
    // The order of the chain matters for the timer badge: With adds the TextTimer that the
    // following Into stores, and the last Into stores the badge's object for showing and hiding.
    // The counter badge likewise fills both a text field and a background field. The click handler
    // is bound to this row's own component, so each row starts the video of its own bonus.
    kit::ListRow(kit::Picture(132).Into(row.icon),
                 {kit::Body().Bold().Left().Into(row.title), kit::Caption().Left().Lines(2).Into(row.description)},
                 {
                     kit::Badge(kit::deepAction).Into(row.counterText).Into(row.counterBg),
                     kit::Badge(kit::softInk).With<TextTimer>().Into(row.timer).Hidden().Into(row.timerBg),
                 })
        .Holding({kit::Node("Cover").Backed(kit::paper.WithAlpha(0.6f)).Filling().Hidden().Into(row.disabledCover)})
        .Pressable()
        .OnClick(Bind(&row, &RewardedVideoItem::ShowRewardedVideo))
        .Into(row.rewardedVideoButton)
        .BuildOn(root);
}

// Returns a node for the page to place, with the dialog built inside Then, once there is an object
// to add the component to. The lambda captures the panel that `list` refers to, not the parameter
// itself, so it remains valid after this function returns, as long as that panel exists.
kit::Node MachinePanel(RewardedVideoPanel& list) {
    return kit::Node("BonusMachine")
        .Then([&list](GameObject& object) {
            auto& machine = object.Add<BonusMachinePanel>();
            // Cast goes to the machine's component, but Back goes to the list, which also opens
            // this panel and so keeps both halves of showing and hiding it. No back key is bound
            // to Back here.
            kit::Dialog(object, {
                                    kit::Medallion("auto-fix", kit::dungeon, 200),
                                    kit::Title("key.bonus_machine.title"),
                                    kit::Body("key.bonus_machine.desc").Inked(kit::softInk),
                                    kit::Heading().Into(machine.BalanceText),
                                    kit::PrimaryButton("key.bonus_machine.cast")
                                        .Named("Cast")
                                        .OnClick(Bind(&machine, &BonusMachinePanel::ActivateBonusMachine))
                                        .Into(machine.ActivateButton),
                                    kit::TextButton("key.button.ok")
                                        .Named("Back")
                                        .OnClick(Bind(&list, &RewardedVideoPanel::HideBonusMachinePanel)),
                                });
        })
        .Filling()
        .Hidden()
        .Into(list.bonusMachinePanel);
}

// Built like the machine panel, as a hidden child that fills the page, but it closes itself:
// Cancel calls its own Close rather than a method of the list.
kit::Node TakeRewardPanel(RewardedVideoPanel& list) {
    return kit::Node("TakeReward")
        .Then([&list](GameObject& object) {
            auto& take = object.Add<BonusMachineTakeRewardPanel>();
            // The list's field is set here from the new component, so the node's chain has no Into
            // at its end, unlike that of the machine panel.
            list.bonusMachineTakeRewardPanel = take;
            // The title has no fixed key and stays without text until the component writes it.
            // Both take buttons are stored in fields, so the component can adjust them to what
            // there is to take.
            kit::Dialog(object, {
                                    kit::Medallion("auto-fix", kit::dungeon, 160),
                                    kit::Title().Into(take.title),
                                    kit::PrimaryButton("key.bonus_machine.take_one")
                                        .Named("TakeOne")
                                        .OnClick(Bind(&take, &BonusMachineTakeRewardPanel::TakeOne))
                                        .Into(take.TakeOneButton),
                                    kit::SecondaryButton("key.bonus_machine.take_all")
                                        .Named("TakeAll")
                                        .OnClick(Bind(&take, &BonusMachineTakeRewardPanel::TakeAll))
                                        .Into(take.TakeAllButton),
                                    kit::TextButton("key.button.cancel.pure")
                                        .Named("Cancel")
                                        .OnClick(Bind(&take, &BonusMachineTakeRewardPanel::Close)),
                                });
        })
        .Filling()
        .Hidden();
}

// The machine panels are parts of this page rather than prefabs of their own. Opening one only
// reveals a node that is already there, and the bonus list stays in place beneath it.
void BuildBonusList(GameObject& root) {
    auto& list = root.Add<RewardedVideoPanel>();
    // Rows are made from this template at run time and belong in `itemsList`, the column inside
    // the scroll, which is built empty.
    list.itemTemplate = Template("BonusRow", BuildBonusRow);
    // The buff badge combines several roles: it carries the timer, holds the tooltip bubble as a
    // child and opens that bubble when pressed. Since it starts hidden, the bubble cannot appear
    // until the panel reveals the badge. The empty note starts hidden too, so an empty list shows
    // nothing in its place until the panel turns the note on.
    kit::Page(root,
              {
                  kit::Header(kit::Title("key.rewarded_video.bonuses.title"),
                              {kit::Caption("key.rewarded_video.bonuses.desc").Inked(kit::softInk)}),
                  kit::Row({
                               kit::SecondaryButton("key.bonus_machine.open")
                                   .Named("OpenMachine")
                                   .OnClick(Bind(&list, &RewardedVideoPanel::ShowBonusMachinePanel)),
                               kit::Badge(kit::dungeon)
                                   .With<TextTimer>()
                                   .Into(list.bonusMachineTimer)
                                   .Holding({kit::TooltipBubble()})
                                   .Pressable()
                                   .OnClick(Bind(&list, &RewardedVideoPanel::ShowBonusMachineBuffTooltip))
                                   .Named("MachineBuff")
                                   .Hidden()
                                   .Into(list.bonusMachineBuff),
                           })
                      .Spacing(kit::gap),
                  kit::Scroll(kit::Column().Spacing(kit::step).Named("Bonuses").Into(list.itemsList)).Grow(),
                  kit::EmptyState("play-circle", "key.rewarded_video.bonuses.empty").Hidden().Into(list.emptyNote),
                  MachinePanel(list),
                  TakeRewardPanel(list),
                  kit::CloseButton(Bind(&list, &RewardedVideoPanel::Hide)),
              });
}

} // namespace

// Must run before one of these prefabs is opened. The builders share one signature, so the
// compiler would not notice two of them swapped; the root would then carry another component than
// the one expected. For example, `rewardedVideoPanel` needs BuildBonusList, because that builder
// adds RewardedVideoPanel to the root.
void RegisterVideoViews() {
    Prefabs::ui.rewardedVideoPanel.Register(BuildBonusList);
    Prefabs::ui.rewardedVideoDialogPanel.Register(BuildOffer);
    Prefabs::ui.returnRunAwayCreatureRewardedVideoDialogPanel.Register(BuildRunAway);
    Prefabs::ui.rewardedVideoResultPanel.Register(BuildResult);
    Prefabs::ui.rewardedVideoCpBuffResultPanel.Register(BuildBuffResult);
}

} // namespace KorvelithGo
