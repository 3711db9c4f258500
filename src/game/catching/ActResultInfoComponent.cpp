/*
 * Shows a short text for a configured time, then hides it again. ShowActResult stores the priority
 * and a deadline in real time, and OnFrame switches the object off once that deadline has passed.
 */
#include "game/catching/ActResultInfoComponent.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FConfig.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void ActResultInfoComponent::OnCreate() {
    if (auto* rect = Object().TryGet<RectTransform>()) _centerPositionX = rect->AnchoredPosition().x;
}

bool ActResultInfoComponent::IsShowing() const {
    return Object().IsActiveSelf() && Time::Real() < _lastShownTill;
}

void ActResultInfoComponent::ShowActResult(const std::string& text, int priority) {
    // An equal priority does replace the text that is showing.
    if (priority < _lastShownPriority && IsShowing()) return;
    if (auto* label = Object().FindInChildren<Text>(Search::IncludeInactive)) label->SetText(text);
    _lastShownPriority = priority;
    _lastShownTill = Time::Real() + UserProfile::config->actionInfoShowDuration;
    SetActive(true);
}

void ActResultInfoComponent::OnFrame() {
    if (floatPosition)
        if (auto* rect = Object().TryGet<RectTransform>()) {
            const float halfWidth = rect->Size().x / 2;
            // With a width of 300 and x at -120, 150 >= 120 moves x to -150; next frame 150 >= 150
            // keeps it there.
            const bool atEdge = halfWidth >= -rect->AnchoredPosition().x;
            rect->SetAnchoredPosition(atEdge ? Vec2(-halfWidth, 0) : Vec2(_centerPositionX, 0));
        }
    if (Time::Real() >= _lastShownTill) SetActive(false);
}

} // namespace KorvelithGo
