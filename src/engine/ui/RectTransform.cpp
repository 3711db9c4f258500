/*
 * Works out where an interface rectangle lies from its anchors, pivot, position and size delta,
 * and carries points between it and the screen. Size and screen mapping climb through the parents
 * up to the canvas, whose own rectangle takes both from the canvas. Changes that can affect a size
 * empty the layout caches up through the parents, while a change of position alone asks for no new
 * layout. The parent is looked up on demand and forgotten when it changes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 Unapply(const Affine& affine, Vec2 point) {
    return glm::inverse(glm::mat2(affine[0], affine[1])) * (point - affine[2]);
}

Affine CanvasToScreen(float scale) {
    // Canvas point (0, 0) lands in the middle of the screen.
    return {Vec2(scale, 0), Vec2(0, scale), Screen::Size() * 0.5f};
}

} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    return object.GetOrAdd<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    InvalidateLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) InvalidateLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (IsFinite(Vec3(position, 0))) _position = position;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // Both are compared because a layout overwrites only the size delta. If 100 was asked for and
    // 80 was given, asking for 100 again still counts as a change.
    if (!IsFinite(Vec3(delta, 0)) || (delta == _sizeDelta && delta == _ownSize)) return;
    _sizeDelta = _ownSize = delta;
    InvalidateLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, since the position is derived from it: offsets of (10, 10) and (-10,
    // -10) give a size delta of (-20, -20) and, with a central pivot, a position of (0, 0).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Pin(Vec2 point, Vec2 offset) {
    SetAnchors(point, point);
    SetPivot(point);
    SetAnchoredPosition(offset);
}

void RectTransform::Fill(Insets margins) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Vec2 RectTransform::Size() const {
    if (_canvas) return _canvas->Size();
    // Anchors at 0 and 1 in a parent 400 wide with a size delta of -20 give 380. Where the anchors
    // coincide, the parent need not be asked.
    return _anchorMin == _anchorMax ? _sizeDelta : ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // What remains of the size without the delta is the span between the anchors: for a span of
    // 200, a size of 150 needs a delta of -50.
    SetSizeDelta(size - (Size() - _sizeDelta));
}

void RectTransform::SetExtent(int axis, float extent) {
    const float delta = extent - (Size() - _sizeDelta)[axis];
    if (!std::isfinite(delta) || (delta == _sizeDelta[axis] && delta == _ownSize[axis])) return;
    _sizeDelta[axis] = _ownSize[axis] = delta;
    InvalidateLayout();
}

/// An element outside any canvas measures as if it were on one, so that a template can lay itself out when it wakes.
Vec2 RectTransform::ParentSize() const {
    return Parent() ? Parent()->Size() : Screen::Size() / Canvas::FittingScale();
}

Affine RectTransform::LocalToParent(const Rect& parentRect) const {
    // The pivot also picks the reference point between the anchors, so a central pivot measures
    // the position from their middle.
    const Vec2 origin = parentRect.min + parentRect.Size() * glm::mix(_anchorMin, _anchorMax, _pivot) + _position;
    const Transform& pose = Pose();
    const Vec3 scale = pose.LocalScale();
    if (pose.LocalRotation() == Quat()) return {Vec2(scale.x, 0), Vec2(0, scale.y), origin};
    return {Vec2(pose.LocalRotation() * axis::right) * scale.x, Vec2(pose.LocalRotation() * axis::up) * scale.y,
            origin};
}

Affine RectTransform::LocalToScreen() const {
    if (_canvas) return CanvasToScreen(_canvas->Scale());
    if (const RectTransform* parent = Parent())
        return Combine(parent->LocalToScreen(), LocalToParent(parent->LocalRect()));
    return Combine(CanvasToScreen(Canvas::FittingScale()), LocalToParent({-ParentSize() / 2.f, ParentSize() / 2.f}));
}

Rect RectTransform::ScreenRect() const {
    const Affine toScreen = LocalToScreen();
    const Rect local = LocalRect();
    const Vec2 center = toScreen * Vec3(local.Center(), 1);
    // Absolute values make the box cover the element whichever way it is turned: 100 by 20 at a
    // quarter turn and a scale of 1 reaches (10, 50) from the centre.
    const Vec2 reach = (glm::abs(toScreen[0]) * local.Width() + glm::abs(toScreen[1]) * local.Height()) * 0.5f;
    return {center - reach, center + reach};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Unapply(LocalToScreen(), screenPoint);
}

void RectTransform::MoveToScreenPoint(Vec2 screenPoint) {
    if (const RectTransform* parent = Parent())
        SetAnchoredPosition(_position + parent->ScreenToLocal(screenPoint) - LocalToParent(parent->LocalRect())[2]);
}

RectTransform* RectTransform::Parent() const {
    // A failed lookup is not remembered, so a parent that gains its rectangle later is still
    // found.
    if (!_parent && Object().Parent()) _parent = Object().Parent()->TryGet<RectTransform>();
    return _parent.Get();
}

void RectTransform::InvalidateLayout() {
    // An inactive element is emptied too, but its parents are not, as they leave it out of their
    // layout. OnEnable invalidates again.
    for (RectTransform* rect = this; rect; rect = rect->Object().IsActiveSelf() ? rect->Parent() : nullptr)
        rect->_layout = {};
}

void RectTransform::AddGraphic(Ref<Graphic> graphic) {
    // Null entries are dropped only when a graphic is added, so a walk over the list has to expect
    // them.
    std::erase(_graphics, nullptr);
    _graphics.push_back(std::move(graphic));
}

void RectTransform::OnEnable() {
    InvalidateLayout();
}

void RectTransform::OnParentChanged() {
    _parent = nullptr;
}

void RectTransform::OnChildrenChanged() {
    InvalidateLayout();
}

} // namespace engine
