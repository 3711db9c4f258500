// How large a creature's model is, and where it stands, on each of the screens that show it.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

enum class ScreenBelonging {
    BattleAttacker,
    BattleDefender,
    BuddySmall,
    BuddyPanel,
    CreadexDetails,
    CreatureDetails,
    AttackEncounter,
    Arena,
    BuddyWithAvatarScreen,
    Evolve,
};

struct CreaturePlacingParameters {
    ScreenBelonging belonging{};
    Vec3 containerPosition{0};
    Vec3 containerScale{1};
};

struct CreaturePlacingList {
    /// The first entry for that screen; null when there is none.
    const CreaturePlacingParameters* Find(ScreenBelonging belonging) const;

    std::vector<CreaturePlacingParameters> creaturePlaceParams;

    // The ancient look, and whether the model supports it.
    bool UniqueAble = false;
    float TextureScaleX = 1, TextureScaleY = 1;
    Color GradientColor;
    float GradientIntensity = 1;
    float ScrollSpeed = 1;
};

/// On the container that a screen puts its model under.
class CreaturePlacingContainerMarker final : public Component {
public:
    explicit CreaturePlacingContainerMarker(ScreenBelonging screen) : belongsToScreen(screen) {}

    /// Records the container's present place in the list of the model below it.
    void SaveToCreaturePlacingList();

    ScreenBelonging belongsToScreen;
};

/// On a creature's model.
class CreaturePlacingManager final : public Component {
public:
    /// Places the nearest marked container above it. With no entry for that screen it is left alone, or else reset.
    void SetPosition(bool resetPos);

    /// For the screen of the marked container, or for a given one. With no entry: zero, and one.
    Vec3 GetPosition() const { return Entry().containerPosition; }
    Vec3 GetScale() const { return Entry().containerScale; }
    Vec3 GetPosition(ScreenBelonging belonging) const { return Entry(belonging).containerPosition; }
    Vec3 GetScale(ScreenBelonging belonging) const { return Entry(belonging).containerScale; }

    CreaturePlacingList placingList;

private:
    CreaturePlacingParameters Entry() const;
    CreaturePlacingParameters Entry(ScreenBelonging belonging) const;
};

} // namespace KorvelithGo
