/*
 * Builds the looks of the tabbed dialog and wires them to its behaviour. Two builders are
 * registered as the assets from which TabNavigator makes a button and a page for each tab, so
 * RegisterTabViews must run before a navigator wakes. TabbedPage lays out the pager, the tab row,
 * the settings strip and the close button, and hands them to the navigator as they are built. The
 * highlight reads the pager's position back every frame, so the underline moves with the pages and
 * not with the clicks.
 */
#include "shell/tabs/TabViews.h"

#include "shell/kit/Kit.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/ScrollRectClosingIndicator.h"
#include "shell/tabs/ScrollRects.h"
#include "shell/tabs/TabPanel.h"

namespace KorvelithGo {
namespace {

constexpr float crossSize = 120;

/// Slides the underline along with the pages, and dims the titles of the others.
class TabHighlight final : public Component {
public:
    Ref<TabNavigator> navigator;

    void OnLateFrame() override {
        // Under the titles shown: a hidden page's title leaves its place to the others.
        int shown = 0;
        for (const GameObject& button : navigator->buttonRow->Children())
            shown += button.IsActiveSelf();
        // At least 1, so that an empty row neither divides by zero nor gives the clamp a negative
        // upper end.
        const float count = float(std::max(shown, 1));
        const float page = Clamp(navigator->pager->PagePosition(), 0, count - 1);
        // The line covers the middle 60% of a tab: with 4 tabs and position 1 it runs from 1.2 / 4
        // = 0.3 to 1.8 / 4 = 0.45 of the row, and at 1.5 it stands halfway to the next tab.
        RectTransform::Of(Object()).SetAnchors({(page + 0.2f) / count, 0}, {(page + 0.8f) / count, 0});
        // The current title has alpha 0.86 and its neighbour 0.56; halfway between two pages both
        // have 0.71.
        for (float index = 0; GameObject & button : navigator->buttonRow->Children())
            button.Get<GroupAlpha>().alpha = Lerp(0.86f, 0.56f, std::abs(index++ - page));
    }
};

void BuildTabButton(GameObject& root) {
    auto& title = root.Add<TabTitle>();
    kit::Column({kit::Heading().FontSize(44).Lines(1).Into(title.title),
                 kit::Caption().Bold().Lines(1).Hidden().Into(title.counter)})
        .Spacing(0)
        .Packed(anchor::center)
        .Padding({kit::step, kit::gap, kit::step, 0})
        .Pressable()
        .With<GroupAlpha>()
        .BuildOn(root);
}

void BuildTabPage(GameObject& root) {
    auto& view = root.Add<ScrollRectEx>();
    view.ends = ScrollView::Ends::Loose;
    root.Add<ScrollFixedElastic>().scrollRectEx = view;

    auto& closing = root.Add<ScrollRectClosingIndicator>();
    // Pinned by its bottom edge to the page's top, the cross rests just outside the page, where
    // the clipping hides it.
    const kit::Node cross =
        kit::Layers({kit::Node("Circle").Backed(kit::danger.Lighter(0.7f), crossSize),
                     kit::Glyph("close", 72).Inked(kit::deepDanger)})
            .Size(crossSize)
            .Pinned(anchor::top)
            .Named("Cross")
            .Edit<RectTransform>([](RectTransform& rect) { rect.SetPivot(anchor::bottom); })
            .With<ClosingCross>([](ClosingCross& mark) { mark.circle = mark.Object().Find("Circle"); });
    kit::Area({cross.Into(closing.closingIndicator)}).Blocking().Clipped().BuildOn(root);
}

template <class View>
kit::Node Paging() {
    // Child 0 is the "Pages" area made here, which becomes the scrolled content. The pager and the
    // settings strip share this setup, so both move only sideways.
    return kit::Area({kit::Area().Named("Pages")}).Clipped().With<View>([](View& view) {
        view.content = RectTransform::Of(view.Object().Child(0));
        view.horizontal = true;
        view.vertical = view.inertia = false;
    });
}

} // namespace

void RegisterTabViews() {
    TabNavigator::buttonAsset.Register(BuildTabButton);
    TabNavigator::pageAsset.Register(BuildTabPage);
}

TabNavigator& kit::TabbedPage(GameObject& root, std::vector<NamedTab> tabs, Action onHide, TabNavigatorStyle style) {
    const bool dark = style == TabNavigatorStyle::Blue;
    auto& navigator = root.Add<TabNavigator>();
    navigator.Style = style;
    navigator.Tabs = std::move(tabs);
    navigator.OnHideEvent.AddListener(std::move(onHide));

    const Node underline = Node("Underline")
                               .Backed(dark ? gold : action, 6)
                               .Height(12)
                               .Docked(anchor::bottom)
                               .With<TabHighlight>([&](TabHighlight& highlight) { highlight.navigator = navigator; });
    // Listed from back to front: the close button comes last, over the settings strip.
    const Node stage = Area({
        Paging<ScrollView>()
            .Named("Pager")
            .Filling({.top = tabBarHeight})
            .With<MultiScrollSnapRect>()
            .Into(navigator.pager),
        Layers({EqualRow().Spacing(0).Named("Tabs").Into(navigator.buttonRow), underline})
            .Backed(dark ? night.Lighter(0.08f) : card, 0)
            .Raised()
            .Blocking()
            .Height(tabBarHeight)
            .Docked(anchor::top),
        FooterFade(dark ? night : paper),
        Paging<ProxyScrollRect>().Named("Strip").Into(navigator.settingsStrip),
        CloseButton(nullptr).Into(navigator.closeButton),
    });
    FullScreen(root, dark ? night : paper, stage);
    return navigator;
}

void kit::TabContent(GameObject& root, Nodes children) {
    Column(std::move(children)).Padding({margin, 3 * step, margin, footerHeight}).BuildOn(root);
}

} // namespace KorvelithGo
