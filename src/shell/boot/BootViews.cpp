/*
 * Builds the loading screen, the global canvas and the small overlays out of kit nodes. `Into`
 * ties a built part to a field of the component or context that drives it later. BuildGlobalCanvas
 * makes the canvas and its hidden parts at once, but leaves the spinner and the frame-rate
 * read-out as named builders that run when someone instantiates them. The overlays along the top
 * edge take their places from one chain of constants, so a change to one moves those after it.
 */
#include "shell/boot/BootViews.h"

#include "engine/ui/Text.h"
#include "shell/GameContext.h"
#include "shell/boot/FpsDisplay.h"
#include "shell/boot/LoadingIndicator.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/boot/SceneFade.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/ButtonMarkers.h"
#include "shell/widgets/EnergySaver.h"
#include "util/BuildSettings.h"

namespace KorvelithGo {
namespace {

void BuildLoadingScreen(GameObject& root) {
    // The component is added first, because the nodes below fill its fields as they are built.
    auto& screen = root.Add<LoadingScreen>();
    const kit::Node name = kit::Hero().Says(std::string(BuildSettings::releaseTitle)).FontSize(1.25f * kit::heroSize);
    kit::Node("Root")
        .Backed(kit::night, 0)
        .Blocking()
        .Holding({
            kit::Backdrop().Into(screen.backgroundImg),
            kit::Column({name, kit::Body("loading.tagline").Bold()})
                .Spacing(0)
                .Outlined()
                .Docked(anchor::top, kit::margin, 4 * kit::margin),
            kit::Column({
                            kit::Column({kit::Column({kit::Body().Bold().Into(screen.ErrorMessage)})
                                             .Padding(kit::gap)
                                             .Backed(kit::card.WithAlpha(0.8f), kit::cardRadius - 9)})
                                .Padding(9)
                                .Backed(kit::danger)
                                .Named("Error")
                                .Into(screen.ErrorPanel),
                            kit::Title().Outlined().Named("Percent").Into(screen.LoadingPercent),
                            kit::Column({kit::Bar(screen.bar, kit::gold).Tinted(colors::clear)})
                                .Padding(9)
                                .Backed(kit::night.WithAlpha(0.7f)),
                            kit::Caption().Outlined().Named("Version").Into(screen.VersionText),
                        })
                .Docked(anchor::bottom, 2 * kit::margin, 1.5f * kit::margin),
        })
        .BuildOn(kit::ScreenCanvas(root, "Canvas", kit::order::loadingScreen));
}

// The spinner keeps to the corner inside the margin that every screen keeps, so that it covers none of their controls:
// a call made mid-fight leaves the battle's flag clear.
constexpr float spinnerInset = 4;
// The margin less an inset on both sides: if the margin were 48, the spinner would be 40 wide and
// end 4 short of it.
constexpr float spinnerSize = kit::margin - 2 * spinnerInset;

void BuildSpinner(GameObject& root) {
    // The component sits on the root and switches only the child, so it goes on getting its frames
    // while the spinner is hidden.
    auto& indicator = root.Add<LoadingIndicator>();
    kit::Hud(root, {kit::Layers({kit::Spinner(spinnerSize - kit::step, kit::card)})
                        .Size(spinnerSize)
                        .Backed(kit::night.WithAlpha(0.45f))
                        .Pinned(anchor::topLeft, {spinnerInset, -spinnerInset})
                        .With<kit::Appear>()
                        .Into(indicator.child)});
}

// The developer's read-outs share the top edge, right of the loading spinner and above every title: light text on
// a dark pill, readable over the paper and over the map alike.
constexpr float readoutTop = 0;
// The insets partly cancel out: 4 + (margin - 8) + step, which is margin - 4 + step.
constexpr float fpsLeft = spinnerInset + spinnerSize + kit::step; // beside the spinner
// Fixed, not fitted to the text, because gpsLeft is reckoned from it. BuildFpsDisplay has to give
// its pill this very width, or the two read-outs could overlap.
constexpr float fpsWidth = 156;
constexpr float gpsLeft = fpsLeft + fpsWidth + kit::step;

// Wraps a text in its pill. A name or reference set on the argument goes to the text, and one set
// on the result goes to the whole pill. So FpsDisplay gets its label, while the context gets the
// GPS pill and can hide it together with its backing.
kit::Node Readout(kit::Node text, float left) {
    return kit::Row({std::move(text).FontSize(32).Inked(kit::card).Left().Edit<Text>([](Text& label) {
               TextStyle style = label.Style();
               style.lineSpacing = 0.75f; // two lines still clear the titles below
               label.SetStyle(style);
           })})
        .Padding(Insets::Symmetric(kit::step, kit::step / 4))
        .Backed(kit::night.WithAlpha(0.74f), kit::step)
        .Pinned(anchor::topLeft, {left, -readoutTop});
}

void BuildFpsDisplay(GameObject& root) {
    auto& display = root.Add<FpsDisplay>();
    kit::Hud(root, {Readout(kit::Caption().Bold().Into(display.label), fpsLeft).Width(fpsWidth)});
}

/// A ring that spreads from where the close button was.
kit::Node CloseEffect() {
    // The pivot is moved to the centre after the pinning, so that the ring spreads evenly about
    // its own middle.
    return kit::Node("CloseEffect")
        .Backed(kit::card, CloseButtonAlign::ImageSize.x)
        .Edit<Box>([](Box& ring) { ring.ringWidth = kit::step; })
        .Size(CloseButtonAlign::ImageSize.x)
        .Pinned(anchor::bottom, CloseButtonAlign::ClosePos)
        .Edit<RectTransform>([](RectTransform& rect) { rect.SetPivot(anchor::center); })
        .With<kit::Ripple>();
}

} // namespace

void BuildGlobalCanvas(GameContext& context) {
    // Has to be set first: the overlays below are built on it, and the frame-rate read-out is
    // later instantiated under it.
    context.globalCanvas = kit::ScreenCanvas(context.Object(), "GlobalCanvas", kit::order::panels);
    // Filled while the Hud is built, and needed only to set up the saver below.
    Ref<GameObject> lockScreen;
    kit::Hud(
        *context.globalCanvas,
        {
            kit::Area().Named("Panels").Into(context.globalPanelsContainer),
            CloseEffect().Hidden().Into(context.closeEffect),
            Readout(kit::Caption().Named("GpsText"), gpsLeft).Named("GpsDisplay").Hidden().Into(context.gpsDisplay),
            kit::Node("Fader")
                .Backed(kit::night, 0)
                .Blocking()
                .With<SceneFade>()
                .Hidden()
                .Into(context.transitionFader),
            kit::Node("LockScreen").Backed(kit::blackout, 0).Blocking().Filling().Hidden().Into(lockScreen),
        });
    // The saver sits on the canvas and not on the lock screen, which starts hidden, so it can run
    // while that is switched off.
    auto& saver = context.globalCanvas->Add<EnergySaver>();
    saver.lockScreen = lockScreen;
    // The lock screen is inactive at this point, and a search that skips inactive objects would
    // miss its graphic.
    saver.Image = lockScreen->FindInChildren<Graphic>(Search::IncludeInactive);
    saver.SetLockScreenAlpha(0);
    // Only a name and a builder are stored here. The frame-rate read-out is made when a
    // developer's user info first arrives, so other players do not carry it; the GPS pill above is
    // built for everyone and stays hidden.
    context.LoadingIndicator = {"LoadingIndicator", BuildSpinner};
    context.fpsDisplay = {"FpsDisplay", BuildFpsDisplay};
}

void RegisterLoadingView() {
    // Hands over the builder without running it. This has to happen before GlobalInitializer
    // starts, since that puts the loading screen up first of all.
    Prefabs::screens[ClientScreen::LOADING].Register(BuildLoadingScreen);
}

} // namespace KorvelithGo
