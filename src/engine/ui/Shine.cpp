/*
 * Draws a slanted band of light within its object's outline, at a place worked out from the game
 * time since Play. The start time is the only state of a sweep; before it, in a pause and after
 * the end nothing is painted.
 */
#include "engine/ui/Shine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/paint/Painter.h"
#include "engine/ui/Box.h"

namespace engine {
namespace {

/// How far the band leans to the right for each unit of height.
constexpr float slant = 0.45f;

} // namespace

void Shine::Play() {
    _startedAt = Time::Game();
}

bool Shine::IsPlaying() const {
    return _startedAt && (loop || Progress() < 1);
}

float Shine::Progress() const {
    // Needs a start time, which both callers check first.
    const double elapsed = Time::Game() - *_startedAt;
    return float(loop ? std::fmod(elapsed, duration + pause) : elapsed) / duration;
}

void Shine::Paint(Painter& painter) {
    if (!_startedAt || !(Progress() < 1) || !(width > 0)) return;
    const Box* box = Object().TryGet<Box>();
    if (box && box->FillAmount() == 0) return;
    Shape shape = box ? box->Outline(painter) : Shape{painter.Snapped(painter.Frame())};

    const Rect& rect = shape.rect;
    // Adding half the lean over the height lets the sweep begin left of the rectangle and end
    // right of it.
    const float reach = (width + slant * rect.Height()) / 2;
    const float x = Lerp(rect.min.x - reach, rect.max.x + reach, SmoothStep(Progress()));
    shape.cut = Cut::Band({x, rect.Center().y}, {1, -slant}, width / 2);
    painter.Fill(Brush::Of(GetColor()), shape, {{x - reach, -infinity}, {x + reach, infinity}});
}

} // namespace engine
