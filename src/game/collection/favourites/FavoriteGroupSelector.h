// The stack of four chips on the creature details with which the player puts a creature in a favourite group: folded,
// it shows the chip of the creature's group; a tap unfolds it, and a tap on a chip chooses that group and folds it.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

#include <array>
#include <optional>

namespace KorvelithGo {

namespace FavoriteGroups {

inline constexpr float DefaultOffset = 90;
inline constexpr float DeltaOffset = 56;
inline constexpr float DefaultHeight = 328;
inline constexpr float DeltaHeight = 131;
/// Seconds of one fold or unfold.
inline constexpr float Time = 0.2f;

/// Where the chip of `chip` (0 grey, 1 green, 2 yellow, 3 red) stands, as the y of its anchored position.
float ChipY(int chip, int chosen, bool open);

} // namespace FavoriteGroups

class FavoriteGroupSelector final : public Component {
public:
    /// The moving chips and their slot pictures, by group: grey, green, yellow, red.
    std::array<Ref<GameObject>, 4> chips;
    std::array<Ref<Text>, 4> slots;
    /// Where the stack's positions are counted from, in the chips' parent.
    float originY = 0;

    void Init(int group, bool attacker, Callback<void(int)> onSelectGroup);
    void OnButtonClick(int group);
    void UpdateImages(int group);

    /// Closed is false, open true, moving none.
    std::optional<bool> IsOpened() const { return _opened; }
    int Group() const { return _group; }

    void OnEnable() override;

private:
    Routine Unfold();
    Routine Choose(int group);
    Routine Move(std::array<float, 4> targets);
    void Place(const std::array<float, 4>& ys);
    std::array<float, 4> Targets(int chosen, bool open) const;

    std::optional<bool> _opened = false;
    bool _attacker = false;
    Callback<void(int)> _onSelectGroup;
    int _group = 0;
};

} // namespace KorvelithGo
