/*
 * Builds the menus that unfold from a button, the tooltip and the switch, and wires each view to
 * its behaviour component. SelectionMenu and OptionsMenu share BuildDropDown, which leaves its
 * root inactive until the owner shows it. The component is added first, then the parts are built
 * and stored in its fields with Into, and only then is anything called that uses those fields.
 */
#include "shell/kit/Menus.h"

#include "engine/ui/StackLayout.h"
#include "shell/kit/Kit.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "shell/widgets/ButtonMarkers.h"
#include "shell/widgets/OnOffSwitcher.h"
#include "shell/widgets/SelectionPanel.h"
#include "shell/widgets/Tooltip.h"
#include "state/LocalizedText.h"

namespace KorvelithGo::kit {
namespace {

constexpr float rowHeight = 120;

/// The rows rise from the menu button's place; a tap beside them, or the back key, runs `hide`.
void BuildDropDown(GameObject& root, const Nodes& rows, const Action& hide) {
    // Added before the children, because their Into calls below fill its fields.
    auto& unfolding = root.Add<Unfolding>();
    unfolding.itemHeight = rowHeight;
    unfolding.normalSpacing = 3 * step;
    const Node fold = GlyphButton("chevron-down")
                          .Named("Fold")
                          .OnClick(hide)
                          .OnBackKey()
                          .Pinned(anchor::bottom)
                          .With<MenuButtonAlign>();
    // Ripple plays when its object is enabled, so the ring is hidden below and plays once it is
    // shown.
    const Node ring = Node("Effect")
                          .Backed(card, rowHeight)
                          .Edit<Box>([](Box& box) { box.ringWidth = step; })
                          .Filling()
                          .With<Ripple>();
    // The background comes first and so lies behind the rows and catches the taps beside them. The
    // 450 is half the rows' width of 900: it brings their right edge to 60 units past ClosePos.x,
    // so that the 120 unit discs of MenuRow are centred on the menu button's place.
    Hud(root, {
                  Node("Background")
                      .Backed(night.WithAlpha(0.86f), 0)
                      .Blocking()
                      .With<Button>([hide](Button& button) { button.onClick.AddListener(hide); })
                      .Into(unfolding.background),
                  Column(rows)
                      .Named("Rows")
                      .Width(900)
                      .Pinned(anchor::bottom, {MenuButtonAlign::ClosePos.x + rowHeight / 2 - 450, footerHeight})
                      .Into(unfolding.layout),
                  fold.Holding({ring.Hidden().Into(unfolding.effect)}),
              });
    root.SetActive(false);
}

void BuildSelection(SelectionPanel& selection) {
    // An empty key gives the label no LocalizedText, so one is added here and each row can be
    // given its own key.
    selection.rowTemplate =
        MenuRow({}, Picture(72)).Then([](GameObject& row) { row.Find("Label")->Add<LocalizedText>(); }).AsTemplate();
    // Looked up before the menu is built under the same object, so the search can't meet an Image
    // inside the menu.
    selection.mainImage = selection.Object().FindInChildren<Image>();
    selection.Object().Get<Button>().onClick.AddListener(Bind(&selection, &SelectionPanel::ShowPanel));

    // The menu starts with no rows. The lambda may capture by reference because BuildUnder runs it
    // before this statement ends.
    GameObject& menu =
        Node("SelectionMenu")
            .Filling()
            .With<SelectionPanelEffect>()
            .Then([&](GameObject& root) { BuildDropDown(root, {}, Bind(&selection, &SelectionPanel::HidePanel)); })
            .BuildUnder(selection.Object());
    selection.panel = menu.Get<SelectionPanelEffect>();
    // The layout is known only after BuildDropDown has run. Its object is the parent for the rows.
    selection.rows = menu.Get<Unfolding>().layout->Object();
}

Node SwitchEnd(Color color, Vec2 side) {
    // The 60 unit knob in a track 76 high leaves 8 above and below, and the same 8 at the side it
    // is pinned to. The sign turns that offset inwards.
    return Area({Node("Knob").Backed(card, 30).Size(60).Pinned(side, {side.x > 0 ? -8 : 8, 0})})
        .Backed(color, 38)
        .Size(132, 76);
}

} // namespace

Node SelectionMenu() {
    return MenuButton(Picture(76)).With<SelectionPanel>(BuildSelection);
}

Node OptionsMenu(Nodes rows) {
    // The rows are kept by value in the step, so they outlive this call and the node can be built
    // more than once.
    return Node("Options").Filling().With<AdditionalOptionsPanel>(
        [rows = std::move(rows)](AdditionalOptionsPanel& panel) {
            BuildDropDown(panel.Object(), rows, Bind(&panel, [&panel] { panel.Hide(); }));
        });
}

Node MenuRow(std::string key, Node mark) {
    // The caption is light because it stands on the dark background, and the mark is dark because
    // it stands on a light disc. The height has to match the itemHeight given to Unfolding.
    return Row({Body(std::move(key)).Bold().Lines(1).Inked(card).Named("Label"),
                Layers({mark.Inked(deepAction)}).Backed(card, rowHeight).Size(rowHeight)})
        .Spacing(3 * step)
        .Height(rowHeight)
        .Aligned(anchor::right)
        .Pressable();
}

Node TooltipBubble() {
    // Pinned to the parent's top with its own pivot at the bottom, the bubble stands above the
    // parent and grows upwards with its text.
    return Bubble({Body().FontSize(36).Lines(7).MaxSize(660, Tooltip::MaxHeight)})
        .Named("Tooltip")
        .Pinned(anchor::top, {0, 3 * step})
        .Edit<RectTransform>([](RectTransform& rect) { rect.SetPivot(anchor::bottom); })
        .With<Tooltip>([](Tooltip& tooltip) {
            tooltip.text = tooltip.Object().FindInChildren<Text>();
            // Relies on the name that Bubble gives its tip.
            tooltip.tip = RectTransform::Of(*tooltip.Object().Find("Tip"));
        })
        .Hidden();
}

Node OnOff() {
    // The parts are built inside the step because they are stored in fields of the switcher, which
    // exists only from then on. BuildOn puts them on the switcher's own object, so no extra level
    // appears in the tree.
    return Row().Height(touchTarget).Pressable().Named("OnOff").With<OnOffSwitcher>([](OnOffSwitcher& switcher) {
        Node("Parts")
            .Holding({
                Body("key.switch.off").Bold().Into(switcher.off),
                SwitchEnd(OnOffSwitcher::OnColor, anchor::right).Named("SwitchedOn").Into(switcher.onToggle),
                SwitchEnd(OnOffSwitcher::OffColor, anchor::left).Named("SwitchedOff").Into(switcher.offToggle),
                Body("key.switch.on").Bold().Into(switcher.on),
            })
            .BuildOn(switcher.Object());
        // Follows the building, since the value is shown through the parts stored above.
        switcher.SetValue(false);
        switcher.Object().Get<Button>().onClick.AddListener(Bind(&switcher, &OnOffSwitcher::Switch));
    });
}

} // namespace KorvelithGo::kit
