/*
 * Builds the radar's view in code and hands it to the world. BuildRadar makes the controller,
 * BuildRadarWidget fills its references and templates, and the controller later instantiates cells
 * and page dots from those templates. The tree has two parts: the button with the compact icon,
 * and a panel over the whole area that starts hidden and holds the sliding content.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/RadarController.h"
#include "game/world/WorldContext.h"
#include "shell/kit/Kit.h"

namespace KorvelithGo {
namespace {

constexpr float cellSize = 276;

// InitCreatureCell looks for RadarItemController on the root of each instance, so it is added
// there and not on a child. The light is 276 - 24 = 252 wide, which leaves 12 of the card free on
// each side when centred.
void BuildCell(GameObject& root) {
    auto& cell = root.Add<RadarItemController>();
    kit::Layers({
                    kit::Picture(cellSize - 24).Named("Light").Into(cell.background),
                    kit::Picture(200).Named("Creature").Into(cell.creatureImage),
                })
        .Backed(kit::card, kit::cardRadius)
        .Size(cellSize)
        .Pressable()
        .Named("RadarCell")
        .OnClick(Bind(&cell, &RadarItemController::OnClick))
        .BuildOn(root);
    cell.background->SetColor(Color(1, 1, 1, 1));
}

void BuildDot(GameObject& root, Color color) {
    kit::Node("Dot").Backed(color, 18).Size(36).BuildOn(root);
}

// Both headers lie in the same place and UpdateView shows one of them. The enlarged one starts
// hidden, matching radarExtended, which is false at first.
kit::Node Headers(RadarController& radar) {
    // bonusBtn sits inside this header, so it disappears with it when the radar is enlarged.
    const kit::Node single =
        kit::Row({
                     kit::Title("key.radar.title").Grow(),
                     kit::PillButton(kit::Tone::Gold, {kit::Glyph("play-circle", 54),
                                                       kit::Body().Bold().Named("BonusCount").Into(radar.rewardCount)})
                         .Named("RadarBonus")
                         .OnClick(Bind(&radar, &RadarController::OpenRewardDialog))
                         .Into(radar.bonusBtn),
                 })
            .Spacing(kit::gap)
            .Into(radar.singleTabHeader);
    const kit::Node multi =
        kit::Row(
            {
                kit::GlyphButton("chevron-left").Named("RadarLeft").OnClick(Bind(&radar, &RadarController::GoLeftPage)),
                kit::Row().Spacing(kit::step).Named("Pages").Into(radar.pagesContainer).Grow(),
                kit::GlyphButton("chevron-right")
                    .Named("RadarRight")
                    .OnClick(Bind(&radar, &RadarController::GoRightPage)),
            })
            .Hidden()
            .Into(radar.multiTabHeader);
    return kit::Layers({single, multi}).Height(kit::touchTarget + kit::gap);
}

void BuildRadarWidget(GameObject& root, RadarController& radar) {
    radar.itemTemplate = Template("RadarCell", BuildCell);
    radar.dotYellow = Template("DotOn", [](GameObject& dot) { BuildDot(dot, kit::gold); });
    radar.dotGray = Template("DotOff", [](GameObject& dot) { BuildDot(dot, kit::groove.Darker(0.2f)); });
    // Three columns and a height for three rows make room for the nine cells of
    // CreaturesCountOnPage; a change of one needs the other. SmoothMove moves this column, with y
    // 0 as its open place.
    const kit::Node content =
        kit::Column(
            {
                Headers(radar),
                kit::Layers({
                                kit::Cells(3, cellSize).Named("Grid").Into(radar.gridPanel),
                                kit::EmptyState("radar", "key.radar.empty").Hidden().Into(radar.descriptionForEmpty),
                                kit::Spinner().Aligned(anchor::center).Hidden().Named("Spinner"),
                            })
                    .Height(3 * cellSize + 2 * kit::step),
                kit::Space(kit::footerHeight - kit::margin),
            })
            .Padding(kit::margin)
            .Spacing(kit::gap)
            .Backed(kit::paper, kit::panelRadius)
            .Docked(anchor::bottom)
            .Named("RadarContent")
            .Into(radar.detailedPannelContent);
    // The panel's background is what IsDetailedPanelOpen asks about, so hiding it here means that
    // the radar starts closed.
    kit::Hud(root, {
                       kit::RoundButton(kit::Layers({kit::Glyph("radar", 72).Tinted(kit::softInk),
                                                     kit::Picture(120).Named("RadarIcon").Into(radar.radarIcon)}),
                                        150)
                           .Named("RadarButton")
                           .OnClick(Bind(&radar, &RadarController::OpenDetailedPannelClick))
                           .Pinned(anchor::bottomRight, {-kit::margin, kit::margin + 35 + 150 + kit::gap})
                           .Into(radar.openDetailsButton),
                       kit::Area({content, kit::CloseButton(Bind(&radar, &RadarController::CloseDetailedPannelClick))})
                           .Backed(kit::scrim, 0)
                           .Blocking()
                           .Filling()
                           .Hidden()
                           .Named("RadarPanel")
                           .Into(radar.detailedPannelBg),
                   });
    // The spinner was built hidden, so the search has to include inactive objects. Its indicator
    // goes on a sibling, which stays active while the spinner is switched off.
    GameObject* spinner = root.Find("Spinner", Search::IncludeInactive);
    auto& indicator = spinner->Parent()->AddChild("Loading").Add<RadarLoadingIndicator>();
    indicator.child = spinner;
    radar.loadingIndicator = indicator;
}

} // namespace

void BuildRadar(GameObject& canvas, WorldContext& world) {
    GameObject& root = canvas.AddChild("Radar");
    auto& radar = root.Add<RadarController>();
    BuildRadarWidget(root, radar);
    // Assigned last, so code that reaches the radar through the world finds its references and
    // templates filled.
    world.radar = radar;
}

} // namespace KorvelithGo
