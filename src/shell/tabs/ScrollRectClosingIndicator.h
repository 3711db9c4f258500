// Closes a tabbed dialog when a page is pulled far enough down, and shows how far that still is.
#pragma once

#include "engine/Forward.h"
#include "engine/input/PointerEvents.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ClosingCross final : public Component {
public:
    /// `value` runs from 0 to 1, at which the circle shows.
    void SetPositionY(float posY, float value);

    Ref<GameObject> circle;
};

class ScrollRectClosingIndicator final : public Component, public DragHandler {
public:
    Ref<ClosingCross> closingIndicator;
    Ref<RectTransform> content;
    Event<> onClose;
    /// How far the cross follows the page, and how many times that a pull must be.
    float distance = 200;
    float ClosingFactor = 1.57f;

    void OnStart() override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    float Pull() const;
};

} // namespace KorvelithGo
