/*
 * Builds the node trees of the egg tile, the incubator tile, the chooser, the details dialog and
 * the storage's egg tab. Apart from BuildEggSettings, a Build function first adds its controller
 * to the root and then lets Into write the built parts into that controller's fields.
 * RegisterEggViews hands three of the builders to Prefabs, and BuildEggTab fetches the egg prefab
 * from there, so registration has to come first. The details dialog and the tab's settings each
 * build a chooser of their own.
 */
#include "game/collection/eggs/EggViews.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/eggs/EggDetailsController.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/collection/eggs/EggPanel.h"
#include "game/collection/eggs/IncubatorsSelection.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The square picture takes 230 of the tile's 330 in height; the progress bar and its text share
// what is left.
constexpr float tileWidth = 300, tileHeight = 330, eggSide = 230;
// The order follows EggPicture: index 0 holds the picture it numbers 1, and index 3 the one it
// numbers 4. Reordering one without the other would pair eggs with wrong pictures.
constexpr const char* eggPictures[] = {"EGG_KM_2", "EGG_KM_5", "EGG_KM_10", "EGG_KM_0"};

std::string EggArt(std::string_view name) {
    return "UI/Sprites/Eggs/" + std::string(name);
}

std::string EggItemArt(std::string_view type) {
    return "UI/Sprites/Items/icons/" + std::string(type);
}

/// The rim of an incubator of each kind, drawn in front of the egg's lower half, as its own picture.
kit::Node Overlay(std::string_view picture, float side, Ref<GameObject>& into) {
    // The picture's name serves twice, as the sprite's file name and as the node's name. The
    // overlay starts hidden, so nothing shows until the controller picks one through the reference
    // stored in into.
    return kit::Picture(side, EggArt(picture)).Named(std::string(picture)).Pinned(anchor::center).Hidden().Into(into);
}

// All four egg pictures are stacked on the same spot, one for each entry of eggPictures, and their
// references land in the array at the same index. Both arrays have four entries and must keep the
// same length.
kit::Nodes EggStack(float side, std::array<Ref<Image>, 4>& pictures) {
    kit::Nodes stack;
    // Sizes scale with the side: at 230 an egg is 179.4 wide and sits 18.4 above the centre, which
    // leaves its lower part to the incubator's rim.
    for (size_t index = 0; index < pictures.size(); ++index)
        stack.push_back(kit::Picture(side * 0.78f, EggItemArt(eggPictures[index]))
                            .Named(eggPictures[index])
                            .Pinned(anchor::center, {0, side * 0.08f})
                            .Into(pictures[index]));
    return stack;
}

void BuildEggItem(GameObject& root) {
    auto& tile = root.Add<EggItemController>();
    // The order of the layers is the drawing order: the incubator's back, the eggs, then the rims.
    // Pushing an overlay before the eggs would put the rim behind them.
    kit::Nodes layers = {
        kit::Picture(eggSide, EggArt("incubatorBack")).Named("Back").Pinned(anchor::center).Into(tile.backgroundImg)};
    for (kit::Node& egg : EggStack(eggSide, tile.eggImages))
        layers.push_back(std::move(egg));
    // This picture is given no sprite here, unlike the four above; it has the same size and place,
    // so whatever egg it shows sits in the incubator just as they do.
    layers.push_back(kit::Picture(eggSide * 0.78f)
                         .Named("OtherEgg")
                         .Pinned(anchor::center, {0, eggSide * 0.08f})
                         .Into(tile.otherEggImage));
    // The pairs carry the addresses of the controller's fields, because a braced list holds
    // copies: Overlay has to fill the field itself and not a copy of its reference.
    for (auto [name, field] : {std::pair{"incubatorCommon", &tile.overlayCommon},
                               {"incubator10", &tile.overlay10},
                               {"incubator20", &tile.overlay20},
                               {"incubator50", &tile.overlay50},
                               {"roostNest", &tile.overlayDragon},
                               {"incubatorBroken", &tile.overlayBroken}})
        layers.push_back(Overlay(name, eggSide, *field));
    // The bar and its text share the Hatching column, so the controller can show or hide both
    // through one reference. The free label is held by the card rather than stacked in the layers,
    // pinned to the top right corner and moved inwards by one gap; it starts hidden.
    kit::Card({
                  kit::Layers(std::move(layers)).Size(eggSide),
                  kit::Column({
                                  kit::Bar(tile.progressFiller, kit::action, 18),
                                  kit::Caption().Bold().Named("Progress").Into(tile.progressValue),
                              })
                      .Spacing(kit::step / 2)
                      .Named("Hatching")
                      .Into(tile.hathingProgress),
              })
        .Size(tileWidth, tileHeight)
        .Packed(anchor::center)
        .Named("Egg")
        .Pressable()
        .Into(tile.button)
        .Holding({kit::Caption("key.bag.free")
                      .Bold()
                      .Inked(kit::deepAction)
                      .Pinned(anchor::topRight, {-kit::gap, -kit::gap})
                      .Hidden()
                      .Into(tile.freeLabel)})
        .BuildOn(root);
}

