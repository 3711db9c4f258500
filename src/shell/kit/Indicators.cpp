/*
 * Builds the read-outs from Boxes whose fill amount is the value. The overloads that take a `fill`
 * write to it when the node is built, not when the function is called, so the caller's Ref must
 * still exist then. They find their box by the name "Fill", which ties Band, Bar and Ring to
 * FillInto.
 */
#include "shell/kit/Indicators.h"

#include "engine/ui/Box.h"
#include "shell/kit/Labels.h"
#include "shell/kit/Motion.h"
#include "shell/kit/Stacks.h"

namespace KorvelithGo::kit {
namespace {

Node Band(float size, Color color, float amount) {
    return Node("Fill").Backed(color, size).Edit<Box>([=](Box& box) {
        // A ninth of the size, but at least 8: a 96 unit ring gets about 10.7, and one below 72
        // gets 8.
        box.ringWidth = std::max(8.f, size / 9);
        box.fillMethod = FillMethod::Clockwise;
        box.SetFillAmount(amount);
    });
}

Node FillInto(Node meter, Ref<Box>& fill) {
    // Runs as the last step, when the meter's children exist.
    return meter.Then([&fill](GameObject& object) { fill = object.Find("Fill")->Get<Box>(); });
}

} // namespace

Node Amount(std::string picturePath) {
    return Row({Picture(60, std::move(picturePath)), Body().Bold().Lines(1).Named("Value")})
        .Spacing(step)
        .Named("Amount");
}

Node Price() {
    return Amount("UI/Sprites/Common/coin_78x78").Named("Price");
}

Node PriceTag() {
    return Price()
        .Padding({.left = step, .right = gap})
        .Height(84)
        .Backed(gold.Lighter(0.78f), 42)
        .Aligned(anchor::center);
}

Node Badge(Color color, std::string key) {
    constexpr float height = 54;
    // Picks dark text for a light pill: white sums to 3 and gets `ink`, while (0.8, 0.2, 0.2) sums
    // to 1.2 and gets `card`.
    const bool light = color.r + color.g + color.b > 1.6f;
    return Row({Caption(std::move(key)).Bold().FontSize(smallestSize).Lines(1).Inked(light ? ink : card)})
        .Padding(Insets::Symmetric(1.5f * step, 0))
        .Height(height)
        .MinSize(height, 0)
        .Backed(color, height)
        .Aligned(anchor::center)
        .Named("Badge");
}

Node Dot() {
    // Size comes before Pinned, which copies the size that is known at that step to the rectangle.
    return Node("Dot")
        .Backed(danger, 20)
        .Edit<Box>([](Box& box) {
            box.outlineWidth = 5;
            box.outlineColor = card;
        })
        .Size(40)
        .Pinned(anchor::topRight);
}

Node Bar(Color color, float height) {
    const Node fill = Node("Fill").Backed(color, height).Filling().Edit<Box>([](Box& box) {
        box.topShade = Color{1.15f, 1.15f, 1.15f};
        box.SetFillAmount(0);
    });
    return Area({fill}).Backed(groove, height).Height(height).Named("Bar");
}

Node Bar(Ref<Box>& fill, Color color, float height) {
    return FillInto(Bar(color, height), fill);
}

Node Ring(Ref<Box>& fill, float size, Color color) {
    // Renaming the full band to "Track" leaves the coloured one as the only "Fill" to be found.
    return FillInto(Layers({Band(size, groove, 1).Named("Track"), Band(size, color, 0)}).Size(size).Named("Ring"),
                    fill);
}

Node Spinner(float size, Color color) {
    // Only the upper arc turns. It covers 0.3 of the circle, 108 degrees, over a pale full ring.
    return Layers({Band(size, color.WithAlpha(0.22f), 1), Band(size, color, 0.3f).With<Spin>()})
        .Size(size)
        .Named("Spinner");
}

} // namespace KorvelithGo::kit
