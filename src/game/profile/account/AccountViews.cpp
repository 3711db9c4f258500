/*
 * Lays out the profile screen in code and registers it as the ACCOUNT screen. BuildAccount adds
 * the AccountPanelScreen component to the root, then describes the page as a tree of kit nodes.
 * Nodes given Into fill the component's fields, and those given OnClick call its methods, so the
 * component needs no lookups by name. The layout sets only starting states; the player's data
 * comes later, through Prepare.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/account/AccountPanelScreen.h"

#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/AdditionalOptionsPanel.h"

namespace KorvelithGo {
namespace {

// One line of the facts card: a tinted glyph and a text that takes the remaining width. The text
// is taken by reference so that Into can fill the screen's own field, through which Prepare and
// UpdateDistance later write.
kit::Node Fact(const char* glyph, Ref<Text>& text, const char* name) {
    return kit::Row({kit::Glyph(glyph, 54).Tinted(kit::action), kit::Body().Left().Named(name).Into(text).Grow()})
        .Spacing(kit::step * 2);
}

// Starts hidden, as the alliance is not known while the page is built. Prepare then shows the blue
// emblem, the red one or neither.
kit::Node Emblem(Color color, Ref<GameObject>& field) {
    return kit::Medallion("shield", color, 120).Into(field).Hidden();
}

// Each row calls a method of the screen, and those methods close the menu or leave the screen
// themselves. Only the mentorship and rename rows are stored in fields, because ShowMenu and
// ShowRenameChoices switch them on and off.
kit::Node Menu(AccountPanelScreen& screen) {
    return kit::OptionsMenu({
                                kit::MenuRow("key.account.menu.artifacts", kit::Glyph("seal", 60))
                                    .Named("Artifacts")
                                    .OnClick(Bind(&screen, &AccountPanelScreen::ShowArtifacts)),
                                kit::MenuRow("key.account.menu.journal", kit::Glyph("book-open-variant", 60))
                                    .Named("Journal")
                                    .OnClick(Bind(&screen, &AccountPanelScreen::ShowJournal)),
                                kit::MenuRow("key.account.menu.buddy", kit::Glyph("paw", 60))
                                    .Named("BuddyMenu")
                                    .OnClick(Bind(&screen, &AccountPanelScreen::ShowBuddy)),
                                kit::MenuRow("key.account.menu.mentorship", kit::Glyph("account-star", 60))
                                    .Named("Mentorship")
                                    .Into(screen.menuItemMentorship)
                                    .OnClick(Bind(&screen, &AccountPanelScreen::ShowMentorship)),
                                kit::MenuRow("key.account.menu.style", kit::Glyph("tshirt-crew", 60))
                                    .Named("Style")
                                    .OnClick(Bind(&screen, &AccountPanelScreen::ShowStyle)),
                                kit::MenuRow("key.account.menu.rename", kit::Glyph("pencil", 60))
                                    .Named("RenameMenu")
                                    .Into(screen.renameMenu)
                                    .OnClick(Bind(&screen, &AccountPanelScreen::RenameAvatar)),
                            })
        .Into(screen.menu);
}

void BuildAccount(GameObject& root) {
    // Added before any node is made, since the nodes below bind to its methods and write into its
    // fields.
    auto& screen = root.Add<AccountPanelScreen>();
    GameObject& canvas = kit::ScreenCanvas(root);
    // From the top: a stage of fixed height with the backgrounds, the figures, the emblems and the
    // buffs; a card with the name, the level and the bar; the facts; then a spacer that takes up
    // the free height. The blue background starts visible and the red one hidden, so the page has
    // a background even before Prepare chooses.
    kit::Page(
        canvas,
        {
            kit::Layers({
                            kit::Area().Backed(kit::water.Lighter(0.7f)).Into(screen.backgroundBlue),
                            kit::Area().Backed(kit::fire.Lighter(0.7f)).Into(screen.backgroundRed).Hidden(),
                            kit::Glyph("account-circle", 420).Tinted(kit::water).Into(screen.figureStandIn),
                            kit::ModelView(2.3f).Edit<kit::ModelStage>([&screen](kit::ModelStage& stage) {
                                // The figure alone in the middle, or to the left of its buddy.
                                GameObject& ground = *stage.container;
                                // Figure and buddy get separate parents under the stage, because
                                // the screen clears each container by itself: replacing the buddy
                                // must not remove the figure.
                                screen.avatarContainer = &ground.AddChild("Figure");
                                // A marker that holds no model; ShowBuddyModel reads only its
                                // local position and copies it to the figure's container.
                                screen.avatarPosWithBuddy = &ground.AddChild("FigureBesideBuddy");
                                // With a buddy the figure moves from x 0 to x -0.5. The buddy's
                                // container stays at x 0.75, which leaves 1.25 between them;
                                // without a buddy the figure returns to 0.
                                screen.avatarPosWithBuddy->Pose().SetLocalPosition({-0.5f, 0, 0});
                                screen.buddyConainer = &ground.AddChild("Buddy");
                                // Set once here and not touched by the screen, which moves only
                                // the figure. The z of -0.3 also sets the buddy off from the
                                // figure in depth.
                                screen.buddyConainer->Pose().SetLocalPosition({0.75f, 0, -0.3f});
                            }),
                            kit::Row({Emblem(kit::water, screen.clanLogoBlue), Emblem(kit::fire, screen.clanLogoRed)})
                                .Pinned({1, 1}, {-kit::step * 3, -kit::step * 3}),
                            kit::Column()
                                .Named("Buffs")
                                .Then([](GameObject& column) {
                                    // The buffs come from a prefab of their own; when none is
                                    // registered the column stays empty and the rest of the page
                                    // is unaffected.
                                    if (const Template buffs = Prefabs::ui.accountBuffs.Get())
                                        buffs.Instantiate(&column).SetActive(true);
                                })
                                .Pinned(anchor::topLeft, {kit::step * 3, -kit::step * 3}),
                        })
                .Height(720),
            kit::Card({
                          kit::Row({
                              kit::Title().Elided().Named("UserName").Into(screen.userName).Grow(),
                              kit::GlyphButton("pencil", 110)
                                  .Named("Rename")
                                  .Into(screen.renameButton)
                                  .OnClick(Bind(&screen, &AccountPanelScreen::RenameAvatar)),
                          }),
                          kit::Row({
                              kit::Heading().Left().Into(screen.userLevel),
                              kit::Spacer(),
                              kit::Caption().Into(screen.progressValue),
                          }),
                          kit::Bar(screen.progressFiller, kit::gold),
                      })
                .Padding(kit::step * 3)
                .Spacing(kit::step * 2),
            kit::Well({
                          Fact("calendar", screen.date, "RegisterDate"),
                          Fact("paw", screen.monstersCount, "Caught"),
                          Fact("star", screen.eggsCount, "Hatched"),
                          Fact("walk", screen.distancePassed, "Distance"),
                      })
                .Padding(kit::step * 3)
                .Spacing(kit::step * 2),
            kit::Spacer(),
            kit::CloseButton(Bind(&screen, &AccountPanelScreen::Close)),
            kit::MenuButton(kit::Glyph("dots-horizontal", 64))
                .Named("Menu")
                .OnClick(Bind(&screen, &AccountPanelScreen::ShowMenu)),
            Menu(screen),
        });
}

} // namespace

void RegisterProfileScreenViews() {
    // Hands over the builder without running it, so no screen component exists yet at
    // registration. BuildAccount expects a fresh root, to which it adds the component itself.
    Prefabs::screens[ClientScreen::ACCOUNT].Register(BuildAccount);
}

} // namespace KorvelithGo
