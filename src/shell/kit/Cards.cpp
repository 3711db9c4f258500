/*
 * Composes the kit's larger pieces by chaining modifiers on a Column or Row. Each call only
 * describes a piece: the chain becomes a list of steps that run, in the order written, when the
 * node is built. So a modifier that searches for texts, such as Left, Inked or OnDark, has to
 * follow the children it should reach.
 */
#include "shell/kit/Cards.h"

#include "shell/kit/Labels.h"
#include "shell/kit/Stacks.h"

namespace KorvelithGo::kit {

Node Card(Nodes children) {
    return Column(std::move(children)).Padding(3 * step).Backed(card).Raised().Named("Card");
}

Node Well(Nodes children) {
    return Column(std::move(children)).Padding(3 * step).Backed(groove.Lighter(0.35f)).Named("Well");
}

Node ListRow(Node leading, Nodes texts, Nodes trailing) {
    // Left aligns the texts and Grow gives their column the spare width. Holding then adds the
    // trailing nodes after these two, which puts them at the row's end.
    return Row({std::move(leading), Column(std::move(texts)).Spacing(step / 2).Left().Grow().Named("Texts")})
        .Holding(std::move(trailing))
        .Padding({.left = gap, .top = gap, .right = 3 * step, .bottom = gap})
        .Backed(card)
        .Raised()
        .Named("ListRow");
}

Node SettingRow(std::string key, Node control) {
    return Row({Body(std::move(key)).Left().Grow(), std::move(control)}).MinSize(0, touchTarget).Named("SettingRow");
}

Node Header(Node title, Nodes below) {
    return Column({std::move(title)})
        .Holding(std::move(below))
        .Spacing(step)
        .Padding(Insets::Symmetric(0, step))
        .Named("Header");
}

Node EmptyState(std::string glyph, std::string key) {
    return Column({Medallion(std::move(glyph), softInk, 216), Body(std::move(key)).Inked(softInk).Named("Reason")})
        .Spacing(3 * step)
        .Padding(2 * margin)
        .Packed(anchor::center)
        .Named("Empty");
}

Node Bubble(Nodes children) {
    constexpr float tipSize = 40;
    // The 40 unit square, turned by 45 degrees, reaches about 28 from its centre. With that centre
    // 4 above the bubble's bottom edge, some 24 units show below it as the tip.
    const Node tip =
        Node("Tip").Backed(night, 6).Size(tipSize).Pinned(anchor::bottom).Edit<RectTransform>([](RectTransform& rect) {
            rect.SetPivot(anchor::center);
            rect.SetAnchoredPosition({0, 4});
            rect.Pose().SetLocalEuler({0, 0, 45});
        });
    return Column({tip})
        .Holding(std::move(children))
        .Spacing(step)
        .Padding(Insets::Symmetric(3 * step, gap))
        .Backed(night, 30)
        .OnDark()
        .Named("Bubble");
}

Node HudPill(Nodes children) {
    return Row(std::move(children))
        .Spacing(step)
        .Padding(Insets::Symmetric(3 * step, step))
        .MinSize(0, 84)
        .Backed(night.WithAlpha(0.74f), 48)
        .OnDark()
        .Aligned(anchor::center)
        .Named("Pill");
}

} // namespace KorvelithGo::kit
