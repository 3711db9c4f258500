/*
 * Fits objects to the screen by comparing its shape with the canvas's reference shape, and moves
 * one in a loop by the clock.
 */
#include "shell/widgets/Placement.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace KorvelithGo {
namespace {

bool IsScreenNarrow() {
    return Screen::Width() / Screen::Height() < Canvas::referenceSize.x / Canvas::referenceSize.y;
}

} // namespace

void PanelResizerByScreen::OnStart() {
    const Vec2 reference = Canvas::referenceSize;
    const float width =
        IsScreenNarrow() ? std::max(Screen::Height(), reference.y) : std::max(Screen::Width(), reference.x);
    RectTransform::Of(Object()).SetSizeDelta({width, width * reference.y / reference.x});
}

void MovingLinesAnim::OnFrame() {
    // With the default fields, 2.25 s after the start the phase is 0.25 and x is -75.
    const float phase = float(std::fmod(Time::Real() - _startTime, time)) / time;
    RectTransform::Of(Object()).SetAnchoredPosition({Lerp(startX, endX, phase), 0});
}

void CanvasScaleAdapter::OnCreate() {
    // The match is 1 when the screen is narrow and reverse is set, or when neither holds.
    if (!ignore) Object().Get<Canvas>().SetMatch(IsScreenNarrow() == reverse ? 1 : 0);
}

} // namespace KorvelithGo
