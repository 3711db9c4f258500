// The views of the encounter dialog, the alliance choice and the list of owned buildings.

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "game/arena/ActiveObjectsPanel.h"
#include "game/arena/ArenaCarousel.h"
#include "game/arena/ArenaPanel.h"
#include "game/arena/ArenaViews.h"
#include "game/arena/EncounterPanelController.h"
#include "game/arena/SelectAllianceController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/TextTimer.h"

namespace KorvelithGo {
namespace {

// The encounter
// --------------------------------------------------------------------------------------------------------

kit::Node Challenger(EncounterPanelController& panel) {
    return kit::Node("Podium").Height(340).With<CreaturePodium>().Into(panel.mainPodium).Then([](GameObject& object) {
        auto& place = object.Get<CreaturePodium>();
        // BuildUnder has to come first: it creates the view and sets place.stage, which the next
        // two lines dereference to add their children.
        kit::ModelView(place.stage, 1.0f).Named("View").Filling().BuildUnder(object);
        // EncounterPanelController::Show empties this child before it adds a new model, so the
        // owner's place is a sibling, out of reach of that clearing.
        place.creaturePos = &place.stage->AddChild("Creature");
        place.avatarPos = &place.stage->AddChild("Owner");
    });
}

// The controller is added first because the nodes take references to its fields (Into) and bind
// its methods (OnClick). The pieces are described as locals; their order on the dialog is set by
// the list given to kit::Sheet.
void BuildEncounterPanel(GameObject& root) {
    auto& panel = root.Add<EncounterPanelController>();
    const kit::Node notice = kit::Bubble({kit::Body("key.encounter.notice").OnDark()})
                                 .Named("Notice")
                                 .OnClick(Bind(&panel, &EncounterPanelController::HideNotificationDialog))
                                 .Into(panel.notificationDialog);
    const kit::Node wild =
        kit::Column({
                        kit::Row({
                                     kit::Picture(72).Named("WildElement").Into(panel.wildCreatureElementImage),
                                     kit::Title().Lines(1).Named("WildName").Into(panel.wildCreatureName),
                                 })
                            .Spacing(kit::step)
                            .Aligned(anchor::center),
                        kit::Heading().Named("WildCp").Into(panel.wildCreatureCp).Aligned(anchor::center),
                    })
            .Spacing(kit::step);
    // The pill starts hidden, the state UpdateRewardInfo gives an offer without a buff. With a
    // buff of 20 the pill reads "+20%", and the button stays in the row but is disabled.
    const kit::Node buff = kit::Row({
                                        kit::HudPill({kit::Glyph("sword", 48).Tinted(kit::fire),
                                                      kit::Caption().Bold().Into(panel.attackerCpBuffValue)})
                                            .Named("AttackerBuff")
                                            .Hidden()
                                            .Into(panel.attackerCpBuff),
                                        kit::PillButton(kit::Tone::Plain, {kit::Glyph("play-circle", 48),
                                                                           kit::Caption("key.encounter.buffVideo")})
                                            .Named("BuffVideo")
                                            .OnClick(Bind(&panel, &EncounterPanelController::ShowRewardedVideo))
                                            .Into(panel.attackerCpRewardButton),
                                    })
                               .Spacing(kit::gap)
                               .Aligned(anchor::center);
    // Two levels are switched separately: ChooseCreature() shows this panel while the server is
    // still being asked, and MyCreature appears once ChooseCreature(cr) has a creature. OnStart
    // clears MyCreature before it adds the tile, so anything built into it here would be lost.
    const kit::Node attacker =
        kit::Column({
                        kit::Caption("key.encounter.yourFighter").Inked(kit::softInk),
                        kit::Node("MyCreature").Size(320, 420).Aligned(anchor::center).Into(panel.myCreatureInfo),
                    })
            .Spacing(kit::step)
            .Hidden()
            .Into(panel.myCreatureAttackerPanel);
    // Show hides the fight button until an attacker is set. The chooser is bound through a lambda
    // because ChooseCreature is overloaded and its bare address would be ambiguous. The close
    // button goes to CloseByPlayer, since Close itself does not check whether a fight is being
    // started.
    kit::Sheet(root, {
                         notice,
                         Challenger(panel),
                         wild,
                         buff,
                         attacker,
                         kit::Node("Possible").Hidden().Into(panel.myPossibleAttackersPanel),
                         kit::Body().Inked(kit::danger).Into(panel.ErrorMsg),
                         kit::EqualRow({
                                           kit::SecondaryButton("key.encounter.giveUp")
                                               .Named("GiveUp")
                                               .OnClick(Bind(&panel, &EncounterPanelController::GiveUp)),
                                           kit::SecondaryButton("key.encounter.chooseFighter")
                                               .Named("ChooseFighter")
                                               .OnClick(Bind(&panel, [&panel] { panel.ChooseCreature(); }))
                                               .Into(panel.selectButton),
                                           kit::PrimaryButton("key.encounter.fight")
                                               .Named("EncounterFight")
                                               .OnClick(Bind(&panel, &EncounterPanelController::Fight))
                                               .Into(panel.fightButton),
                                       })
                             .Spacing(kit::gap),
                         kit::CloseButton(Bind(&panel, &EncounterPanelController::CloseByPlayer)),
                     });
    // Built under root after the sheet and hidden until HoldForFight(true) shows it. Filling and
    // Blocking hold the whole dialog at once, with no need to disable its buttons one by one.
    kit::Node("FightShield").Blocking().Filling().Hidden().Into(panel.fightShield).BuildUnder(root);
    // Left inactive, so the dialog stays unseen until Show activates it with an offer.
    root.SetActive(false);
}

// The alliance choice
// ---------------------------------------------------------------------------------------------------

kit::Node Side(std::string name, Color colour, std::string glyph, Ref<Button>& button, Ref<GameObject>& parent,
               Ref<Text>& label, Ref<Text>& bonus, Ref<Text>& unavailable) {
    // One half of the choice. name is copied, not moved, as it is used twice: "ChooseRed" names
    // the button and "ChooseRedSide" the column around it. glyph is used once and can be moved. No
    // click handler is set here; the button is reached through the reference it fills.
    return kit::Column({
                           kit::Medallion(std::move(glyph), colour, 200).Aligned(anchor::center),
                           kit::PillButton(kit::Tone::Plain, {kit::Heading().Bold().OnDark().Into(label)})
                               .Backed(colour, kit::buttonHeight / 2)
                               .Named(name)
                               .Into(button),
                           kit::Caption().Bold().Inked(kit::deepAction).Into(bonus),
                           kit::Caption().Inked(kit::softInk).Into(unavailable),
                       })
        .Spacing(kit::gap)
        .Named(name + "Side")
        .Into(parent);
}

void BuildSelectAlliancePanel(GameObject& root) {
    auto& panel = root.Add<SelectAllianceController>();
    // The two sides differ only in name, colour, glyph and the fields they fill. The last three
    // arguments are all Ref<Text>, so a swapped pair would compile and put the texts in the wrong
    // places. The close button gets no action here and is handed to the controller as ButtonClose.
    kit::Dialog(
        root,
        {
            kit::Medallion("flag-variant", kit::gold),
            kit::Title().Lines(2).Into(panel.HeaderText),
            kit::EqualRow({
                              Side("ChooseRed", ArenaPanel::RedHeaderBg, "fire", panel.ButtonRed, panel.RedParent,
                                   panel.RedBtnText, panel.RedBonusText, panel.RedNotAvailable),
                              Side("ChooseBlue", ArenaPanel::BlueHeaderBg, "water", panel.ButtonBlue, panel.BlueParent,
                                   panel.BlueBtnText, panel.BlueBonusText, panel.BlueNotAvailable),
                          })
                .Spacing(kit::gap),
            kit::CloseButton(nullptr).Named("CloseAlliance").Into(panel.ButtonClose),
        });
    root.SetActive(false);
}

// The owned buildings
// --------------------------------------------------------------------------------------------------

void BuildRow(GameObject& root) {
    auto& row = root.Add<ActiveItemLiveArena>();
    // BuildOn makes root itself the card, where BuildUnder adds a child, so the button belongs to
    // the same object as the row component. In the level badge 48 is half of the 96 size, as Side
    // takes half of buttonHeight, so the two numbers change together.
    kit::Card(
        {kit::Row(
             {
                 kit::Layers({kit::Node("LevelBg").Backed(kit::softInk, 48).Filling().Into(row.levelImg),
                              kit::Heading().Bold().OnDark().Into(row.level).Aligned(anchor::center)})
                     .Size(96),
                 kit::Picture(120).Into(row.creatureImg),
                 kit::Column({
                                 kit::Body().Bold().Lines(1).Elided().Named("RowTitle").Into(row.title),
                                 kit::Row({kit::Caption().Lines(1).Into(row.creatureName),
                                           kit::Caption().Bold().Into(row.creatureCp)})
                                     .Spacing(kit::step),
                                 kit::Row({kit::Caption().Inked(kit::softInk).Into(row.distanceToArena),
                                           kit::Caption().Bold().Inked(kit::danger).With<TextTimer>().Into(row.timer)})
                                     .Spacing(kit::gap),
                             })
                     .Grow(),
                 kit::Column({
                     kit::Glyph("star", 48).Tinted(kit::gold).Into(row.favorite),
                     kit::Glyph("trending-up", 48).Tinted(kit::earth).Into(row.cpDefenderBuff),
                     kit::Glyph("shield", 48).Tinted(kit::wind).Into(row.shieldBuff),
                     kit::Glyph("flag-outline", 48).Tinted(kit::danger).Into(row.lostMark),
                 }),
             })
             .Spacing(kit::gap)})
        .Padding(kit::gap)
        .Pressable()
        .Into(row.button)
        .BuildOn(root);
}

/// A bar that fills as the time runs out, and the time left beside it.
kit::Node ProgressTimer(std::string name, Ref<TextProgressTimer>& timer, Color colour) {
    // The timer component sits on the caption; the bar is a separate sibling with no tie to it
    // until Then links the two.
    return kit::Row({kit::Bar(colour, 24).Grow(), kit::Caption().Bold().With<TextProgressTimer>().Into(timer)})
        .Spacing(kit::step)
        .Named(std::move(name))
        .Then([](GameObject& row) {
            // The bar's filling is found by the child name "Fill", inactive objects included
            // because the row may be switched off. Renaming that child would break the link
            // without an error: the test below would fail and filler would stay unset by this
            // code.
            auto* made = row.FindInChildren<TextProgressTimer>(Search::IncludeInactive);
            GameObject* fill = row.Find("Fill", Search::IncludeInactive);
            if (made && fill) made->filler = fill->TryGet<Box>();
        });
}

kit::Node Tribute(ActiveObjectsPanel& panel) {
    // The last glyph and its figure have a row of their own, so TributeExp reaches both together;
    // for dust and coins only the texts have fields.
    const kit::Node amounts = kit::Row({
                                           kit::Glyph("diamond", 48).Tinted(kit::dungeon),
                                           kit::Body().Bold().Named("TributeDust").Into(panel.tributeDust),
                                           kit::Glyph("coin", 48).Tinted(kit::gold),
                                           kit::Body().Bold().Named("TributeCoins").Into(panel.tributeCoins),
                                           kit::Row({kit::Glyph("star-circle", 48).Tinted(kit::water),
                                                     kit::Body().Bold().Into(panel.tributeExpText)})
                                               .Into(panel.TributeExp),
                                       })
                                  .Spacing(kit::step);
    // Nothing is hidden at this point: the no-arenas caption, the amounts, the timer row and the
    // button are each given a field through which the panel can switch them. The timer goes to
    // tributeButtonTimer inside ProgressTimer, and the second Into stores the row around it.
    return kit::Card({
                         kit::Row({kit::Heading("key.activeObjects.tribute").Grow(),
                                   kit::Body().Bold().Named("ArenaCount").Into(panel.arenaCount)}),
                         kit::Caption("key.activeObjects.noArenas").Inked(kit::softInk).Into(panel.arenaDescription),
                         kit::Column({amounts}).Into(panel.arenaResources),
                         kit::Caption().Inked(kit::softInk).Named("TotalArenas").Into(panel.totalArenas),
                         ProgressTimer("TributeWait", panel.tributeButtonTimer, kit::gold).Into(panel.tributeTimerObj),
                         kit::PrimaryButton("key.activeObjects.collect", kit::Tone::Gold)
                             .Named("CollectTribute")
                             .OnClick(Bind(&panel, &ActiveObjectsPanel::CollectTribute))
                             .Into(panel.tributeButton),
                     })
        .Padding(kit::gap)
        .Spacing(kit::gap);
}

kit::Node Library(ActiveObjectsPanel& panel) {
    // Each ProgressTimer fills two fields, the timer and the row around it. The remaster caption
    // is stored twice, as remasterText and remasterTimer; both lead to one object, so hiding it
    // through either affects both.
    return kit::Card(
               {
                   kit::Row({kit::Heading("key.activeObjects.library").Into(panel.libraryTitle).Grow(),
                             kit::Body().Bold().Named("LibraryCount").Into(panel.libraryCount)}),
                   kit::Caption("key.activeObjects.noLibraries").Inked(kit::softInk).Into(panel.libraryDescr),
                   kit::Caption("key.activeObjects.libraryWait").Inked(kit::softInk).Into(panel.libraryDescrBlocked),
                   ProgressTimer("LibraryProgress", panel.libraryTimer, kit::dungeon).Into(panel.libraryTimerObj),
                   ProgressTimer("LibraryWait", panel.libraryTotalTimer, kit::softInk).Into(panel.libraryTotalTimerObj),
                   kit::Caption().Bold().Named("RemasterWait").Into(panel.remasterText).Into(panel.remasterTimer),
                   kit::SecondaryButton("key.activeObjects.library.remaster")
                       .Named("Remaster")
                       .OnClick(Bind(&panel, &ActiveObjectsPanel::RemasterCreature))
                       .Into(panel.remasterButton),
               })
        .Padding(kit::gap)
        .Spacing(kit::gap);
}

void BuildActiveObjectsPanel(GameObject& root) {
    auto& panel = root.Add<ActiveObjectsPanel>();
    // BuildRow is handed over as the recipe for a row, not called here, and the list below starts
    // empty.
    panel.liveArena = Template("OwnedBuilding", BuildRow);
    // Tribute and Library share one column, so topPanel reaches both cards at once. Only the
    // scroll area grows, which gives the list the height that the title and the cards leave over.
    kit::Page(root, {
                        kit::Title("key.activeObjects.title"),
                        kit::Body("key.activeObjects.loading").Inked(kit::softInk).Hidden().Into(panel.loadingText),
                        kit::Column({Tribute(panel), Library(panel)}).Spacing(kit::gap).Into(panel.topPanel),
                        kit::Scroll(kit::Column({}).Spacing(kit::gap).Named("OwnedList").Into(panel.arenaList))
                            .Grow()
                            .Into(panel.scrollRect),
                        kit::CloseButton(Bind(&panel, [&panel] { panel.Hide(); })),
                    });
    root.SetActive(false);
}

} // namespace

// Passes the builders themselves, not finished views. Each takes the root it is given, adds its
// controller and leaves the root inactive, so showing it is a separate step. BuildRow has no line
// here, as it serves only the template of the owned-buildings panel.
void RegisterEncounterViews() {
    Prefabs::ui.encounterPanel.Register(BuildEncounterPanel);
    Prefabs::ui.selectAlliancePanel.Register(BuildSelectAlliancePanel);
    Prefabs::ui.activeObjectsList.Register(BuildActiveObjectsPanel);
}

} // namespace KorvelithGo
