/*
 * Opens and closes the bubble, and while it is open puts it back inside the screen in each frame
 * without a touch. Show closes the bubble that was open before it takes its place.
 */
#include "shell/widgets/Tooltip.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace KorvelithGo {

void Tooltip::Show(const std::string& message) {
    text->SetText(message);
    Show();
}

void Tooltip::Show() {
    if (_currentTooltip) _currentTooltip->Close();
    SetActive(true);
    _currentTooltip = this;
    KeepOnScreen();
}

void Tooltip::Close() {
    SetActive(false);
    // Closing a bubble that is not the current one must leave the current one registered.
    if (_currentTooltip == this) _currentTooltip = nullptr;
    OnHide();
}

void Tooltip::OnFrame() {
    if (Input::Pointer().wentDown)
        Close();
    else
        KeepOnScreen();
}

void Tooltip::KeepOnScreen() {
    constexpr float border = 12;
    RectTransform& rect = RectTransform::Of(Object());
    // Taking off the last shift first keeps shifts from adding up frame after frame.
    const Vec2 home = rect.AnchoredPosition() - _shift;
    rect.SetAnchoredPosition(home);
    LayoutPass::Rebuild(Object());

    const Rect place = rect.ScreenRect().Grown(border);
    // A left edge at -20 moves the bubble 20 to the right; a right edge 30 past the screen moves
    // it 30 to the left.
    rect.MoveToScreenPoint(rect.LocalToScreen()[2] - glm::min(place.min, Vec2(0)) -
                           glm::max(place.max - Screen::Size(), Vec2(0)));
    _shift = rect.AnchoredPosition() - home;
    tip->SetAnchoredPosition({-_shift.x, tip->AnchoredPosition().y});
}

} // namespace KorvelithGo
