#include "shell/tabs/ScrollRectClosingIndicator.h"

#include "engine/ui/RectTransform.h"
#include "shell/GameObjectEx.h"

namespace KorvelithGo {

void ClosingCross::SetPositionY(float posY, float value) {
    RectTransform::Of(Object()).SetAnchoredPosition({0, posY});
    GameObjectEx::SetAlpha(Object(), value);
    circle->SetActive(value >= 1);
}

void ScrollRectClosingIndicator::OnStart() {
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    closingIndicator->SetPositionY(0, 0);
}

void ScrollRectClosingIndicator::OnDrag(const PointerEvent&) {
    closingIndicator->SetPositionY(-Clamp(Pull(), 0, distance), Clamp01(Pull() / (ClosingFactor * distance)));
}

void ScrollRectClosingIndicator::OnEndDrag(const PointerEvent&) {
    closingIndicator->SetPositionY(0, 0);
    if (Pull() < ClosingFactor * distance) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0}); // or it would spring back when next opened
    onClose.Invoke();
}

float ScrollRectClosingIndicator::Pull() const {
    return -content->AnchoredPosition().y;
}

} // namespace KorvelithGo
