// The description of an interface element, from which a view builds its objects.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "shell/kit/Theme.h"

#include <string>
#include <vector>

namespace KorvelithGo::kit {

/// A value: each modifier gives a copy with one more step, and the steps run in order when it is built.
class Node {
public:
    explicit Node(std::string name, Builder build = nullptr);

    GameObject& BuildUnder(GameObject& parent) const;
    /// Makes `root` itself this element; it keeps its name.
    void BuildOn(GameObject& root) const;
    /// For an element that is made many times. It must hold no `Into`.
    Template AsTemplate() const;

    // Wiring

    /// Names are what journeys tap, so name whatever can be pressed.
    Node Named(std::string name) const;
    /// Fills a controller's reference with the element's object, or with the first T in or below it. A button gives
    /// both its Button and its Text. The node must be built while `field` lives.
    template <class T>
    Node Into(Ref<T>& field) const {
        return Then([&field](GameObject& object) { field = Part<T>(object); });
    }
    /// Adds a component, and lets `setUp` fill it.
    template <std::derived_from<Component> T>
    Node With(Callback<void(T&)> setUp = nullptr) const {
        return Then([setUp](GameObject& object) { setUp(object.Add<T>()); });
    }
    /// Changes the first T in or below the element.
    template <class T>
    Node Edit(Callback<void(T&)> edit) const {
        return Then([edit](GameObject& object) { edit(Part<T>(object)); });
    }
    Node Then(Builder build) const;
    /// More children, after those it has.
    Node Holding(std::vector<Node> children) const;
    Node Hidden() const;

    // Pressing

    /// Makes any element a button that sinks under the finger; T may be InteractiveButton, LongPress or Toggle too.
    /// On what is a button already, it only changes the kind.
    template <std::derived_from<Control> T>
    Node As() const {
        return WithControl([](GameObject& object) { object.Add<T>(); });
    }
    Node Pressable() const;
    Node OnClick(Action onClick) const;
    /// The back key clicks it, while it is the latest such button to have appeared.
    Node OnBackKey() const;
    /// Takes the pointer, so that nothing beneath it does.
    Node Blocking() const;

    // Size and place, within a stack

    Node Width(float width) const;
    Node Height(float height) const;
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node MinSize(float width, float height) const;
    Node MaxSize(float width, float height) const;
    /// Takes a share of the spare room, and is the first to give room up.
    Node Grow(float share = 1) const;
    /// Keeps its own size at one of `anchor`, instead of being stretched.
    Node Aligned(Vec2 where) const;

    // Size and place, out of the flow

    /// At one of its parent's `anchor` points, in the size it was given or else the one it prefers.
    Node Pinned(Vec2 where, Vec2 offset = {}) const;
    Node Filling(Insets margins = {}) const;
    /// Along the parent's top or bottom edge, as high as it prefers.
    Node Docked(Vec2 edge, float sideMargin = 0, float distance = 0) const;

    // A stack's own layout

    Node Spacing(float spacing) const;
    Node Padding(Insets padding) const;
    Node Padding(float all) const { return Padding(Insets::All(all)); }
    /// Where its children sit when they leave room.
    Node Packed(Vec2 where) const;

    // Looks

    /// The colour of the first graphic that shows.
    Node Tinted(Color color) const;
    /// Puts a rounded box behind the element.
    Node Backed(Color color, float radius = cardRadius) const;
    /// Gives that box a soft shadow.
    Node Raised() const;
    Node Clipped() const;

    // Every text in or below the element

    /// A text that needs no translation.
    Node Says(std::string text) const;
    Node Inked(Color color) const;
    /// For a dark ground: ink becomes white, and soft ink moonlight.
    Node OnDark() const;
    /// White with a dark outline, to be read over the world.
    Node Outlined() const;
    Node Left() const;
    Node Right() const;
    Node Bold() const;
    Node FontSize(float size) const;
    /// No more lines than this; it shrinks to fit them.
    Node Lines(int lines) const;
    /// One line that ends in an ellipsis when it must: for names that players choose.
    Node Elided() const;
    Node Markup() const;

private:
    template <class T>
    static T& Part(GameObject& object) {
        if constexpr (std::same_as<T, GameObject>)
            return object;
        else if (T* found = object.FindInChildren<T>(Search::IncludeInactive))
            return *found;
        else
            return object.Get<T>(); // throws, naming what is missing
    }

    Node WithControl(Builder addControl) const;

    std::string _name;
    Builder _control;
    std::vector<Builder> _steps;
};

using Nodes = std::vector<Node>;

} // namespace KorvelithGo::kit
