/*
 * Lays out the roost panel and registers its builder as the ui.roost prefab. BuildRoost adds the
 * controller to the root and then describes the sheet; each Into call ties a piece to the
 * controller field through which RoostPanelController later shows, hides or fills it.
 */
#include "game/collection/roost/RoostViews.h"

#include "game/collection/roost/RoostPanelController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

void BuildRoost(GameObject& root) {
    // Comes first because the Into targets and the button callbacks below refer to this component.
    auto& panel = root.Add<RoostPanelController>();
    // The banner and the egg choice start hidden until the controller shows them. The nest row
    // starts empty, since RefreshData makes its tiles.
    kit::Sheet(root,
               {
                   kit::Title("key.roost.title"),
                   kit::Caption("key.roost.caption").Inked(kit::softInk).Lines(2),
                   kit::Row({kit::Glyph("map-marker", 48).OnDark(),
                             kit::Body().Bold().OnDark().Lines(2).Named("TooFar").Into(panel.errorText)})
                       .Spacing(kit::step)
                       .Padding(kit::gap)
                       .Backed(kit::danger)
                       .Named("TooFarBanner")
                       .Hidden()
                       .Into(panel.errorBg),
                   kit::EqualRow().Spacing(kit::gap).Height(330).Named("Nests").Into(panel.eggsInRoostList),
                   kit::Column({
                                   kit::Heading("key.roost.chooseEgg"),
                                   kit::Column({kit::Cells(3, 330 + kit::gap).Named("MyEggs").Into(panel.myEggsList)})
                                       .Into(panel.myEggsPanel),
                                   kit::TextButton("key.button.cancel.pure")
                                       .Named("CancelEgg")
                                       .OnClick(Bind(&panel, &RoostPanelController::HideEggsSelectionPanel)),
                               })
                       .Spacing(kit::gap)
                       .Named("EggChoice")
                       .Hidden()
                       .Into(panel.eggsSelectionPanel),
                   kit::CloseButton(Bind(&panel, &RoostPanelController::Hide)),
               });
}

} // namespace

void RegisterRoostViews() {
    Prefabs::ui.roost.Register(BuildRoost);
}

} // namespace KorvelithGo
