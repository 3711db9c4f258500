/*
 * Builds the buddy page as a tree of kit nodes and registers the builder with the prefabs. The
 * nodes put their widgets into the references of BuddyPanel, which later writes texts, picture and
 * progress into them, so this page holds the layout and no buddy data.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/buddy/BuddyPanel.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildBuddy(GameObject& root) {
    // Added before the page is built, because the nodes below fill this panel's references and
    // bind its methods.
    auto& panel = root.Add<BuddyPanel>();
    // The list gives the order down the page. The change button goes to RefreshBuddy and not
    // straight to SelectBuddy, so the player is warned about the lost progress before the chooser
    // opens.
    kit::Page(root, {
                        kit::Header(kit::Title("key.buddy.title")),
                        kit::ModelView(panel.container, 1.3f)
                            .Height(640)
                            .Named("BuddyModel")
                            .OnClick(Bind(&panel, &BuddyPanel::OnCreatureClick)),
                        kit::Title().Elided().Named("BuddyName").Into(panel.buddyName),
                        kit::Card({
                                      kit::Body().Named("TotalWalked").Into(panel.totalDistance),
                                      kit::Bar(panel.progressFiller, kit::gold),
                                      kit::Caption().Named("Progress").Into(panel.progressText),
                                  })
                            .Padding(kit::step * 3)
                            .Spacing(kit::step * 2),
                        kit::Well({
                                      kit::Row({
                                                   kit::Picture(96).Into(panel.candyImg),
                                                   kit::Body().Left().Into(panel.candyType).Grow(),
                                                   kit::Heading().Named("Candies").Into(panel.totalCandies),
                                               })
                                          .Spacing(kit::step * 2),
                                      kit::Caption().Into(panel.description),
                                  })
                            .Padding(kit::step * 3)
                            .Spacing(kit::step * 2),
                        kit::Spacer(),
                        kit::PrimaryButton("key.buddy.change")
                            .Named("ChangeBuddy")
                            .OnClick(Bind(&panel, &BuddyPanel::RefreshBuddy)),
                        kit::CloseButton(Bind(&panel, &BuddyPanel::Close)),
                    });
    // Starts switched off; until it is shown, UpdateBuddyDetails ignores the avatar updates that
    // reach the panel.
    root.SetActive(false);
}

} // namespace

// Hands over the builder only. The root object that BuildBuddy fills is given to it when it is
// called.
void RegisterBuddyViews() {
    Prefabs::ui.buddyPanel.Register(BuildBuddy);
}

} // namespace KorvelithGo
