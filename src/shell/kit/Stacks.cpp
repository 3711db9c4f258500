/*
 * Builds the containers that views nest in one another. Most are a Node whose first step adds a
 * layout component with its settings, followed by a step that adds the children; Area has no
 * layout, and RecycledCells leaves its objects to the grid. Both scrolls share Scrolling, which
 * clips the element and fits its content along the axis that moves.
 */
#include "shell/kit/Stacks.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"

namespace KorvelithGo::kit {
namespace {

Node Stacking(std::string name, Stack stack, Nodes children) {
    return Node(std::move(name), [stack](GameObject& object) { object.Add<StackLayout>(stack); })
        .Holding(std::move(children));
}

Grid GridOf(int columns, float cellHeight) {
    return {.columns = columns, .cellHeight = cellHeight, .spacing = Vec2(gap)};
}

// The order of the steps matters: the ScrollView's set-up takes child 0 as its content, so Holding
// must have run before it.
Node Scrolling(Node content, bool sideways) {
    return Node("Scroll")
        .Blocking()
        .Clipped()
        .Grow()
        .Holding({std::move(content)})
        .With<ScrollView>([sideways](ScrollView& view) {
            view.horizontal = sideways;
            view.vertical = !sideways;
            view.content = RectTransform::Of(view.Object().Child(0));
            view.content->Pin(anchor::topLeft);
            // The anchors span the axis that does not scroll, and the Fitter sizes the other. A
            // vertical list's content is thus as wide as the view and as high as its cells need.
            view.content->SetAnchors(sideways ? anchor::bottomLeft : anchor::topLeft,
                                     sideways ? anchor::topLeft : anchor::topRight);
            view.content->Object().Add<Fitter>(Fitting{.width = sideways, .height = !sideways});
        });
}

} // namespace

Node Column(Nodes children) {
    return Stacking("Column", {.spacing = gap}, std::move(children));
}

Node Row(Nodes children) {
    return Stacking("Row",
                    {.direction = Direction::Right, .spacing = gap, .alignment = anchor::center, .stretch = false},
                    std::move(children));
}

Node EqualRow(Nodes children) {
    return Stacking("Row", {.direction = Direction::Right, .spacing = gap, .alignment = anchor::center, .equal = true},
                    std::move(children));
}

Node Layers(Nodes children) {
    return Stacking("Layers", {.direction = Direction::Layered, .alignment = anchor::center}, std::move(children));
}

Node Area(Nodes children) {
    return Node("Area").Holding(std::move(children));
}

Node Cells(int columns, float cellHeight, Nodes children) {
    return Node("Cells", [=](GameObject& object) { object.Add<GridLayout>(GridOf(columns, cellHeight)); })
        .Holding(std::move(children));
}

// The Column around the content also gives it the StackLayout to which the frames in Panels add
// padding when they widen a list.
Node Scroll(Node content) {
    // The padding leaves the shadows of the first and last cards inside the mask.
    return Scrolling(Column({std::move(content)}).Padding(Insets::Symmetric(0, step)).Named("Content"), false);
}

Node SidewaysScroll(Node content) {
    // Takes back the Grow that Scrolling gave, so that a strip within a column claims no share of
    // the spare height.
    return Scrolling(std::move(content), true).Grow(0);
}

Node RecycledCells(int columns, float cellHeight, Template cell) {
    return Node("Cells", [=](GameObject& object) { object.Add<RecyclingGrid>(GridOf(columns, cellHeight), cell); });
}

Node Spacer() {
    return Node("Spacer").Grow();
}

Node Space(float length) {
    // Sets both sides, so that the same element works in a row and in a column.
    return Node("Space").Size(length);
}

Node Divider() {
    // A radius of 2 is half the height of 4, which rounds the ends fully.
    return Node("Divider").Backed(groove, 2).Height(4);
}

} // namespace KorvelithGo::kit
