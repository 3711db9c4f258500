// What an element asks of the layout around it, over and above what its content needs.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Sizing {
    /// Given exactly: never stretched or squeezed.
    std::optional<float> width, height;
    Vec2 min{0}, max{infinity};
    /// Its share of a stack's spare room. What grows is also the first to give room up.
    float grow = 0;
    /// Gives room up when a column is too full, though it takes none that is spare.
    bool shrinks = false;
    /// How far it reaches beyond the place that a stack gives it.
    Insets bleed;
    /// One of `anchor`: keeps its preferred size and sits there, instead of being stretched.
    std::optional<Vec2> align;
    /// Left to its anchors, and not counted in its parent's size.
    bool floating = false;

    bool operator==(const Sizing&) const = default;
};

/// A component whose settings are one value; changing them asks for a new layout.
template <class Settings>
class LayoutComponent : public Component {
public:
    explicit LayoutComponent(Settings settings = {}) : _settings(settings) {}

    const Settings& Get() const { return _settings; }
    void Set(const Settings& settings) {
        if (std::exchange(_settings, settings) != settings) Invalidate();
    }
    /// `layout.Set(&Stack::spacing, 12)`
    template <class Field, class Value>
    void Set(Field Settings::* field, Value value) {
        Settings changed = _settings;
        changed.*field = value;
        Set(changed);
    }

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

private:
    void Invalidate() { RectTransform::Of(Object()).InvalidateLayout(); }

    Settings _settings;
};

class LayoutElement final : public LayoutComponent<Sizing> {
public:
    using LayoutComponent::LayoutComponent;
};

struct Fitting {
    bool width = false, height = false;
    /// Above 0, width over height: the largest such rectangle within the parent, or the smallest around it.
    float aspect = 0;
    bool coverParent = false;

    bool operator==(const Fitting&) const = default;
};

/// Sizes an element that no layout places: to what its content prefers, or to an aspect.
class Fitter final : public LayoutComponent<Fitting> {
public:
    using LayoutComponent::LayoutComponent;
};

} // namespace engine
