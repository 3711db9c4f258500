/*
 * Turns a chain of modifiers into a recipe for a GameObject. A Node holds a name, an optional
 * control and a list of steps; each modifier copies the node and adds to the copy, so a shared
 * node never changes under its other users. BuildUnder creates the object and BuildOn runs the
 * recipe on it: the control first, then the steps in chain order, then the press behaviour. Order
 * therefore matters: a step sees only the components and children made before it.
 */
#include "shell/kit/Node.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/kit/Motion.h"

namespace KorvelithGo::kit {
namespace {

// Value is a type of its own so that a plain float can be put in an optional field such as the
// width.
template <class Field, class Value>
Builder Sized(Field Sizing::* field, Value value) {
    return [=](GameObject& object) { object.GetOrAdd<LayoutElement>().Set(field, value); };
}

template <class Field>
Builder Stacked(Field Stack::* field, Field value) {
    // Get rather than GetOrAdd: spacing, padding and packing apply only to a node that already has
    // a StackLayout, such as a Row or a Column.
    return [=](GameObject& object) { object.Get<StackLayout>().Set(field, value); };
}

// Covers the object's own text and those below it, hidden ones too, as they are when the step
// runs. Children added by a later step keep their style.
Builder EachText(Callback<void(Text&)> change) {
    return [change](GameObject& object) {
        for (Text* text : object.FindAllInChildren<Text>(Search::IncludeInactive))
            change(*text);
    };
}

/// Glyphs keep their style.
Builder Restyled(Callback<void(TextStyle&)> change) {
    return EachText([change](Text& text) {
        TextStyle style = text.Style();
        // A change such as Bold would replace the icon font, and the glyph would no longer be the
        // icon.
        if (style.font == Font::Icons) return;
        change(style);
        text.SetStyle(style);
    });
}

Box& BackingOf(GameObject& object) {
    if (Box* box = object.TryGet<Box>()) return *box;
    Box& box = object.Add<Box>();
    // Clear, so a box that is made only to catch touches can't be seen. A later Backed finds the
    // same box and colours it.
    box.SetColor(colors::clear);
    return box;
}

/// Leaves alone what stands on a light ground of its own, such as a card or a gold button.
void Lighten(GameObject& object) {
    if (const Box* box = object.TryGet<Box>()) {
        const Color ground = box->GetColor();
        // Returning here spares the whole subtree. An opaque white box sums to 3 and stops the
        // walk; a clear one, or an opaque mid grey with 1.5, lets it go on.
        if (ground.a > 0.5f && ground.r + ground.g + ground.b > 1.6f) return;
    }
    if (Text* text = object.TryGet<Text>()) {
        // Only the two standard inks are exchanged, so a text given another colour keeps it.
        if (text->GetColor() == ink) text->SetColor(card);
        if (text->GetColor() == softInk) text->SetColor(moonlight);
    }
    for (GameObject& child : object.Children())
        Lighten(child);
}

RectTransform& Float(GameObject& object) {
    // Marks the object as floating before its rectangle is placed by hand, so that the parent's
    // layout doesn't place it too.
    Sized(&Sizing::floating, true)(object);
    return RectTransform::Of(object);
}

} // namespace

Node::Node(std::string name, Builder build) : _name(std::move(name)), _steps{std::move(build)} {}

GameObject& Node::BuildUnder(GameObject& parent) const {
    return parent.AddChild(_name, [this](GameObject& object) { BuildOn(object); });
}

void Node::BuildOn(GameObject& root) const {
    RectTransform::Of(root);
    // Runs before the steps, so that they can already Get the Button.
    _control(root);
    for (const Builder& build : _steps)
        build(root);
    // Done after the steps, so that a Box from Backed is reused and PressLook finds the face as it
    // was finished. GetOrAdd keeps a PressLook that a step has already set up.
    if (_control) {
        BackingOf(root).rayTarget = true;
        root.GetOrAdd<PressLook>();
    }
}

Template Node::AsTemplate() const {
    // The template holds its own copy of the node and can outlive the one it was made from.
    return {_name, [node = *this](GameObject& root) { node.BuildOn(root); }};
}

Node Node::Named(std::string name) const {
    Node node = *this;
    node._name = std::move(name);
    return node;
}

Node Node::Then(Builder build) const {
    Node node = *this;
    node._steps.push_back(std::move(build));
    return node;
}

Node Node::Holding(Nodes children) const {
    // Children go after those that are already there, so repeated calls add up in order.
    return Then([children = std::move(children)](GameObject& object) {
        for (const Node& child : children)
            child.BuildUnder(object);
    });
}

Node Node::Hidden() const {
    // The steps after this one still run on the inactive object.
    return Then([](GameObject& object) { object.SetActive(false); });
}

Node Node::WithControl(Builder addControl) const {
    Node node = *this;
    node._control = std::move(addControl);
    return node;
}

Node Node::Pressable() const {
    // A control that was chosen earlier is kept, so this can be called repeatedly.
    return _control ? *this : As<Button>();
}

Node Node::OnClick(Action onClick) const {
    // Listeners add up: a second OnClick doesn't replace the first.
    return Pressable().Then([onClick](GameObject& object) { object.Get<Button>().onClick.AddListener(onClick); });
}

Node Node::OnBackKey() const {
    return Pressable().With<BackButtonBehaviour>([](BackButtonBehaviour& backKey) {
        backKey.ButtonToClick = backKey.Object().Get<Button>();
        backKey.SetHighestPriorityOnEnable = true;
    });
}

Node Node::Blocking() const {
    return Then([](GameObject& object) { BackingOf(object).rayTarget = true; });
}

Node Node::Width(float width) const {
    return Then(Sized(&Sizing::width, width));
}

Node Node::Height(float height) const {
    return Then(Sized(&Sizing::height, height));
}

Node Node::MinSize(float width, float height) const {
    return Then(Sized(&Sizing::min, Vec2(width, height)));
}

Node Node::MaxSize(float width, float height) const {
    return Then(Sized(&Sizing::max, Vec2(width, height)));
}

Node Node::Grow(float share) const {
    return Then(Sized(&Sizing::grow, share));
}

Node Node::Aligned(Vec2 where) const {
    return Then(Sized(&Sizing::align, where));
}

Node Node::Pinned(Vec2 where, Vec2 offset) const {
    // Reads the size as it is at this step, so Width, Height and Size must come earlier in the
    // chain.
    return Then([=](GameObject& object) {
        RectTransform& rect = Float(object);
        rect.Pin(where, offset);
        // A size that is given goes to the rectangle, where a controller may change it.
        const Sizing& sizing = object.Get<LayoutElement>().Get();
        // A column with only a width of 900 gets {900, 0} and a Fitter for its height alone; a dot
        // of 40 by 40 gets both sizes and no fitting.
        rect.SetSizeDelta({sizing.width.value_or(0), sizing.height.value_or(0)});
        object.GetOrAdd<Fitter>().Set({.width = !sizing.width, .height = !sizing.height});
    });
}

Node Node::Filling(Insets margins) const {
    return Then([margins](GameObject& object) { Float(object).Fill(margins); });
}

Node Node::Docked(Vec2 edge, float sideMargin, float distance) const {
    // Stretches along an edge and fits its height to the content. The anchors are set after Pin,
    // replacing the single point with the full width. The size is then relative to the parent:
    // margins of 40 in a parent of 1080 leave 1000.
    return Then([=](GameObject& object) {
        RectTransform& rect = Float(object);
        // The distance is measured inwards, which is downwards, and so negative, at the top.
        rect.Pin(edge, {0, edge == anchor::top ? -distance : distance});
        rect.SetAnchors({0, edge.y}, {1, edge.y});
        rect.SetSizeDelta({-2 * sideMargin, 0});
        object.GetOrAdd<Fitter>().Set({.height = true});
    });
}

Node Node::Spacing(float spacing) const {
    return Then(Stacked(&Stack::spacing, spacing));
}

Node Node::Padding(Insets padding) const {
    return Then(Stacked(&Stack::padding, padding));
}

Node Node::Packed(Vec2 where) const {
    return Then(Stacked(&Stack::alignment, where));
}

Node Node::Tinted(Color color) const {
    return Then([color](GameObject& object) {
        // Colours the first graphic that isn't fully transparent and stops there, which passes
        // over the clear boxes from BackingOf.
        for (Graphic* graphic : object.FindAllInChildren<Graphic>(Search::IncludeInactive))
            if (graphic->GetColor().a > 0) return graphic->SetColor(color);
    });
}

Node Node::Backed(Color color, float radius) const {
    return Then([=](GameObject& object) {
        Box& box = BackingOf(object);
        box.SetColor(color);
        box.radius = radius;
    });
}

Node Node::Raised() const {
    // Comes after Backed, which makes the Box. Backed sets only colour and radius, so a later one
    // leaves this shadow in place.
    return Edit<Box>([](Box& box) { box.shadow = {.color = shadow, .offset = {0, -6}, .blur = 18}; });
}

Node Node::Clipped() const {
    return With<Mask>();
}

Node Node::Says(std::string text) const {
    return Then(EachText([text](Text& label) {
        if (label.Style().font != Font::Icons) label.SetText(text);
    }));
}

Node Node::Inked(Color color) const {
    // Unlike the Restyled modifiers, this reaches glyphs too.
    return Then(EachText([color](Text& text) { text.SetColor(color); }));
}

Node Node::OnDark() const {
    return Then(Lighten);
}

Node Node::Outlined() const {
    return Inked(card).Then(Restyled([](TextStyle& style) {
        // A fourteenth of the text size, but at least 4: 6 for a size of 84, and 4 for anything
        // below 56.
        style.outlineWidth = std::max(4.f, style.size / 14);
        style.outlineColor = night;
    }));
}

Node Node::Left() const {
    // Sets only the horizontal part and leaves the vertical alignment as it was.
    return Then(Restyled([](TextStyle& style) { style.alignment.x = 0; }));
}

Node Node::Right() const {
    return Then(Restyled([](TextStyle& style) { style.alignment.x = 1; }));
}

Node Node::Bold() const {
    return Then(Restyled([](TextStyle& style) { style.font = Font::Bold; }));
}

Node Node::FontSize(float size) const {
    return Then(Restyled([size](TextStyle& style) { style.size = size; }));
}

Node Node::Lines(int lines) const {
    return Then(Restyled([lines](TextStyle& style) {
        style.maxLines = lines;
        // A single line never wraps, so a long text shrinks towards the minimum size set below.
        style.wrap = lines > 1;
        style.minSize = smallestSize;
    }));
}

Node Node::Elided() const {
    return Lines(1).Then(Restyled([](TextStyle& style) { style.ellipsis = true; }));
}

Node Node::Markup() const {
    return Then(Restyled([](TextStyle& style) { style.markup = true; }));
}

} // namespace KorvelithGo::kit
