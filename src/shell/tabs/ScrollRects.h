// The scroll views of a tabbed dialog, which pass on the drags that are not theirs.
#pragma once

#include "engine/ui/ScrollView.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// Hands a gesture that runs across its own direction to its ancestors.
class ScrollRectEx final : public ScrollView {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool _routeToParent = false;
};

/// Hands every drag to another scroll view's object.
class ProxyScrollRect final : public ScrollView {
public:
    Ref<ScrollView> OriginScrollRect;

    void OnBeginDrag(const PointerEvent& event) override { Forward(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&DragHandler::OnEndDrag, event); }

private:
    void Forward(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event);
};

/// Keeps a page from being pulled past its bottom.
class ScrollFixedElastic final : public Component {
public:
    Ref<ScrollRectEx> scrollRectEx;
    bool fixedBot = true;

    void OnLateFrame() override;
};

} // namespace KorvelithGo
