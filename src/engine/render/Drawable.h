// Base of the components that cameras draw.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

class DrawList;
struct View;

/// A subclass that overrides OnEnable or OnDisable calls its base.
class Drawable : public Component {
public:
    /// Adds what `view` may see of it. Called for each camera that draws its layer.
    virtual void Submit(const View& view, DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawableSet;

    size_t _place = 0;
};

/// The live drawables, in the order in which they were enabled.
class DrawableSet {
public:
    void Add(Drawable& drawable);
    void Remove(const Drawable& drawable);
    const std::vector<Drawable*>& All();

private:
    void CloseGaps();

    std::vector<Drawable*> _drawables;
    size_t _gaps = 0;
};

} // namespace engine
