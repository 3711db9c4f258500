/*
 * Places children one after another along the axis on which the stack runs, and aligns or
 * stretches them across it. Widths are settled first and heights are then measured at those
 * widths, because the height of a text can depend on its width. Along the stack, Settle hands out
 * spare room or takes back what is missing; across it, each child is judged alone. Extents leave
 * out a child's bleed, which is added again for measuring heights and for placing.
 */
#include "engine/ui/StackLayout.h"

#include "engine/core/GameObject.h"

#include <numeric>

namespace engine {
namespace {

bool IsFixed(const Sizing& sizing, int axis) {
    return (axis == 0 ? sizing.width : sizing.height).has_value();
}

/// Spreads `amount`, which may be negative, over the extents by their weights, as far as their limits allow.
/// Returns what is left.
template <class Weight>
float Spread(std::span<const LayoutItem> items, std::span<float> extents, int axis, float amount, Weight weightOf) {
    // Taken once from the starting extents, so that weights based on size do not shift between
    // rounds.
    std::vector<float> weights;
    for (size_t i = 0; i < items.size(); ++i)
        weights.push_back(weightOf(items[i].sizing, extents[i]));

    // Each round either places it all or takes an item that has reached its limit out of the running.
    for (size_t round = 0; round < items.size() && std::abs(amount) > 0.01f; ++round) {
        const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
        if (total <= 0) break;
        // Take 100 for two equal weights, where the first item can grow by only 20: this round
        // gives 20 and 50, and the next gives the remaining 30 to the second.
        const float each = amount / total;
        for (size_t i = 0; i < items.size(); ++i) {
            if (weights[i] <= 0) continue;
            const float wanted = extents[i] + each * weights[i];
            const float given = Clamp(wanted, items[i].sizing.min[axis], items[i].sizing.max[axis]);
            // Only what an item really took is subtracted, which holds for negative amounts as
            // well.
            amount -= given - std::exchange(extents[i], given);
            if (given != wanted) weights[i] = 0;
        }
    }
    return amount;
}

std::vector<float> PreferredWidths(std::span<const LayoutItem> items, bool equal) {
    std::vector<float> widths;
    for (const LayoutItem& item : items)
        widths.push_back(LayoutPass::PreferredWidth(*item.rect) - item.sizing.bleed.Total().x);
    // Equal children all need the width of the widest: 40 and 60 count as 60 each.
    if (equal && !widths.empty()) std::ranges::fill(widths, std::ranges::max(widths));
    return widths;
}

std::vector<float> PreferredHeights(std::span<const LayoutItem> items, std::span<const float> widths) {
    std::vector<float> heights;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 bleed = items[i].sizing.bleed.Total();
        // The child is measured at its full width with the bleed, and its vertical bleed is then
        // taken off again.
        heights.push_back(LayoutPass::PreferredHeight(*items[i].rect, widths[i] + bleed.x) - bleed.y);
    }
    return heights;
}

} // namespace

float StackLayout::PreferredWidth() {
    return Total(PreferredWidths(LayoutPass::Items(Object()), Get().equal), 0) + Get().padding.Total().x;
}

float StackLayout::PreferredHeight(float width) {
    const std::vector<LayoutItem> items = LayoutPass::Items(Object());
    const Vec2 padding = Get().padding.Total();
    // Uses the widths that the children would get in this room, not their preferred ones, so that
    // wrapped lines are counted.
    return Total(PreferredHeights(items, Widths(items, width - padding.x)), 1) + padding.y;
}

void StackLayout::PlaceChildren(Vec2 size) {
    const Stack& stack = Get();
    const std::vector<LayoutItem> items = LayoutPass::Items(Object());
    const Vec2 room = size - stack.padding.Total();
    const std::vector<float> widths = Widths(items, room.x);
    const std::vector<float> heights = Settle(items, PreferredHeights(items, widths), 1, room.y);

    // Alignments count y from the bottom, places from the top.
    const auto fromTopLeft = [](Vec2 alignment) { return Vec2(alignment.x, 1 - alignment.y); };
    // Where the whole stack begins: a total of 200 centred in a room of 300 starts at 50. A total
    // larger than the room gives a negative start unless it is aligned to the start.
    Vec2 next = (room - Vec2(Total(widths, 0), Total(heights, 1))) * fromTopLeft(stack.alignment);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 extent(widths[i], heights[i]);
        Vec2 place = (room - extent) * fromTopLeft(items[i].sizing.align.value_or(stack.alignment));
        // Along the stack the running position replaces the child's own alignment: extents of 50
        // and 70 with a spacing of 10 begin at 0 and 60 from the start.
        for (const int axis : {0, 1})
            if (RunsAlong(axis)) place[axis] = std::exchange(next[axis], next[axis] + extent[axis] + stack.spacing);
        const Insets bleed = items[i].sizing.bleed;
        place += Vec2(stack.padding.left - bleed.left, stack.padding.top - bleed.top);
        LayoutPass::Place(*items[i].rect, place, extent + bleed.Total());
    }
}

std::vector<float> StackLayout::Widths(std::span<const LayoutItem> items, float room) const {
    // There is one gap fewer than children, so one spacing is added before dividing: a room of 320
    // with a spacing of 10 gives three children 330 / 3 - 10 = 100 each. Fixed widths and limits
    // are not consulted here.
    if (Get().equal && RunsAlong(0) && !items.empty())
        return std::vector(items.size(), (room + Get().spacing) / float(items.size()) - Get().spacing);
    return Settle(items, PreferredWidths(items, false), 0, room);
}

std::vector<float> StackLayout::Settle(std::span<const LayoutItem> items, std::vector<float> extents, int axis,
                                       float room) const {
    if (!RunsAlong(axis)) {
        for (size_t i = 0; i < items.size(); ++i) {
            const Sizing& sizing = items[i].sizing;
            if (IsFixed(sizing, axis)) continue;
            // A child with an alignment of its own keeps its preferred extent, up to the room,
            // even in a stack that stretches.
            const bool stretched = Get().stretch && !sizing.align;
            extents[i] = Clamp(stretched ? room : std::min(extents[i], room), sizing.min[axis], sizing.max[axis]);
        }
        return extents;
    }

    // A shortage passes through here too, as a negative amount: children that grow give way first,
    // down to their minimum.
    const float spare = Spread(items, extents, axis, room - Total(extents, axis),
                               [&](const Sizing& sizing, float) { return IsFixed(sizing, axis) ? 0 : sizing.grow; });
    // In a row that is still too full, texts can wrap or shrink. The largest gives up most.
    if (spare < 0)
        Spread(items, extents, axis, spare, [&](const Sizing& sizing, float extent) {
            // Weighing by the square makes extents of 200 and 100 share a shortage of 50 as 40 and
            // 10. Heights give way only in children marked as shrinking.
            return !IsFixed(sizing, axis) && (axis == 0 || sizing.shrinks) ? extent * extent : 0;
        });
    return extents;
}

float StackLayout::Total(std::span<const float> extents, int axis) const {
    // Without this, the unsigned size minus one would wrap round to a huge number of gaps.
    if (extents.empty()) return 0;
    if (!RunsAlong(axis)) return std::ranges::max(extents);
    return std::accumulate(extents.begin(), extents.end(), Get().spacing * float(extents.size() - 1));
}

} // namespace engine
