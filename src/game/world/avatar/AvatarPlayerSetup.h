// The figure editor: a new player makes a figure here, and a player changes it later.
#pragma once

#include "engine/Forward.h"
#include "game/world/player/AvatarAppearance.h"
#include "shell/dialogs/ScreenBehavior.h"

#include <array>

namespace KorvelithGo {

class AvatarItemSetup;

class AvatarPlayerSetup final : public Component {
public:
    // These numbers index buttons and the name and glyph tables, so all must change together. The
    // rows from SkinIndex to BackpackIndex must stay contiguous, because subtracting SkinIndex
    // gives the index into the look's styles.
    static constexpr int GenderIndex = 0, RaceIndex = 1, SkinIndex = 2, HairIndex = 3, EyeIndex = 4, JacketIndex = 5,
                         TrousersIndex = 6, ShoesIndex = 7, BackpackIndex = 8, rowCount = 9;
    static constexpr Color ColorBoy = Color::Hex(0x005FFF), ColorGirl = Color::Hex(0xFF00A3);

    Ref<GameObject> avatarsContainer;
    Ref<Box> colorCircle;
    Ref<Text> genderIcon;
    Ref<GameObject> backButton, redSubmitButton, greenSubmitButton, signInPanel;
    Ref<Text> rowName;
    std::array<Ref<GameObject>, rowCount> buttons; ///< each row's selection mark

    /// A new player: a random figure.
    void Initialize();
    /// Changing the saved look.
    void SetupAvatar(int appearDetails);
    void ApplyGenderAndRace(int gender, int race);
    void UpdateStyle();
    void GenerateRandom();
    void UpdateColorCircle();
    void SetTypeIdx(int typeIdx, bool roll);
    void Roll(int typeIdx, bool right);

    void RollLeft() { Roll(_typeIdx, false); }
    void RollRight() { Roll(_typeIdx, true); }
    void Submit();
    void Close();
    void StartSignIn();

    // Returns a copy, so a caller cannot change the figure being edited through it.
    AvatarAppearance Look() const { return _look; }

private:
    int RowSize(int row) const;
    void OnSaved(int appearance);
    static void ShowAccount();

    AvatarItemSetup* Preview() const;

    // The model now in avatarsContainer, replaced by each ApplyGenderAndRace.
    Ref<GameObject> _avatarRoot;
    // The choices so far, saved or not. They outlive a change of model.
    AvatarAppearance _look;
    // The selected row, or -1 until SetTypeIdx is first called.
    int _typeIdx = -1;
    // The packed look last given to SetupAvatar, which Close goes back to. Rolling does not touch
    // it.
    int _appearDetails = -1;
};

class AvatarCustomizationScreen final : public ScreenBehavior {
public:
    Ref<AvatarPlayerSetup> setup;

    bool IsDestroyable() const override { return true; }
    void Initialize() { setup->Initialize(); }
    void Prepare();
};

void RegisterAvatarScreen();

} // namespace KorvelithGo
