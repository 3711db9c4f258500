/*
 * Builds the screen for a newly obtained creature and times its reveal. RegisterRegisterViews
 * files BuildRegisterScreen under the screen's id; that builder adds the RegisterCreatureScreen
 * component, fills its references from the node tree and attaches RegisterReveal. The reveal then
 * calls back into the screen to place the ring and swap the picture.
 */
#include "game/collection/register/RegisterViews.h"

#include "engine/ui/Image.h"
#include "game/collection/register/RegisterCreatureScreen.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

// Shared by the cells and the ring, so that the ring stays one gap larger than the cell it
// surrounds when this changes.
constexpr float cellSize = 112;

/// The screen's little show: the ring comes onto the new cell, and then the silhouette turns into the picture.
class RegisterReveal final : public Component {
public:
    // Must be set before OnStart, which hands it to the routine; BuildRegisterScreen assigns it in
    // the same statement that adds the component.
    Ref<RegisterCreatureScreen> screen;

    void OnStart() override { StartRoutine(Play(screen)); }

private:
    // Static, with its own reference to the screen, so the routine uses nothing of this component
    // after a wait. The ring comes at 0.8 seconds and the picture at 1.5. Prepare has to have
    // filled the strip by then, since both calls pass over a screen without a current cell.
    static Routine Play(Ref<RegisterCreatureScreen> screen) {
        co_await WaitForSeconds(0.8f);
        screen->PlaceCoverImg();
        co_await WaitForSeconds(0.7f);
        screen->ReplaceSilhouette();
    }
};

// The corner radius is half the side, 56 of 112, which makes the backing a circle. Picture and
// number are stacked in the same place; RegisterCreatureItem::Init hides the number once the
// creature has been seen.
void BuildCell(GameObject& root) {
    auto& cell = root.Add<RegisterCreatureItem>();
    kit::Layers({
                    kit::Picture(cellSize - kit::gap, "UI/Sprites/_default").Named("Picture").Into(cell.image),
                    kit::Caption().Bold().OnDark().Named("Index").Into(cell.index),
                })
        .Size(cellSize)
        .Backed(kit::night.Lighter(0.12f), cellSize / 2)
        .BuildOn(root);
}

void BuildRegisterScreen(GameObject& root) {
    auto& screen = root.Add<RegisterCreatureScreen>();
    // Prepare instantiates this template for each cell of the strip, so it has to be set while the
    // screen is being built.
    screen.cellTemplate = Template("Cell", BuildCell);
    GameObject& canvas = kit::ScreenCanvas(root);
    kit::DarkPage(canvas,
                  {
                      kit::Title("key.register.title").OnDark().Named("Title"),
                      kit::Heading().OnDark().Lines(1).Named("CreatureName").Into(screen.creatureName),
                      kit::Layers({
                                      kit::Glow(720, kit::gold),
                                      kit::ModelView(screen.creatureContainer, RegisterCreatureScreen::subjectHeight),
                                  })
                          .Grow(),
                      kit::Caption("key.register.caption").OnDark(),
                      kit::Row().Spacing(kit::step).Named("Strip").Into(screen.creadexGrid),
                      kit::Node("Silhouettes").Hidden().Into(screen.silhouettePanel),
                      kit::Node("Cover")
                          .Backed(colors::clear, cellSize / 2)
                          .Edit<Box>([](Box& ring) {
                              // The backing is clear when it is made; the ring's width and its
                              // gold are set here on the finished box.
                              ring.ringWidth = 8;
                              ring.SetColor(kit::gold);
                          })
                          .Size(cellSize + kit::gap)
                          .Pinned(anchor::center)
                          .Hidden()
                          .Into(screen.coverImg),
                      kit::Space(kit::footerHeight - kit::margin),
                      kit::CloseButton(Bind(&screen, &RegisterCreatureScreen::Close)),
                  });
    // Added last, when the references that the reveal relies on, the strip and the cover, have
    // been filled.
    root.Add<RegisterReveal>().screen = screen;
}

} // namespace

void RegisterRegisterViews() {
    // Hands over the builder function, not a built screen.
    Prefabs::screens[ClientScreen::REGISTER_CREATURE].Register(BuildRegisterScreen);
}

} // namespace KorvelithGo
