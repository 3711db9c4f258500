/*
 * Scrolls the content by changing its anchored position. During a drag the position follows the
 * finger from where the content was grabbed, and each late frame updates a smoothed velocity from
 * the distance moved; afterwards Glide carries that velocity on and draws the content back into
 * its range. Range turns the sizes of view and content into the allowed positions, and Overshoot,
 * the way back into them, serves dragging, gliding and ScrollBy alike.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutPass.h"

namespace engine {
namespace {

constexpr float glideFriction = 2.2f; // the speed falls by a factor of e this many times a second
constexpr float springRate = 14;      // and so does an overshoot
constexpr float velocitySmoothing = 25;
constexpr float restingSpeed = 8;

/// Approaches `limit`, however far the finger goes.
float Stretch(float pull, float limit) {
    constexpr float give = 0.55f;
    // With a limit of 400, a pull of 200 becomes 110 / 1.275, about 86.
    return limit > 0 ? pull * give / (1 + std::abs(pull) * give / limit) : 0;
}

} // namespace

Rect ScrollView::Range() const {
    const Rect view = RectTransform::Of(Object()).LocalRect();
    const Vec2 pivot = content->Pivot();
    const Vec2 anchorPoint = content->LocalToParent(view)[2] - content->AnchoredPosition();
    // Content smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(content->Size(), view.Size());
    // A view 400 high with content 1000 high, pivot and anchors at the top, allows y from 0, which
    // shows the top, to 600, which shows the bottom.
    return {view.max - size * (1.f - pivot) - anchorPoint, view.min + size * pivot - anchorPoint};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (ends == Ends::None) return Vec2(0);
    const Rect range = Range();
    // Points inwards: in a range from 0 to 600, a position of 650 gives -50. An axis that does not
    // scroll gives 0.
    return (glm::min(glm::max(position, range.min), range.max) - position) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = content->AnchoredPosition() - range.min;
    // The range's minimum shows the top right corner, hence the subtraction. The divisor is at
    // least 1, so content that fits does not divide by zero.
    return 1.f - travelled / glm::max(range.Size(), Vec2(1));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    LayoutPass::Rebuild(Object());
    const Rect range = Range();
    // Mixing by the axes, which are 0 or 1, leaves a direction that does not scroll where it is.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), range.max - range.Size() * position, Axes()));
    StopMovement();
}

void ScrollView::Reveal(const RectTransform& element) {
    LayoutPass::Rebuild(Object());
    const RectTransform& rect = RectTransform::Of(Object());
    const Rect view = rect.LocalRect(), onScreen = element.ScreenRect();
    // The first term is positive where the element sticks out at the left or bottom, the second
    // negative where it does at the right or top. One reaching 30 below the view moves up by 30.
    const Vec2 shift = glm::max(view.min - rect.ScreenToLocal(onScreen.min), Vec2(0)) +
                       glm::min(view.max - rect.ScreenToLocal(onScreen.max), Vec2(0));
    ScrollBy(shift);
}

void ScrollView::ScrollBy(Vec2 shift) {
    if (!content) return;
    const Vec2 position = content->AnchoredPosition() + shift * Axes();
    content->SetAnchoredPosition(position + Overshoot(position));
    StopMovement();
}

float ScrollView::PreferredWidth() {
    return content ? LayoutPass::PreferredWidth(*content) : 0;
}

float ScrollView::PreferredHeight(float width) {
    // Content that scrolls sideways keeps its own width, so its height is measured at that instead
    // of the view's.
    return content ? LayoutPass::PreferredHeight(*content, horizontal ? PreferredWidth() : width) : 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content) return;
    _dragging = true;
    _grabbedAt = _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !content) return;
    const RectTransform& rect = RectTransform::Of(Object());
    // Worked out from the press each time, so the elastic reduction does not pile up from event to
    // event.
    Vec2 position =
        _grabbedAt + (rect.ScreenToLocal(event.position) - rect.ScreenToLocal(event.pressPosition)) * Axes();
    if (ends != Ends::Loose) {
        const Vec2 back = Overshoot(position);
        position += back;
        // The position has just been brought back to the end; this lets it out again by the
        // reduced pull.
        if (ends == Ends::Elastic) position -= Vec2(Stretch(back.x, rect.Size().x), Stretch(back.y, rect.Size().y));
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    // Without inertia the velocity goes, but Glide still runs and brings back an overshoot.
    if (!inertia) StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::Delta();
    // A frame without time has no speed, and would divide by zero below.
    if (!content || seconds <= 0) return;
    if (!_dragging) return Glide(seconds);

    const Vec2 position = content->AnchoredPosition();
    _velocity =
        Lerp(_velocity, (position - std::exchange(_lastPosition, position)) / seconds, seconds * velocitySmoothing);
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition() + _velocity * seconds;
    const Vec2 back = Overshoot(position);
    for (const int axis : {0, 1}) {
        const bool snap = ends == Ends::Hard || std::abs(back[axis]) < 0.5f;
        // The exponential makes the return independent of the frame rate: a frame of 1/60 second
        // covers about 21 percent of the way.
        position[axis] += back[axis] * (snap ? 1 : 1 - std::exp(-springRate * seconds));
        _velocity[axis] *= std::exp(-seconds * (back[axis] != 0 ? 2 * springRate : glideFriction));
        if (std::abs(_velocity[axis]) < restingSpeed) _velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

} // namespace engine
