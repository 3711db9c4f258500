/*
 * Folds a body by moving the limit on its height over 0.2 seconds of real time. SetOpen stores the
 * state, closes its exclusive siblings, restarts the routine and raises the event; Settle lifts
 * the limit at the end and leaves the body active only if open.
 */
#include "engine/ui/AccordionSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutPass.h"

namespace engine {

void AccordionSection::SetOpen(bool open) {
    if (std::exchange(_open, open) == open) return;
    if (open && Object().Parent())
        for (GameObject* sibling : Object().Parent()->ChildList())
            if (auto* other = sibling->TryGet<AccordionSection>(); other && other != this && other->exclusive)
                other->SetOpen(false);

    _unfolding.Stop();
    _unfolding = StartRoutine(Unfold());
    onToggled.Invoke(open);
}

void AccordionSection::OnEnable() {
    Settle();
}

Routine AccordionSection::Unfold() {
    constexpr double seconds = 0.2;
    RectTransform& rect = RectTransform::Of(body->Object());
    // Read before the limit is lifted, so a section toggled halfway goes on from the height it
    // has.
    const float from = body->IsActive() ? rect.Size().y : 0;
    body->SetActive(true);
    body->Set(&Sizing::max, Vec2(infinity));
    // The full height can be read only once the body is active, unlimited and laid out.
    LayoutPass::Rebuild(Object());
    const float to = _open ? rect.Size().y : 0;

    for (const double start = Time::Real(); Time::Real() < start + seconds; co_await NextFrame())
        body->Set(&Sizing::max, Vec2(infinity, Lerp(from, to, SmoothStep(float((Time::Real() - start) / seconds)))));
    Settle();
}

void AccordionSection::Settle() {
    body->Set(&Sizing::max, Vec2(infinity));
    body->SetActive(_open);
}

} // namespace engine
