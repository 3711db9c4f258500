// What the interface shows at one moment.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Geometry.h"

#include <functional>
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

/// A thing of the 3D world that a journey may look for though nothing taps it, such as a battle's fighter.
struct Figure {
    engine::GameObject* object;
    engine::Rect rect; ///< the part of the screen that its meshes cover
};

/// Valid until the next frame.
class Sight {
public:
    Sight();

    /// In the order in which they draw.
    const std::vector<Element>& Elements() const { return _elements; }
    /// Null for one that is not among them.
    const Element* Find(const engine::GameObject& object) const;
    /// The figures whose middle is within the view, and that neither hide nor lie behind an opaque backdrop.
    const std::vector<Figure>& Figures() const { return _figures; }
    /// An interface element counts while some of it can be seen, a figure while it is among them, and any other
    /// object while it is active.
    bool Shows(const engine::GameObject& object) const;
    /// Of the elements that can be seen.
    std::vector<std::string> Texts() const;

private:
    void Collect(engine::GameObject& object, engine::Rect clip, float alpha, bool overWorld);
    void MarkWhatIsBehind(size_t backdrop);

    std::vector<Element> _elements;
    std::vector<engine::GameObject*> _named; // the figures that the subject names, shown or not
    std::vector<Figure> _figures;
};

/// The subject names its figures, found afresh for each look at the screen; none at first.
void SetFigureSource(std::function<std::vector<engine::GameObject*>()> source);

engine::Rect ScreenBounds();
bool IsInterface(const engine::GameObject& object);
/// What its label says, without markup; empty when it has none, or a transparent one.
std::string TextOf(const engine::GameObject& object);

} // namespace drive
