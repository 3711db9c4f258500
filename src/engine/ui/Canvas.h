// The root of a tree of interface elements, which it lays over the whole screen.
#pragma once

#include "engine/render/ScreenPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas final : public Component {
public:
    static inline const Vec2 referenceSize{1080, 1920};

    /// The live ones, in the order in which they draw.
    static const std::vector<Canvas*>& All();

    /// Cameras and canvases draw in ascending order, a canvas after a camera of the same number.
    explicit Canvas(int order = 100) : _order(order) {}
    int Order() const { return _order; }

    /// Which side of the reference size spans the screen: 0 the width, 1 the height. Until it is set, whichever lets
    /// the whole reference size fit.
    void SetMatch(float match) { _match = match; }
    /// Screen pixels a canvas unit.
    float Scale() const;
    Vec2 Size() const;
    /// The scale of a canvas whose match is not set.
    static float FittingScale();

    /// The graphics under a screen point that are ray targets, topmost first, of all canvases.
    static std::vector<GameObject*> HitAll(Vec2 screenPoint);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _order;
    std::optional<float> _match;
    std::unique_ptr<ScreenPass> _pass; // while it is live
};

} // namespace engine
