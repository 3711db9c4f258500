// The hatching show: the egg drops onto its nest, wobbles harder and harder as light leaks from its cracks, and bursts
// in a flash of sparks. It stands in for the egg models' and the panel's animators, with the same three triggers.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

#include <set>
#include <vector>

namespace KorvelithGo {

class EggShow final : public Component {
public:
    static constexpr std::string_view plant = "plant", open = "open", back = "return";

    /// What moves: the egg models' parent, and the lights behind and in front of it.
    Ref<GameObject> stage, cracks, rays, flash;
    Ref<Graphic> glow;
    std::vector<Ref<GameObject>> sparks;
    /// The egg's animators run at twice their speed.
    float speed = 2;

    /// The egg models' trigger.
    void PlayOnEgg(std::string_view trigger);
    /// The panel's own: "open" lights it up, "return" calms it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger) { _pending.erase(std::string(trigger)); }
    bool IsPending(std::string_view trigger) const { return _pending.contains(std::string(trigger)); }

    void OnDisable() override;

private:
    static Routine Plant(Ref<EggShow> show);
    static Routine Crack(Ref<EggShow> show);
    static Routine Burst(Ref<EggShow> show);
    void Rest();

    RoutineHandle _egg, _panel;
    bool _burst = false;
    std::set<std::string, std::less<>> _pending;
};

} // namespace KorvelithGo
