// One section of an accordion: a body that unfolds below its header.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class AccordionSection final : public Component {
public:
    bool IsOpen() const { return _open; }
    /// Raises `onToggled` on a real change. Opening closes the exclusive sections beside it.
    void SetOpen(bool open);
    void Toggle() { SetOpen(!_open); }

    /// Its greatest height is what unfolds, so it wants a Mask.
    Ref<LayoutElement> body;
    bool exclusive = true;
    Event<bool> onToggled;

    void OnEnable() override;

private:
    Routine Unfold();
    void Settle();

    RoutineHandle _unfolding;
    bool _open = false;
};

} // namespace engine
