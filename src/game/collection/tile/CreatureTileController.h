// The one tile on which every list of the player's creatures shows each of them. It never calls the server: the list
// that owns it decides what each press does.
#pragma once

#include "engine/Forward.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class LongPress;

class CreatureTileController final : public Component {
public:
    static constexpr Color MarkedColor = Color::Hex(0x2CBD32);
    static constexpr Color DefaultColor = Color::Hex(0x5D6269);
    static constexpr Color CpBaseColor = Color::Hex(0x000000);
    static constexpr Color CpBuffColor = Color::Hex(0x71B512);
    static constexpr Color CpArtifactColor = Color::Hex(0xE04040);
    /// For the whole fill, and again before `onHealed`.
    static constexpr float HealAnimSeconds = 0.5f;

    /// Both take effect at the next SetModel.
    void Configure(bool battleMode, bool showBorder);
    void SetModel(Ptr<FUserCreature> model);
    void SetModel(Ptr<FFightCreature> model);
    void SetEmpty(bool empty);
    /// A blank cell that answers no press, not even a long one.
    void SetNull();
    void Refresh();
    void RefreshHp(float newHp);
    /// Only for heal and resurrection potions; another item does nothing and never calls `onHealed`.
    void PlayHealAnim(ItemType itemType, bool anim, float newHp, Action onHealed);

    /// Null clears it.
    void MarkTile(const char* textureName);
    void MarkTileWithTick(bool doMark) { MarkTile(doMark ? "mark_tick" : nullptr); }
    void MarkTileAsLibraryDefender(bool doMark) { MarkTile(doMark ? "mark_library" : nullptr); }
    void MarkTileAsArenaDefender(bool doMark) { MarkTile(doMark ? "mark_arena" : nullptr); }
    void MarkTileAsBuddy() { MarkTile("mark_buddy"); }

    /// The selection mark is the border itself, which SetModel puts back to `_showBorder`.
    void SetSelected(bool value);
    bool IsSelected() const;
    bool ToggleSelected();

    bool IsEmpty() const { return !_userCreature && !_fightCreature; }
    /// Empty when there is no creature.
    std::string GetId() const;
    const Ptr<FUserCreature>& UserCreature() const { return _userCreature; }
    const Ptr<FFightCreature>& FightCreature() const { return _fightCreature; }

    Ref<Text> creatureName, cp;
    Ref<GameObject> Border, healthBar, disabledOverlay;
    Ref<Image> creatureImg, elementType, attackerType, tierBg, MarkIcon;
    Ref<Box> hpFiller;
    Ref<Button> healBtn, swapBtn;
    Ref<LongPress> Listener;

    bool _battleMode = false;
    bool _showBorder = false;

    void OnCreate() override;

private:
    void ShowParts(bool filled);
    void ApplyModeParts();
    Routine HealAnim(float from, float to, Action onHealed);

    Ptr<FUserCreature> _userCreature;
    Ptr<FFightCreature> _fightCreature;
    TexturePtr _initialImage;
    RoutineHandle _healAnim;
};

} // namespace KorvelithGo
