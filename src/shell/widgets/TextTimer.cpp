/*
 * Counts down from a start time on the real clock, so that slow frames do not make it drift, and
 * writes the time left each frame. The progress timer adds a bar by overriding OnFrameUpdate.
 */
#include "shell/widgets/TextTimer.h"

#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "state/TimeSpanEx.h"

namespace KorvelithGo {

void TextTimer::Init(float timeLeft, Action onExpire) {
    _startTime = Time::Real();
    _timeLeft = timeLeft;
    _onExpire = std::move(onExpire);
}

void TextTimer::OnFrame() {
    const float left = _timeLeft - float(Time::Real() - _startTime) * _speed;
    // The action is taken out before it is called, so it may start the timer again with Init and
    // the new action is kept.
    if (left <= 0) std::exchange(_onExpire, nullptr)();
    OnFrameUpdate(std::max(left, 0.f));
}

void TextTimer::OnFrameUpdate(float seconds) {
    // A badge holds its text a level below.
    if (Text* label = Object().FindInChildren<Text>())
        label->SetText(prefix + " " +
                       (standardFormat ? TimeSpanEx::ToStandardString(seconds) : TimeSpanEx::ToUserString(seconds)));
}

void TextProgressTimer::Init(float timeLeft, float totalTime, Action onExpire) {
    TextTimer::Init(timeLeft, std::move(onExpire));
    _totalTime = totalTime;
}

void TextProgressTimer::OnFrameUpdate(float seconds) {
    TextTimer::OnFrameUpdate(seconds);
    // With 15 s left of 60 the bar is 0.75 full; without a total it is full.
    filler->SetFillAmount(_totalTime > 0 ? 1 - seconds / _totalTime : 1);
}

} // namespace KorvelithGo