void BuildIncubatorTile(GameObject& root) {
    // The tile has the same back and rims as an egg tile, but no egg and no broken rim.
    // IncubatorItemController::Init later chooses among the five overlays, which all start hidden.
    auto& tile = root.Add<IncubatorItemController>();
    // The Busy veil fills the whole card with half-transparent paper, so a taken incubator stays
    // readable beneath it. It starts hidden, and Init switches it on when the incubator holds an
    // egg.
    kit::Card({
                  kit::Layers({
                                  kit::Picture(200, EggArt("incubatorBack")).Pinned(anchor::center),
                                  Overlay("incubatorCommon", 200, tile.overlayCommon),
                                  Overlay("incubator10", 200, tile.overlay10),
                                  Overlay("incubator20", 200, tile.overlay20),
                                  Overlay("incubator50", 200, tile.overlay50),
                                  Overlay("roostNest", 200, tile.overlayDragon),
                              })
                      .Size(200),
                  kit::Row({kit::Glyph("refresh", 40).Inked(kit::softInk),
                            kit::Body().Bold().Named("Uses").Into(tile.usagesValue)})
                      .Spacing(kit::step),
              })
        .Size(tileWidth, 320)
        .Named("Incubator")
        .Pressable()
        .Into(tile.button)
        .Holding({kit::Node("Busy")
                      .Backed(kit::paper.WithAlpha(0.6f))
                      .Filling()
                      .Holding({kit::Caption("key.incubators.busy").Bold().Inked(kit::softInk)})
                      .Hidden()
                      .Into(tile.disableState)})
        .BuildOn(root);
}

/// The chooser, over whatever it is shown in; hidden until asked for.
kit::Node Chooser(Ref<IncubatorsSelection>& into) {
    // The builder captures into by reference, so the caller's Ref has to be alive when the node is
    // built. BuildEggDetails passes a field of its dialog, and BuildEggSettings a local that lives
    // past its BuildOn.
    return kit::Node(
               "IncubatorChooser",
               [&into](GameObject& root) {
                   auto& chooser = root.Add<IncubatorsSelection>();
                   into = chooser;
                   // UpdateContent makes its tiles from this template, so it has to be set before
                   // the chooser is first shown.
                   chooser.tileTemplate = Template("IncubatorTile", BuildIncubatorTile);
                   // The scrim covers the whole area, with the panel docked to its bottom. The
                   // rows of the list are 320 plus a gap high, and that 320 is the height
                   // BuildIncubatorTile gives its card: the two must change together. The cancel
                   // button also answers the back key, so both ways out end in Hide.
                   kit::Node("Scrim")
                       .Backed(kit::scrim, 0)
                       .Filling()
                       .Blocking()
                       .Holding({
                           kit::Column(
                               {
                                   kit::Title("key.incubators.title"),
                                   kit::Caption("key.incubators.caption").Inked(kit::softInk),
                                   kit::Cells(3, 320 + kit::gap).Named("Incubators").Into(chooser.list),
                                   kit::EmptyState("fire", "key.incubators.none").Hidden().Into(chooser.emptyNote),
                                   kit::SecondaryButton("key.incubators.shop")
                                       .Named("IncubatorShop")
                                       .OnClick(Bind(&chooser, &IncubatorsSelection::OpenShop)),
                                   kit::TextButton("key.button.cancel.pure")
                                       .Named("CloseChooser")
                                       .OnBackKey()
                                       .OnClick(Bind(&chooser, &IncubatorsSelection::Hide)),
                               })
                               .Spacing(kit::gap)
                               .Padding(kit::margin)
                               .Backed(kit::paper, kit::panelRadius)
                               .Raised()
                               .Docked(anchor::bottom),
                       })
                       .BuildUnder(root);
               })
        .Filling()
        .Hidden();
}

void BuildEggTab(GameObject& root) {
    auto& panel = root.Add<EggPanel>();
    // This reads the prefab that RegisterEggViews registers, so the tab can only be built after
    // that call.
    panel.eggTemplate = Prefabs::ui.items.egg.Get();
    // The empty state, the simple eggs and the roost eggs stand in one column, each under a
    // reference of its own, so the panel can switch headings and grids separately. The space at
    // the end keeps the last row of eggs clear of the footer.
    kit::Column({
                    kit::EmptyState("basket", "key.storage.eggs.missingAny")
                        .Named("NoEggs")
                        .Into(panel.NoEggsTitle)
                        .Then([&panel](GameObject& empty) {
                            // The panel needs the text inside the empty state, not just its node.
                            // Inactive objects are searched too, so it is found even if the state
                            // is switched off at this moment.
                            panel.noEggsText = empty.Find("Reason", Search::IncludeInactive)->Get<Text>();
                        }),
                    kit::Heading("key.storage.eggs.simple").Left().Into(panel.SimpleEggsTitle),
                    kit::Cells(3, tileHeight + kit::gap).Named("SimpleEggs").Into(panel.SimpleEggs),
                    kit::Heading("key.storage.eggs.roost").Left().Into(panel.SuperEggsTitle),
                    kit::Cells(3, tileHeight + kit::gap).Named("RoostEggs").Into(panel.SuperEggs),
                    kit::Space(kit::footerHeight),
                })
        .Spacing(kit::gap)
        .Padding({.left = kit::margin, .top = kit::gap, .right = kit::margin})
        .BuildOn(root);
}

