// The stage of an evolution on the creature details screen: the creature alone in the dark, a swirl that gathers
// round it, a flash in which it becomes its next form, and the new form's cheer.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CreatureWrapper;

namespace EvolveTimeline {

/// Seconds from the start of the show.
inline constexpr double attackAt = 1.6, gatherAt = 2.4, changeAt = 8.4, revealAt = 9.2, cheerAt = 10.2, length = 19;
/// The white of the flash: up in 0.5 s to the change, then away over 1.5 s.
float FlashAlpha(double time);
/// How far the creature swells and shrinks while the swirl gathers: quicker and deeper up to the flash.
float Throb(double time);

} // namespace EvolveTimeline

class EvolveStage final : public Component {
public:
    Ref<GameObject> monsterContainer;
    Ref<GameObject> evolveFx;
    Ref<Box> flash;
    Ref<GameObject> glow;
    Ref<Text> caption;

    /// Hidden until it plays; the show ends with it shown, for its owner to hide.
    Routine Play(Ptr<FUserCreature> from, Ptr<FUserCreature> to);
    /// The model of the show, now.
    CreatureWrapper* Model() const { return _model.Get(); }

private:
    void SetCreature(const FUserCreature& creature);
    void Trigger(std::string_view trigger);
    void SetEmitting(std::string_view system, bool emitting);

    Ref<CreatureWrapper> _model;
};

} // namespace KorvelithGo
