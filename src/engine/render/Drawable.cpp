/*
 * Keeps the enabled drawables in one vector in which each knows its own place, so that Remove can
 * leave a null there without a search. CloseGaps later packs the vector, keeping its order.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

void Drawable::OnEnable() {
    Renderer::Current()._drawables.Add(*this);
}

void Drawable::OnDisable() {
    Renderer::Current()._drawables.Remove(*this);
}

void DrawableSet::Add(Drawable& drawable) {
    // Of 10 places, 6 gaps are closed here and 5 are not.
    if (_gaps > _drawables.size() / 2) CloseGaps(); // nobody else does while drawing is off
    drawable._place = _drawables.size();
    _drawables.push_back(&drawable);
}

void DrawableSet::Remove(const Drawable& drawable) {
    _drawables.at(drawable._place) = nullptr;
    ++_gaps;
}

const std::vector<Drawable*>& DrawableSet::All() {
    if (_gaps > 0) CloseGaps();
    return _drawables;
}

void DrawableSet::CloseGaps() {
    std::erase(_drawables, nullptr);
    // Remove finds a drawable by its place, and those behind a gap have just moved.
    for (size_t place = 0; place < _drawables.size(); ++place)
        _drawables[place]->_place = place;
    _gaps = 0;
}

} // namespace engine