void BuildEggSettings(GameObject& root) {
    // Chooser needs a reference to write to. Nothing here reads it afterwards; the component
    // itself stays on the node that was built.
    Ref<IncubatorsSelection> chooser;
    Ref<GameObject> title;
    kit::Area({
                  kit::SecondaryButton("key.incubators.button")
                      .Named("Incubators")
                      .Width(340)
                      .Pinned(anchor::bottomLeft, {kit::margin, 84}),
                  Chooser(chooser),
                  kit::Node("SelectionTitle",
                            [](GameObject& bar) {
                                // The marker component gives the bar a type to be found by, and
                                // its button field gets the cancel button that ends the selection.
                                auto& marker = bar.Add<EggSelectionTitle>();
                                kit::Row({
                                             kit::Body("key.incubators.chooseEgg").Bold().OnDark(),
                                             kit::TextButton("key.button.cancel.pure")
                                                 .OnDark()
                                                 .Named("EndSelection")
                                                 .Into(marker.button),
                                         })
                                    .Spacing(kit::gap)
                                    .Padding(kit::gap)
                                    .Backed(kit::night, kit::cardRadius)
                                    .Docked(anchor::top, kit::margin, 180)
                                    .BuildUnder(bar);
                            })
                      .Filling()
                      .Hidden(),
              })
        .Filling()
        .BuildOn(root);
}

void BuildEggDetails(GameObject& root) {
    auto& dialog = root.Add<EggDetailsController>();
    // The same stack as on the tile, drawn larger and with a glow at the very back: a side of 420,
    // eggs of 330 and a lift of 30.
    kit::Nodes egg = {
        kit::Glow(400, kit::gold).Named("Glow").Pinned(anchor::center).Into(dialog.eggImage),
        kit::Picture(420, EggArt("incubatorBack")).Named("Hatching").Pinned(anchor::center).Into(dialog.hatchingImage)};
    // The loop runs over the dialog's models but reads eggPictures at the same index, so the
    // dialog may not have more models than there are pictures.
    for (size_t index = 0; index < dialog.eggModels.size(); ++index)
        egg.push_back(kit::Picture(330, EggItemArt(eggPictures[index]))
                          .Named(eggPictures[index])
                          .Pinned(anchor::center, {0, 30})
                          .Into(dialog.eggModels[index]));
    egg.push_back(kit::Picture(330).Named("OtherEgg").Pinned(anchor::center, {0, 30}).Into(dialog.otherEggModel));
    // The names are those of the tile's overlays without the broken one, so both views load the
    // same sprites.
    for (auto [name, field] : {std::pair{"incubatorCommon", &dialog.overlaySimple},
                               {"incubator10", &dialog.overlay10},
                               {"incubator20", &dialog.overlay20},
                               {"incubator50", &dialog.overlay50},
                               {"roostNest", &dialog.overlayDragon}})
        egg.push_back(Overlay(name, 420, *field));
    // The start button is both wired to OnStartIncubation and stored in the dialog, which can then
    // change it while the dialog is open. The close button goes through a lambda, bound to the
    // dialog like the other handler.
    kit::Dialog(root, {
                          kit::Title("key.startEgg.title"),
                          kit::Layers(std::move(egg)).Size(420),
                          kit::Bar(dialog.progressFiller, kit::action, 24).Width(600),
                          kit::Body().Bold().Named("Progress").Into(dialog.progressValue),
                          kit::Body().Inked(kit::softInk).Lines(4).Named("Description").Into(dialog.description),
                          kit::PrimaryButton("key.startEgg.start")
                              .Named("StartIncubation")
                              .OnClick(Bind(&dialog, &EggDetailsController::OnStartIncubation))
                              .Into(dialog.startButton),
                          kit::CloseButton(Bind(&dialog, [&dialog] { dialog.Hide(); })),
                      });
    // Built after the dialog's own content and under the same root, so the chooser lies over it.
    // It stays hidden until its Show is called.
    Chooser(dialog.incubatorSelection).BuildUnder(root);
}

} // namespace

void RegisterEggViews() {
    Prefabs::ui.items.egg.Register(BuildEggItem);
    Prefabs::ui.items.incubator.Register(BuildIncubatorTile);
    Prefabs::ui.eggDetails.Register(BuildEggDetails);
}

NamedTab EggTab() {
    // The first template is the tab's content, the second the settings that belong to it.
    return {"key.storage.tab.eggs", Template("EggPanel", BuildEggTab), Template("EggSettings", BuildEggSettings)};
}

} // namespace KorvelithGo
