// The owner of the player's figure on the world screen, which the orbit camera follows: it builds the figure for the
// player's look, sizes and colours the activation-radius ring, shows the incense and plays the level-up.
#pragma once

#include "engine/Forward.h"
#include "map/OrbitCamera.h"
#include "protocol/AvatarAppearType.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class MoveAvatar;
class LvlUpFxActivator;

class AvatarController final : public Component, public maps::IPositionController {
public:
    static constexpr Color RADIUS_INNER_COLOR_DEFAULT = Color::Hex(0x35FF92),
                           RADIUS_OUTER_COLOR_DEFAULT = colors::white,
                           RADIUS_INNER_COLOR_INCREASED = Color::Hex(0xFFC956),
                           RADIUS_OUTER_COLOR_INCREASED = colors::white;
    /// The ring model's radius at scale 1.
    static constexpr float ringRadius = 82;

    Ref<MoveAvatar> moveAvatar;
    Ref<GameObject> CharacterContainer;
    Ref<GameObject> radarRadius;
    Ref<MeshRenderer> radiusInnerRenderer, radiusOuterRenderer;
    Ref<LvlUpFxActivator> lvlUp;

    bool IsActive() const override { return bool(CharacterContainer); }
    Vec3 GetCurrentPosition() const override;

    void UpdateView(int appearance);
    void UpdateFigure();
    /// The figure model now shown; null while there is none.
    GameObject* GetCurrentCharacter();
    void CreateAvatarByType(AvatarAppearType type);
    void UpdateRadius(double activationRadius, bool radiusIncreased);
    void UpdateEffects(const FAvaUpdate& avaUpdate);
    /// On the global routine host; a newer level-up supersedes one that still waits.
    static Routine PlayLevelUp(int prevLevel, int newLevel);

    /// The level-up routine's part that decides, as a plain function of the levels: the layer index to show, or -1.
    static int LayerIndex(const std::vector<int>& layerLevels, int prevLevelShown, int newLevel);

    void OnEnable() override;
    void OnDisable() override;
    /// The session reset: the next account's level-ups start afresh.
    static void ForgetLevelUps();

private:
    Ref<GameObject> _character;
    AvatarAppearType _currentAvatar = AvatarAppearType::Undef;
    AvatarAppearType _userAvatar = AvatarAppearType::Undef;
    int _avatarAppearanceDetails = 0;
    Ref<GameObject> _incenseEffect;

    static inline int _nextLevelUp = 0;
    static inline int _prevLevelShown = -1;
    static inline int _levelUpSession = 0; ///< a level-up of an earlier account never shows
};

} // namespace KorvelithGo
