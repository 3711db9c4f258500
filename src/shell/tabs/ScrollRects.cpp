#include "shell/tabs/ScrollRects.h"

#include "engine/input/PointerRouter.h"

namespace KorvelithGo {

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.delta);
    _routeToParent = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
    if (_routeToParent)
        PointerRouter::SendToAncestors(Object(), &DragHandler::OnBeginDrag, event);
    else
        ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
    if (_routeToParent)
        PointerRouter::SendToAncestors(Object(), &DragHandler::OnDrag, event);
    else
        ScrollView::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_routeToParent, false))
        PointerRouter::SendToAncestors(Object(), &DragHandler::OnEndDrag, event);
    else
        ScrollView::OnEndDrag(event);
}

void ProxyScrollRect::Forward(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (OriginScrollRect) PointerRouter::Send(OriginScrollRect->Object(), hook, event);
}

void ScrollFixedElastic::OnLateFrame() {
    if (!fixedBot || !scrollRectEx->content || scrollRectEx->NormalizedPosition().y >= 0) return;
    scrollRectEx->StopMovement();
    scrollRectEx->SetNormalizedPosition({0, 0});
}

} // namespace KorvelithGo
