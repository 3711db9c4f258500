// Base of everything that the interface draws: it fills its object's rectangle, while it is enabled.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// The graphics of one object draw in the order in which they were added, and before those of its children.
class Graphic : public Component {
public:
    RectTransform& Frame() const { return RectTransform::Of(Object()); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour's own alpha, so that fading and tinting leave each other alone.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// In real time; a later fade replaces it. A graphic that is hidden, or gets hidden, is there at once.
    void FadeAlpha(float alpha, float seconds);

    /// Whether the pointer hits it, however transparent it is.
    bool rayTarget = false;

    /// A plain graphic paints nothing, and serves as a ray target.
    virtual void Paint(Painter&) {}
    /// The part of its rectangle through which nothing shows, fades aside.
    virtual Rect OpaquePart(const Rect& /*frame*/) const { return {}; }

    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Fade(float seconds);

    RoutineHandle _fade;
    float _fadeTarget = 1;
    Color _color;
    float _alpha = 1;
};

/// Multiplies the alpha of every graphic on its object and below.
class GroupAlpha final : public Component {
public:
    float alpha = 1;
};

/// Clips the graphics below its object, and their hits, to its rectangle.
class Mask final : public Component {};

} // namespace engine
