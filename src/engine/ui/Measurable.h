// What a component tells the layout about the room that its content needs.
#pragma once

namespace engine {

/// Widths are settled before heights. Whoever's answers change calls RectTransform::InvalidateLayout.
class Measurable {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~Measurable() = default;
};

} // namespace engine
