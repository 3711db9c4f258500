/*
 * Builds the rating dialog and registers it as the prefab for it. Its three buttons lead to the
 * three answers of RateUsController, which also hide the dialog, so no button hides it by itself.
 * The back key belongs to the "Later" button: leaving that way also sends CLOSE and shows the
 * world's widget again.
 */
#include "game/profile/ProfileViews.h"
#include "game/profile/rateus/RateUsController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildRateUs(GameObject& root) {
    // Added before the nodes because their click handlers bind to this component.
    auto& dialog = root.Add<RateUsController>();
    kit::Dialog(root, {
                          kit::Medallion("star", kit::gold),
                          kit::Title("key.rateUs.title"),
                          kit::Body("key.rateUs.message"),
                          kit::PrimaryButton("key.rateUs.like", kit::Tone::Gold)
                              .Named("Like")
                              .OnClick(Bind(&dialog, &RateUsController::Like)),
                          kit::EqualRow({
                              kit::SecondaryButton("key.rateUs.dislike")
                                  .Named("Dislike")
                                  .OnClick(Bind(&dialog, &RateUsController::Dislike)),
                              kit::SecondaryButton("key.rateUs.later")
                                  .Named("Later")
                                  .OnBackKey()
                                  .OnClick(Bind(&dialog, &RateUsController::Close)),
                          }),
                      });
}

} // namespace

void RegisterRateUsViews() {
    Prefabs::ui.rateUsDialog.Register(BuildRateUs);
}

} // namespace KorvelithGo
