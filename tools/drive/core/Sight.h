// What the interface shows at one moment.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Geometry.h"

#include <optional>
#include <vector>

namespace drive {

/// An active interface element that is neither faded out nor clipped away.
struct Element {
    engine::GameObject* object;
    engine::Rect rect; ///< the part of it that is within its masks and the screen; empty when only children show
    float alpha;       ///< of its groups
    size_t end;        ///< the index after its last descendant
    /// The last large backdrop that lies over all of it, and whether any such backdrop lets nothing shine through.
    const engine::GameObject* behind = nullptr;
    bool hidden = false;
    /// Its canvas draws after the main camera, as the interface does, and not behind the world.
    bool overWorld = true;
};

/// A thing of the 3D world as a player sees it: a model, with all its meshes and effects, or a lone mesh or effect.
struct Figure {
    engine::GameObject* object; ///< the top object of the model
    engine::Rect rect;          ///< the part of the screen that its meshes and effects cover
};

/// Valid until the next frame.
class Sight {
public:
    Sight();

    /// In the order in which they draw.
    const std::vector<Element>& Elements() const { return _elements; }
    /// Null for one that is not among them.
    const Element* Find(const engine::GameObject& object) const;
    /// What the cameras draw of the world, one for each model that is in view (see WorldRectOf); in the order of their
    /// first meshes.
    const std::vector<Figure>& Figures() const { return _figures; }
    /// An interface element counts while some of it can be seen; an object of the world that draws, or holds what
    /// draws, while the middle of what is seen of that lies within the view; any other object while it is active.
    bool Shows(const engine::GameObject& object) const;
    /// What is seen of an object of the world, within the view or the picture that shows it: of its meshes and effects
    /// that are neither switched off nor behind an opaque backdrop, while their middle lies within the view, or they
    /// lie over its middle, as motes all around the camera. Null for none.
    std::optional<engine::Rect> WorldRectOf(const engine::GameObject& object) const;
    /// Of the elements that can be seen.
    std::vector<std::string> Texts() const;

private:
    /// What one drawable covers of the screen.
    struct Drawn {
        const engine::GameObject* object;
        engine::Rect rect;
        size_t picture; ///< the element that shows its camera's picture, or `none` for the screen's own cameras
        bool hidden = false;
    };
    static constexpr size_t none = SIZE_MAX;

    void Collect(engine::GameObject& object, engine::Rect clip, float alpha, bool overWorld);
    void CollectWorld();
    void MarkWhatIsBehind(size_t backdrop);
    void GatherFigures();

    std::vector<Element> _elements;
    std::vector<Drawn> _drawn;
    std::vector<const engine::GameObject*> _stages; // of the cameras that draw only what is below them
    std::vector<Figure> _figures;
};

engine::Rect ScreenBounds();
bool IsInterface(const engine::GameObject& object);
/// What its label says, without markup; empty when it has none, or a transparent one.
std::string TextOf(const engine::GameObject& object);

} // namespace drive
