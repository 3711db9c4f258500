/*
 * Each full frame is built in two passes. First come the nodes: Cover turns the root into a ground
 * that blocks the pointer, then BuildStage adds the moving stage above it. Then the finished
 * objects are adjusted, since the children may hold a close or menu button and lists that only
 * show once built: the buttons move from the column to the stage, the column gets room for them,
 * and its lists are widened. That pass takes the stage's first child to be the column. Banner and
 * Hud skip the cover and the second pass.
 */
#include "shell/kit/Panels.h"

#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "shell/kit/Motion.h"
#include "shell/kit/Stacks.h"
#include "shell/widgets/ButtonMarkers.h"

namespace KorvelithGo::kit {
namespace {

constexpr float slide = 96;

/// Moves the close and menu buttons out of the column, to the bottom of the screen. Tells whether there were any.
bool LiftFooterButtons(GameObject& column, GameObject& stage) {
    // Only direct children of the column are looked at, so a close button inside a row stays where
    // it is and reserves no footer.
    bool any = false;
    for (GameObject* child : column.ChildList())
        if (child->TryGet<CloseButtonAlign>() || child->TryGet<MenuButtonAlign>()) {
            child->SetParent(&stage);
            any = true;
        }
    return any;
}

// Adds to the padding already set, where Set alone would replace it.
void AddPadding(GameObject& stack, Insets more) {
    StackLayout& layout = stack.Get<StackLayout>();
    const Insets now = layout.Get().padding;
    layout.Set(&Stack::padding,
               Insets{now.left + more.left, now.top + more.top, now.right + more.right, now.bottom + more.bottom});
}

/// Widens the column's lists to its edges, so that their masks cut no shadow, and lets a last one run to the bottom.
void BleedLists(GameObject& column, float bottom) {
    // Mask and content change by the same amounts: the bleed moves the mask out by 48 on each
    // side, and the content's padding moves the cards back in by 48, so they stay in line with the
    // rest of the column. The content must have a StackLayout, which Scroll provides by wrapping
    // what it is given in a Column.
    const std::vector<LayoutItem> items = LayoutPass::Items(column);
    for (const LayoutItem& item : items) {
        const ScrollView* list = item.rect->Object().TryGet<ScrollView>();
        if (!list || !list->vertical) continue;
        // Compares addresses, so only the last item of the column runs on to the bottom; a list
        // with something below it must not cover that.
        const float under = &item == &items.back() ? bottom : 0;
        item.rect->Object().Get<LayoutElement>().Set(&Sizing::bleed,
                                                     Insets{.left = margin, .right = margin, .bottom = under});
        AddPadding(list->content->Object(), {.left = margin, .right = margin, .bottom = under});
    }
}

// The offset and scale are where the stage starts from: a negative y makes it rise, a positive one
// makes it drop.
GameObject& BuildStage(GameObject& root, const Node& stage, Vec2 fromOffset, float fromScale = 1) {
    return stage.Named("Stage")
        .With<Appear>([=](Appear& appear) {
            appear.fromOffset = fromOffset;
            appear.fromScale = fromScale;
        })
        .BuildUnder(root);
}

/// Covers the screen, and takes every press that the panel's own parts do not.
void Cover(GameObject& root, Color ground) {
    // Must run before BuildStage, so that the ground is the earlier sibling and lies beneath the
    // stage. It has an Appear of its own, because it should not travel with the stage.
    Node("Root").Blocking().Holding({Node("Ground").Backed(ground, 0).With<Appear>()}).BuildOn(root);
}

/// For a stage whose column reaches the bottom of the screen.
void FinishFooter(GameObject& stage, Color ground) {
    GameObject& column = stage.Child(0);
    const bool hasFooter = LiftFooterButtons(column, stage);
    const float bottom = hasFooter ? footerHeight : 1.5f * margin;
    // The fade is built last but moved to index 1: above the column at 0, so that it covers the
    // list, and below the lifted buttons, which it would otherwise hide.
    if (hasFooter) FooterFade(ground).BuildUnder(stage).SetSiblingIndex(1);
    // The column ends 264 above the bottom with a footer, or 72 without one. BleedLists then gives
    // the same length back to a last list, whose final card can still be scrolled clear of the
    // buttons.
    AddPadding(column, {.bottom = bottom});
    BleedLists(column, bottom);
}

void FullPage(GameObject& root, Color ground, const Node& column) {
    // The bottom padding is 0 here because FinishFooter adds it once it knows whether there is a
    // footer.
    FinishFooter(FullScreen(root, ground, Area({column.Padding({margin, 1.5f * margin, margin, 0}).Named("Page")})),
                 ground);
}

} // namespace

void Dialog(GameObject& root, Nodes children) {
    Cover(root, scrim);
    const Node box = Column(std::move(children))
                         .Spacing(3 * step)
                         .Padding({margin, 5 * step, margin, 5 * step})
                         .Backed(paper, panelRadius)
                         .Width(936)
                         .Aligned(anchor::center)
                         .Named("Dialog");
    GameObject& stage = BuildStage(root, Layers({box}).Padding(Insets::Symmetric(0, 2 * margin)), {0, -gap}, 0.94f);
    GameObject& column = stage.Child(0);
    // The stage already has 96 of padding at the bottom, so adding 264 - 96 = 168 makes exactly
    // the footer's height.
    if (LiftFooterButtons(column, stage)) AddPadding(stage, {.bottom = footerHeight - 2 * margin});
    BleedLists(column, 0);
}

void Sheet(GameObject& root, Nodes children) {
    Cover(root, scrim);
    // Its lower corners hang below the screen.
    const Node ground = Node("Ground").Backed(paper, panelRadius).Filling({.bottom = -panelRadius});
    // The ground is the first child, so that the content is drawn over it; Filling keeps it out of
    // the column's flow.
    const Node sheet = Column({ground})
                           .Holding(std::move(children))
                           .Spacing(3 * step)
                           .Padding({margin, 5 * step, margin, 0})
                           .Named("Sheet");
    GameObject& stage =
        BuildStage(root, Column({sheet}).Packed(anchor::bottom).Padding({.top = 3 * margin}), {0, -2 * slide});
    // Lets a sheet with much content be squeezed into the stage, whose top padding of 144 keeps
    // some of the scrim in view.
    stage.Child(0).GetOrAdd<LayoutElement>().Set(&Sizing::shrinks, true);
    FinishFooter(stage, paper);
}

void Page(GameObject& root, Nodes children) {
    FullPage(root, paper, Column(std::move(children)));
}

void DarkPage(GameObject& root, Nodes children) {
    // OnDark comes after the children in the column's steps, as it works on the texts that exist
    // below it by then.
    FullPage(root, night, Column(std::move(children)).OnDark());
}

GameObject& FullScreen(GameObject& root, Color ground, const Node& stage) {
    Cover(root, ground);
    return BuildStage(root, stage, {0, -slide});
}

Node FooterFade(Color ground) {
    // Edit needs the Box that Backed adds, so it comes second. Of the 264, the solid part takes 88
    // and the fade grows over the other 176.
    const Node fade = Node("Fade").Backed(ground, 0).Edit<Box>([](Box& box) { box.topShade.a = 0; }).Grow();
    return Column({fade, Node("Solid").Backed(ground, 0).Height(footerHeight / 3)})
        .Spacing(0)
        .Height(footerHeight)
        .Docked(anchor::bottom)
        .Named("Footer");
}

void Banner(GameObject& root, const Node& content) {
    RectTransform::Of(root);
    BuildStage(root, Area({content}), {0, slide});
}

void Hud(GameObject& root, Nodes children) {
    Area(std::move(children)).BuildOn(root);
}

GameObject& ScreenCanvas(GameObject& screenRoot, std::string name, int order) {
    GameObject& canvas = screenRoot.AddChild(std::move(name));
    RectTransform::Of(canvas);
    canvas.Add<Canvas>(order);
    return canvas;
}

} // namespace KorvelithGo::kit
