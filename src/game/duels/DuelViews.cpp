/*
 * Builds the object tree of the duel lobby, with its duel mode and its contest mode, and connects
 * it to the controllers. A builder that adds a controller does so before the layout, which then
 * puts its objects into the controller's fields through Into. BuildLobby runs the panel builders
 * and fixes the order of the overlays, while row builders are wrapped in Templates and handed to
 * the controllers. Later siblings lie over earlier ones, so the order of creation is part of the
 * result. RegisterDuelViews makes the lobby available as the WIZARD screen.
 */
#include "game/duels/DuelViews.h"

#include "shell/resources/Prefabs.h"

#include "engine/ui/AccordionSection.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestCompletedController.h"
#include "game/duels/ContestController.h"
#include "game/duels/ContestPreparingController.h"
#include "game/duels/ContestProgressController.h"
#include "game/duels/ExtraBattlesItemController.h"
#include "game/duels/WizardBattleScreen.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/TextTimer.h"

namespace KorvelithGo {
namespace {

constexpr const char* coin = "UI/Sprites/Common/coin_78x78";
constexpr float packHeight = 300, attackerHeight = 400, rowHeight = 120;

// Duel mode ----------------------------------------------------------------------------------------------------------

void BuildPackTile(GameObject& root) {
    auto& tile = root.Add<ExtraBattlesItemController>();
    // Order gives depth: Offer comes first in its layer and lies behind the price, while Cover
    // comes last in the card and lies over the rest, letting it show through at 0.72 opacity. Both
    // start hidden. The coin and the play glyph are both present, since a pack is paid with coins
    // or with a video.
    kit::Card(
        {
            kit::Row({kit::Glyph("sword", 72).Tinted(kit::dungeon), kit::Hero().Named("Battles").Into(tile.Battles)})
                .Spacing(kit::step)
                .Aligned(anchor::center),
            kit::Layers({
                            kit::Node("Offer").Backed(kit::fire, 42).Filling().Hidden().Into(tile.offerBg),
                            kit::Row({kit::Picture(54, coin).Into(tile.priceIcon),
                                      kit::Glyph("play-circle", 54).Tinted(kit::action).Into(tile.rewardIcon),
                                      kit::Body().Bold().Lines(1).Named("Price").Into(tile.Price)})
                                .Spacing(kit::step)
                                .Padding({.left = kit::step, .right = kit::step})
                                .Aligned(anchor::center),
                        })
                .Height(84),
            kit::Node("Cover").Backed(kit::paper.WithAlpha(0.72f)).Filling().Hidden().Into(tile.disabledCover),
        })
        .Padding(kit::gap)
        .Spacing(kit::step)
        .Pressable()
        .OnClick(Bind(&tile, &ExtraBattlesItemController::OnClick))
        .BuildOn(root);
}

kit::Node Allowance(WizardBattleScreen& screen) {
    return kit::Card(
               {
                   kit::Row({
                                kit::Glyph("sword", 84).Tinted(kit::dungeon),
                                kit::Column({
                                                kit::Caption("key.wizardBattle.freeBattles").Left().Inked(kit::softInk),
                                                kit::Title().Left().Named("FreeBattles").Into(screen.freeBattles),
                                            })
                                    .Grow(),
                                kit::Column({
                                    kit::Caption("key.wizardBattle.extraBattles").Right().Inked(kit::softInk),
                                    kit::Title().Right().Named("ExtraBattles").Into(screen.extraBattles),
                                }),
                            })
                       .Spacing(kit::gap),
                   kit::Column().Named("Buffs").Then([](GameObject& column) {
                       // The buffs come from a template that may be absent; the column then stays
                       // empty and the rest of the card is unaffected.
                       if (const Template buffs = Prefabs::ui.wizardBuffs.Get())
                           buffs.Instantiate(&column).SetActive(true);
                   }),
                   kit::Caption().Inked(kit::softInk).Named("RefreshTimer").With<TextTimer>().Into(screen.refreshTimer),
               })
        .Padding(kit::step * 3)
        .Spacing(kit::step * 2);
}

// The duel mode is one node, kept in screen.mainPanel so that it can be switched as a whole.
// BuildLobby leaves it active but hides contestPanel, so a newly built lobby shows the duel mode.
kit::Node MainPanel(WizardBattleScreen& screen) {
    // The glow comes before the model in the layers so that it lies behind it. The spacer takes
    // the free height and keeps the two buttons at the foot. Neither button commits to anything:
    // one opens the choice of attackers, the other the packs.
    return kit::Column(
               {
                   kit::Layers({
                                   kit::Glow(700, kit::dungeon.Lighter(0.6f)).Pinned(anchor::center),
                                   kit::ModelView(screen.avatarContainer, 2.3f),
                               })
                       .Height(700),
                   kit::Row({
                       kit::Title().Left().Elided().Named("Nickname").Into(screen.nickname).Grow(),
                       kit::HudPill({kit::Picture(60, coin), kit::Body().Bold().Named("Balance").Into(screen.balance)}),
                   }),
                   Allowance(screen),
                   kit::Spacer(),
                   kit::PrimaryButton("key.wizardBattle.fight")
                       .Named("Fight")
                       .OnClick(Bind(&screen, &WizardBattleScreen::OpenAttackersPanel)),
                   kit::SecondaryButton("key.wizardBattle.buyBattles")
                       .Named("ExtraDuels")
                       .OnClick(Bind(&screen, &WizardBattleScreen::OpenExtraBattlesPanel)),
               })
        .Spacing(kit::step * 3)
        .Grow()
        .Named("MainPanel")
        .Into(screen.mainPanel);
}

void BuildAttackers(GameObject& root, WizardBattleScreen& screen) {
    // The grid is built empty and handed to the screen. Cancel also answers the back key, so that
    // key closes the sheet in the same way as the button.
    kit::Sheet(root, {
                         kit::Title("key.wizardBattle.chooseAttackers"),
                         kit::Cells(3, attackerHeight).Named("AttackersGrid").Into(screen.attackersGrid),
                         kit::EqualRow({
                             kit::SecondaryButton("key.button.cancel.pure")
                                 .Named("CancelAttackers")
                                 .Into(screen.cancelAttackers)
                                 .OnBackKey()
                                 .OnClick(Bind(&screen, &WizardBattleScreen::CloseAttackersPanel)),
                             kit::PrimaryButton("key.wizardBattle.go")
                                 .Named("GoButton")
                                 .Into(screen.GoButton)
                                 .OnClick(Bind(&screen, &WizardBattleScreen::StartBattle)),
                         }),
                     });
}

void BuildPacks(GameObject& root, WizardBattleScreen& screen) {
    // The loading line is visible from the start because the grid below it is still empty; both
    // are handed to the screen, so the one can give way to the other.
    kit::Sheet(root, {
                         kit::Title("key.wizardBattle.buyBattles"),
                         kit::Body("key.wizardBattle.loading").Inked(kit::softInk).Into(screen.extraBattlesLoadingText),
                         kit::Cells(3, packHeight).Named("Packs").Into(screen.extraBattlesListPanel),
                         kit::CloseButton(Bind(&screen, &WizardBattleScreen::CloseExtraBattlesPanel)),
                     });
}

void BuildSearch(GameObject& root) {
    // Nothing here can be pressed and the back key is not bound, so the panel gives the player no
    // way to dismiss it; it goes when its root, kept in screen.lookingForOpponentPanel, is
    // switched off.
    kit::FullScreen(root, kit::night,
                    kit::Column({
                                    kit::Spinner(180, kit::gold),
                                    kit::Title("key.wizardBattle.lookingForOpponent").OnDark(),
                                })
                        .Spacing(kit::step * 4)
                        .Packed(anchor::center));
}

// Contest mode -------------------------------------------------------------------------------------------------------

void BuildParticipant(GameObject& root) {
    auto& item = root.Add<ContestPreparingItem>();
    // No mark is hidden here: a fresh row has both arrows, the max-level caption, the hourglass
    // and the check together, and looks right only after each of them has been set. The highlight
    // comes first so that it lies behind the texts.
    kit::Layers({
                    kit::Node("Highlight").Backed(kit::action).Filling().Into(item.Background),
                    kit::Row({
                                 kit::Body().Bold().Left().Elided().Named("Nickname").Into(item.Nickname).Grow(),
                                 kit::Caption().Inked(kit::softInk).Named("OriginalLevel").Into(item.OriginalLevel),
                                 kit::Glyph("arrow-right-bold", 42).Tinted(kit::ink).Into(item.BlackArrowImage),
                                 kit::Glyph("arrow-right-bold", 42).Tinted(kit::card).Into(item.WhiteArrowImage),
                                 kit::Body().Bold().Named("Level").Into(item.Level),
                                 kit::Caption("key.contest.maxLevel").Inked(kit::gold).Into(item.MaxLevelMark),
                                 kit::Glyph("timer-sand", 54).Tinted(kit::gold).Into(item.AcceptWaitImage),
                                 kit::Glyph("check-circle", 54).Tinted(kit::earth).Into(item.AcceptedImage),
                             })
                        .Spacing(kit::step)
                        .Padding({kit::gap, kit::step, kit::gap, kit::step}),
                })
        .Height(rowHeight)
        .BuildOn(root);
}

void BuildProgressRow(GameObject& root) {
    auto& item = root.Add<ContestProgressItem>();
    // Both highlights are built visible, and SetupPending depends on it, since it never turns them
    // on; the other two setups turn them off. The opponent's highlight lies over the first one but
    // starts 492 from the left, so the left part keeps the first colour and each name of a pending
    // battle has its own. The right text gets no alignment here because the setups choose it.
    kit::Layers({
                    kit::Node("Highlight").Backed(kit::dungeon).Filling().Into(item.Background),
                    kit::Node("OpponentHighlight").Backed(kit::fire).Filling({.left = 492}).Into(item.OpponentBg),
                    kit::EqualRow({
                                      kit::Body().Bold().Left().Elided().Named("Left").Into(item.LeftText),
                                      kit::Body().Bold().Elided().Named("Right").Into(item.RightText),
                                  })
                        .Padding({kit::gap, kit::step, kit::gap, kit::step}),
                })
        .Height(rowHeight)
        .BuildOn(root);
}

void BuildStandingsRow(GameObject& root) {
    auto& item = root.Add<ContestCompletedItem>();
    // The double gap on the left indents a battle under the header of its standing, which has a
    // single gap; the row is also lower, 96 against rowHeight.
    kit::EqualRow({
                      kit::Body().Left().Elided().Named("Opponent").Into(item.Nickname),
                      kit::Body().Bold().Right().Named("Result").Into(item.Result),
                  })
        .Padding({kit::gap * 2, 0, kit::gap, 0})
        .Height(96)
        .BuildOn(root);
}

void BuildStandingsHeader(GameObject& root, engine::AccordionSection& section) {
    auto& item = root.Add<ContestCompletedHeaderItem>();
    // The bar is given as two objects, the filler and the bar around it, so that the fill can
    // change while the bar keeps its width of 300. The whole header is the switch of the section,
    // which sits on its parent and is therefore passed in.
    kit::Layers(
        {
            kit::Node("Highlight").Backed(kit::action).Filling().Into(item.Background),
            kit::Row(
                {
                    kit::Body().Bold().Left().Elided().Named("Nickname").Into(item.Nickname).Grow(),
                    kit::Bar(item.ProgressFiller, kit::action, 24).Width(300).Named("Progress").Into(item.ProgressBar),
                    kit::Body().Bold().Named("Score").Into(item.Score),
                    kit::Caption().Named("Health").Into(item.HpPercent),
                    kit::Glyph("chevron-down", 54).Tinted(kit::ink).Named("ArrowBlack").Into(item.ArrowExpandBlack),
                    kit::Glyph("chevron-down", 54).Tinted(kit::card).Named("ArrowWhite").Into(item.ArrowExpandWhite),
                })
                .Spacing(kit::gap)
                .Padding({kit::gap, kit::step, kit::gap, kit::step}),
        })
        .Height(rowHeight)
        .Pressable()
        .OnClick(Bind(&section, &engine::AccordionSection::Toggle))
        .BuildOn(root);
}

void BuildStandingsSection(GameObject& root) {
    auto& section = root.Add<engine::AccordionSection>();
    section.exclusive = false;
    // The section exists before the layout because both lambdas refer to it: the header binds its
    // click to it, and the Battles column registers its LayoutElement as the body. The column is
    // clipped so that its rows do not spill over the next standing while the body is lower than
    // they are.
    kit::Column({
                    kit::Node("Header").Then([&section](GameObject& header) { BuildStandingsHeader(header, section); }),
                    kit::Column().Named("Battles").Clipped().With<LayoutElement>(
                        [&section](LayoutElement& body) { section.body = body; }),
                })
        .BuildOn(root);
}

void BuildPreparing(GameObject& root, ContestController& contest) {
    auto& panel = root.Add<ContestPreparingController>();
    // The link goes both ways: the panel gets the contest here, and the contest gets the panel
    // once the layout is complete. The other stage builders follow the same order.
    panel.contest = contest;
    panel.ItemTemplate = Template("Participant", BuildParticipant);
    kit::Column(
        {
            kit::Title("key.contest.participants"),
            kit::Column().Spacing(kit::step).Named("Participants").Into(panel.ListPanel),
            kit::Body("key.contest.invitation").Inked(kit::softInk).Named("Invitation").Into(panel.InvitationText),
            kit::Caption("key.contest.info").Inked(kit::softInk).Named("ContestInfo").Into(panel.ContestInfoText),
            kit::Spacer(),
            kit::Body().Named("Description").Into(panel.Description),
            kit::PrimaryButton("key.contest.start").As<ContestStartButton>().Named("StartContest").Into(panel.StartBtn),
        })
        .Spacing(kit::step * 3)
        .Filling()
        .BuildOn(root);
    contest.PreparingPanel = panel;
}

void BuildProgress(GameObject& root, ContestController& contest) {
    auto& panel = root.Add<ContestProgressController>();
    panel.contest = contest;
    // PopulateBattleList asks each instance for a ContestProgressItem, so the builder given here
    // must add that component to its root.
    panel.ItemTemplate = Template("BattleRow", BuildProgressRow);
    // The three buttons get no click here, because ContestProgressController attaches its handlers
    // itself; a second binding would run them twice. The column in the scroll is emptied on every
    // update, so nothing lasting may be put into it. Title, countdown and buttons stay outside the
    // scroll and remain in view with a long list. The debug button is built visible and is hidden
    // later for users outside dev mode.
    kit::Column({
                    kit::Title("key.contest.yourBattles"),
                    kit::Row({kit::Glyph("timer", 60).Tinted(kit::action),
                              kit::Heading().Named("Expiration").With<TextTimer>().Into(panel.ExpirationTimer)})
                        .Spacing(kit::step)
                        .Aligned(anchor::center),
                    kit::Scroll(kit::Column().Spacing(kit::step).Named("Battles").Into(panel.ListPanel)),
                    kit::PrimaryButton("key.contest.startBattle").Named("StartBattle").Into(panel.StartBattleBtn),
                    kit::EqualRow({
                        kit::SecondaryButton("key.contest.surrender").Named("Surrender").Into(panel.SurrenderBtn),
                        kit::SecondaryButton().Says("DEBUG").Named("DebugBattle").Into(panel.DebugStartBattleBtn),
                    }),
                })
        .Spacing(kit::step * 3)
        .Filling()
        .BuildOn(root);
    contest.ProgressPanel = panel;
}

void BuildCompleted(GameObject& root, ContestController& contest) {
    auto& panel = root.Add<ContestCompletedController>();
    panel.contest = contest;
    panel.SectionTemplate = Template("Standing", BuildStandingsSection);
    panel.ItemTemplate = Template("Battle", BuildStandingsRow);
    panel.BottomPlaceholder = kit::Space(kit::margin * 3).AsTemplate();
    // The title stays outside the scroll, so it remains in view while the standings move.
    kit::Column({
                    kit::Title("key.contest.standings"),
                    kit::Scroll(kit::Column().Spacing(kit::step).Named("Standings").Into(panel.Accordion)),
                })
        .Spacing(kit::step * 3)
        .Filling()
        .BuildOn(root);
    contest.CompletedPanel = panel;
}

void BuildResults(GameObject& root, ContestController& contest) {
    auto& results = root.Add<ContestResultsController>();
    kit::Dialog(root, {
                          kit::Medallion("trophy", kit::gold),
                          kit::Title().Named("Place").Into(results.PlaceMessage),
                          kit::Body().Named("Score").Into(results.RatingMessage),
                          kit::PrimaryButton("key.button.ok")
                              .Named("CloseResults")
                              .OnBackKey()
                              .OnClick(Bind(&results, &ContestResultsController::OnCloseClick)),
                      });
    // Hidden here because the final hiding pass of BuildLobby does not include this dialog.
    root.SetActive(false);
    contest.ResultsPanel = results;
}

void BuildRules(GameObject& root) {
    auto& rules = root.Add<ContestInfoController>();
    rules.HeaderTemplate = kit::Heading().Left().AsTemplate();
    rules.ParagraphTemplate = kit::Body().Left().AsTemplate();
    rules.SpaceTemplate = kit::Space(0).AsTemplate();
    // The size limit makes a long text scroll instead of stretching the sheet. The content column
    // starts empty; the three templates above are its building blocks.
    kit::Sheet(root, {
                         kit::Title("key.contest.rules"),
                         kit::Scroll(kit::Column().Named("Content").Into(rules.Content)).MaxSize(984, 1100),
                         kit::CloseButton(Bind(&rules, &ContestInfoController::OnCloseClick)),
                     });
    root.SetActive(false);
}

/// The stage panels lie on top of one another between the title and the close button.
void BuildContest(GameObject& root, ContestController& contest, GameObject& rules) {
    // The controller of the rules is looked up at the click and not here, because BuildRules adds
    // it only after the page, and with it this button, has been built. The title grows and keeps
    // the button at the right edge.
    kit::Column({
                    kit::Row({
                        kit::Title("key.contest.title").Left().Grow(),
                        kit::GlyphButton("information-outline", 110)
                            .Named("ContestRulesButton")
                            .OnClick(Bind(&rules, [&rules] { rules.Get<ContestInfoController>().Show(); })),
                    }),
                    kit::Area().Named("Stages").Grow().Then([&contest](GameObject& stages) {
                        // The three stages are left active here; LayOut sets at most one of
                        // preparing, progress and completed, so they are not meant to show
                        // together.
                        BuildPreparing(stages.AddChild("PreparingPanel"), contest);
                        BuildProgress(stages.AddChild("ProgressPanel"), contest);
                        BuildCompleted(stages.AddChild("CompletedPanel"), contest);
                    }),
                })
        .Spacing(kit::step * 3)
        .Filling()
        .BuildUnder(root);
}

// The screen ---------------------------------------------------------------------------------------------------------

void BuildLobby(GameObject& root) {
    auto& screen = root.Add<WizardBattleScreen>();
    auto& contest = root.Add<ContestController>();
    // Linked before any panel is built, so both ends are set when the builders bind their
    // handlers. The two components share one root.
    contest.screen = screen;
    screen.contest = contest;
    screen.extraBattlesItemTemplate = Template("ExtraBattlesItem", BuildPackTile);
    GameObject& canvas = kit::ScreenCanvas(root);
    // Created before the page because BuildContest needs the rules object for its button. That
    // places both dialogs under the page, which is put right at the end.
    GameObject& rules = canvas.AddChild("ContestRules");
    GameObject& results = canvas.AddChild("ContestResults");
    kit::Page(canvas, {
                          MainPanel(screen),
                          kit::Area()
                              .Named("ContestPanel")
                              .Grow()
                              .Then([&contest, &rules](GameObject& panel) { BuildContest(panel, contest, rules); })
                              .Into(screen.contestPanel),
                          kit::CloseButton(Bind(&screen, &WizardBattleScreen::CloseBattles))
                              .Named("CloseLobby")
                              .Into(screen.closeButton),
                          kit::CloseButton(Bind(&contest, &ContestController::OnCloseClick))
                              .Named("CloseContest")
                              .Into(contest.CloseBtn),
                      });
    // The sheets are added after the page so that they lie over it.
    GameObject& attackers = canvas.AddChild("AttackersPanel");
    BuildAttackers(attackers, screen);
    screen.attackersPanel = attackers;
    GameObject& packs = canvas.AddChild("ExtraBattlesPanel");
    BuildPacks(packs, screen);
    screen.extraBattlesPanelContainer = packs;
    GameObject& search = canvas.AddChild("LookingForOpponent");
    BuildSearch(search);
    screen.lookingForOpponentPanel = search;
    // The contest's dialogs cover the whole screen, over everything else.
    BuildRules(rules);
    BuildResults(results, contest);
    // Rules first, then results, so the results end on top should both be open.
    rules.SetSiblingIndex(canvas.ChildCount());
    results.SetSiblingIndex(canvas.ChildCount());
    // This has to wait until now: contestPanel and CloseBtn are filled only by building the page,
    // and following them earlier would find no object. What stays visible is the duel mode with
    // its own close button. The two contest dialogs have already hidden themselves in their
    // builders.
    for (GameObject* hidden : {&attackers, &packs, &search, &*screen.contestPanel, &contest.CloseBtn->Object()})
        hidden->SetActive(false);
}

} // namespace

void RegisterDuelViews() {
    // Hands over the builder itself, so no lobby is made here; this has to run before the WIZARD
    // screen is opened.
    Prefabs::screens[ClientScreen::WIZARD].Register(BuildLobby);
}

} // namespace KorvelithGo
